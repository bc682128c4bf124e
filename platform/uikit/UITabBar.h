#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIView.h"

class UITabBarDelegate;
class UITabBarItem;

// Height of a tab bar above the bottom safe area.
inline constexpr double UITabBarHeight = 49;

// A row of items along the bottom of a tab bar controller, one of them selected. Each item
// has a button view laid out in equal widths; a tap on one selects it and tells the delegate.
class UITabBar : public UIView {
public:
    using UIView::UIView;
    using Items = std::vector<std::shared_ptr<UITabBarItem>>;

    const Items& items() const { return items_; }
    // Keeps the selection when the selected item stays among the items.
    void setItems(Items items);
    std::shared_ptr<UITabBarItem> selectedItem() const { return selectedItem_; }
    void setSelectedItem(std::shared_ptr<UITabBarItem> item) { selectedItem_ = std::move(item); }
    std::shared_ptr<UITabBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITabBarDelegate>& delegate) { delegate_ = delegate; }

    void layoutSubviews() override;

    // The button side: the user chose the item.
    void userSelectedItem(const std::shared_ptr<UITabBarItem>& item);

private:
    Items items_;
    std::shared_ptr<UITabBarItem> selectedItem_;
    std::weak_ptr<UITabBarDelegate> delegate_;
};
