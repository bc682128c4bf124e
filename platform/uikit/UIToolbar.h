#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIBarStyle.h"
#include "platform/uikit/UIView.h"

class UIBarButtonItem;

// Toolbar height on a phone, in points.
inline constexpr double UIToolbarDefaultHeight = 44;

// A bar of items; tapping an item is UIBarButtonItem::fire(). Holds its items.
class UIToolbar : public UIView {
public:
    using UIView::UIView;

    const std::vector<std::shared_ptr<UIBarButtonItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool animated) {
        items_ = std::move(items);
    }
    UIBarStyle barStyle() const { return barStyle_; }
    void setBarStyle(UIBarStyle style) { barStyle_ = style; }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }
    // The width it has, at the bar height.
    CGSize sizeThatFits(CGSize size) const override { return {bounds().size.width, UIToolbarDefaultHeight}; }

private:
    std::vector<std::shared_ptr<UIBarButtonItem>> items_;
    UIBarStyle barStyle_ = UIBarStyle::Default;
    bool translucent_ = true;
};
