#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIBezierPath.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UIView.h"

class TopTabBarDelegate;
class TopTabBarIndicatorTemplate;
class TopTabBarItem;
class UIButton;
class UIFont;

enum class TopTabBarItemAppearance { Titles, Images, TitledImages };

// The top tab bar kit's bar: one button per item, spread evenly over the width, a selection
// indicator under the selected item drawn from the indicator template, and a divider along
// the bottom edge. A tap on an item selects it and tells the delegate; selecting in code does
// not. Item buttons carry the shown title as accessibility label.
//
// Main thread only. Make it with std::make_shared.
class TopTabBar : public UIView {
public:
    TopTabBar();
    ~TopTabBar() override;

    // 48 points for titles or images alone, 72 for titled images, in every position.
    static double defaultHeightForBarPosition(UIBarPosition position, TopTabBarItemAppearance appearance);

    const std::vector<std::shared_ptr<TopTabBarItem>>& items() const { return items_; }
    // Keeps the selection when the selected item stays, else selects nothing.
    void setItems(std::vector<std::shared_ptr<TopTabBarItem>> items);
    std::shared_ptr<TopTabBarItem> selectedItem() const { return selectedItem_; }
    // An item not in the bar selects nothing.
    void setSelectedItem(const std::shared_ptr<TopTabBarItem>& item, bool animated = false);

    std::shared_ptr<TopTabBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TopTabBarDelegate>& delegate) { delegate_ = delegate; }

    TopTabBarItemAppearance itemAppearance() const { return itemAppearance_; }
    void setItemAppearance(TopTabBarItemAppearance appearance);
    // The bar's background.
    std::shared_ptr<UIColor> barTintColor() const { return backgroundColor(); }
    void setBarTintColor(std::shared_ptr<UIColor> color) { setBackgroundColor(std::move(color)); }
    std::shared_ptr<UIColor> selectedItemTintColor() const { return selectedItemTintColor_; }
    void setSelectedItemTintColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIColor> unselectedItemTintColor() const { return unselectedItemTintColor_; }
    void setUnselectedItemTintColor(std::shared_ptr<UIColor> color);
    std::shared_ptr<UIFont> selectedItemTitleFont() const { return selectedItemTitleFont_; }
    void setSelectedItemTitleFont(std::shared_ptr<UIFont> font);
    std::shared_ptr<UIFont> unselectedItemTitleFont() const { return unselectedItemTitleFont_; }
    void setUnselectedItemTitleFont(std::shared_ptr<UIFont> font);
    // True unless set: titles are shown upper-cased.
    bool displaysUppercaseTitles() const { return displaysUppercaseTitles_; }
    void setDisplaysUppercaseTitles(bool uppercase);
    std::shared_ptr<UIColor> bottomDividerColor() const;
    void setBottomDividerColor(std::shared_ptr<UIColor> color);
    // Nothing unless set: then no indicator is drawn.
    std::shared_ptr<TopTabBarIndicatorTemplate> selectionIndicatorTemplate() const {
        return selectionIndicatorTemplate_;
    }
    void setSelectionIndicatorTemplate(std::shared_ptr<TopTabBarIndicatorTemplate> indicatorTemplate);

    // The button of each item, in the items' order.
    const std::vector<std::shared_ptr<UIButton>>& itemViews() const { return itemViews_; }
    // The indicator's view, in the bar's coordinates; hidden without a selection or template.
    std::shared_ptr<UIView> indicatorView() const { return indicatorView_; }
    // The filled indicator path last drawn, in the selected item's coordinates.
    const UIBezierPath& indicatorPath() const { return indicatorPath_; }

    void layoutSubviews() override;

private:
    void rebuildItemViews();
    void restyleItems();
    void placeIndicator();
    void onItemTapped(std::size_t index);
    std::string shownTitle(const TopTabBarItem& item) const;

    std::vector<std::shared_ptr<TopTabBarItem>> items_;
    std::shared_ptr<TopTabBarItem> selectedItem_;
    std::weak_ptr<TopTabBarDelegate> delegate_;
    TopTabBarItemAppearance itemAppearance_ = TopTabBarItemAppearance::Titles;
    std::shared_ptr<UIColor> selectedItemTintColor_;
    std::shared_ptr<UIColor> unselectedItemTintColor_;
    std::shared_ptr<UIFont> selectedItemTitleFont_;
    std::shared_ptr<UIFont> unselectedItemTitleFont_;
    bool displaysUppercaseTitles_ = true;
    std::shared_ptr<TopTabBarIndicatorTemplate> selectionIndicatorTemplate_;

    std::vector<std::shared_ptr<UIButton>> itemViews_;
    std::shared_ptr<UIView> indicatorView_;
    std::shared_ptr<UIView> bottomDivider_;
    UIBezierPath indicatorPath_;
};
