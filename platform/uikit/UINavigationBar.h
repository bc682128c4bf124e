#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIView.h"

class UINavigationItem;

inline constexpr double UINavigationBarHeight = 44;

// The bar of a navigation controller: a stack of navigation items, one per controller, of
// which the top one is shown. Its buttons are not views here; the driver taps them by title.
class UINavigationBar : public UIView {
public:
    using UIView::UIView;

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items) { items_ = std::move(items); }
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

    std::shared_ptr<UIColor> barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color) { barTintColor_ = std::move(color); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // The top item's title.
    std::optional<std::string> viewTreeDumpText() const override;

private:
    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::shared_ptr<UIColor> barTintColor_;
    bool translucent_ = true;
};
