/*
 * Shows a row of item buttons with a movable indicator and reports taps. itemViews_ runs parallel
 * to items_, index by index, and rebuildItemViews restores that match whenever the items are
 * replaced. State then flows one way: restyleItems writes titles, colours and fonts to the
 * buttons, layoutSubviews gives them frames, and placeIndicator reads the selected button's frame.
 * A tap enters through onItemTapped, which asks the delegate, selects, then tells the delegate,
 * while setSelectedItem itself calls no delegate.
 */
#include "platform/components/toptabbar/TopTabBar.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/components/toptabbar/TopTabBarDelegate.h"
#include "platform/components/toptabbar/TopTabBarIndicatorTemplate.h"
#include "platform/components/toptabbar/TopTabBarItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kDividerHeight = 1;

// Smallest rectangle round the points of the path's moves and lines. The points (0,46), (90,46),
// (90,48) and (0,48) give x 0, y 46, width 90, height 2.
CGRect boundingBox(const UIBezierPath& path) {
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    // lowest() is the most negative double; min() would be the smallest positive one and would
    // spoil the maximum for negative coordinates.
    double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
    bool any = false;
    for (const auto& element : path.elements()) {
        if (element.type != UIBezierPath::ElementType::MoveTo &&
            element.type != UIBezierPath::ElementType::LineTo)
            continue;
        any = true;
        x0 = std::min(x0, element.point.x);
        y0 = std::min(y0, element.point.y);
        x1 = std::max(x1, element.point.x);
        y1 = std::max(y1, element.point.y);
    }
    // Without a point the extremes still hold their starting values, so an empty rectangle is
    // answered instead.
    return any ? CGRect(x0, y0, x1 - x0, y1 - y0) : CGRect();
}
}  // namespace

TopTabBar::TopTabBar()
    : selectedItemTintColor_(UIColor::blackColor()),
      unselectedItemTintColor_(UIColor::colorWithWhite(0, 0.6)),
      selectedItemTitleFont_(UIFont::boldSystemFontOfSize(14)),
      unselectedItemTitleFont_(UIFont::systemFontOfSize(14)),
      indicatorView_(std::make_shared<UIView>()),
      bottomDivider_(std::make_shared<UIView>()) {
    setBackgroundColor(UIColor::whiteColor());
    indicatorView_->setHidden(true);
    // The indicator and the divider lie in front of the buttons, so they must not take touches
    // meant for the items.
    indicatorView_->setUserInteractionEnabled(false);
    bottomDivider_->setBackgroundColor(UIColor::clearColor());
    bottomDivider_->setUserInteractionEnabled(false);
}

TopTabBar::~TopTabBar() = default;

double TopTabBar::defaultHeightForBarPosition(UIBarPosition, TopTabBarItemAppearance appearance) {
    return appearance == TopTabBarItemAppearance::TitledImages ? 72 : 48;
}

void TopTabBar::setItems(std::vector<std::shared_ptr<TopTabBarItem>> items) {
    items_ = std::move(items);
    // Items are compared by pointer, so an equal title does not keep the selection. This must come
    // before the rebuild, which styles the buttons and places the indicator from selectedItem_.
    if (std::find(items_.begin(), items_.end(), selectedItem_) == items_.end()) selectedItem_ = nullptr;
    rebuildItemViews();
}

void TopTabBar::setSelectedItem(const std::shared_ptr<TopTabBarItem>& item, bool animated) {
    selectedItem_ = std::find(items_.begin(), items_.end(), item) == items_.end() ? nullptr : item;
    restyleItems();
    if (animated) {
        // Only the indicator's move is animated; the buttons have already changed their style
        // above.
        UIView::animate(0.3, [this] { placeIndicator(); });
    } else {
        placeIndicator();
    }
}

void TopTabBar::setItemAppearance(TopTabBarItemAppearance appearance) {
    itemAppearance_ = appearance;
    rebuildItemViews();
}

void TopTabBar::setSelectedItemTintColor(std::shared_ptr<UIColor> color) {
    selectedItemTintColor_ = std::move(color);
    restyleItems();
}

void TopTabBar::setUnselectedItemTintColor(std::shared_ptr<UIColor> color) {
    unselectedItemTintColor_ = std::move(color);
    restyleItems();
}

void TopTabBar::setSelectedItemTitleFont(std::shared_ptr<UIFont> font) {
    selectedItemTitleFont_ = std::move(font);
    restyleItems();
}

void TopTabBar::setUnselectedItemTitleFont(std::shared_ptr<UIFont> font) {
    unselectedItemTitleFont_ = std::move(font);
    restyleItems();
}

void TopTabBar::setDisplaysUppercaseTitles(bool uppercase) {
    displaysUppercaseTitles_ = uppercase;
    restyleItems();
}

std::shared_ptr<UIColor> TopTabBar::bottomDividerColor() const {
    return bottomDivider_->backgroundColor();
}

void TopTabBar::setBottomDividerColor(std::shared_ptr<UIColor> color) {
    bottomDivider_->setBackgroundColor(std::move(color));
}

void TopTabBar::setSelectionIndicatorTemplate(std::shared_ptr<TopTabBarIndicatorTemplate> indicatorTemplate) {
    selectionIndicatorTemplate_ = std::move(indicatorTemplate);
    placeIndicator();
}

std::string TopTabBar::shownTitle(const TopTabBarItem& item) const {
    if (itemAppearance_ == TopTabBarItemAppearance::Images) return std::string();
    std::string title = item.title();
    if (displaysUppercaseTitles_) {
        // Works on a copy, so the item keeps its title as given. The unsigned char parameter
        // matters because toupper is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return title;
}

void TopTabBar::rebuildItemViews() {
    for (const auto& button : itemViews_) button->removeFromSuperview();
    itemViews_.clear();
    // The bar owns the buttons and they own their handlers, so a strong pointer here would form a
    // cycle and keep the bar alive for good. sharedFromThis needs a bar already held by a
    // shared_ptr, which rules out calling this from the constructor.
    std::weak_ptr<TopTabBar> weak = sharedFromThis<TopTabBar>();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        auto button = std::make_shared<UIButton>();
        button->addTarget(
            weak,
            [weak, index] {
                if (auto self = weak.lock()) self->onItemTapped(index);
            },
            UIControlEventTouchUpInside);
        addSubview(button);
        itemViews_.push_back(button);
    }
    // Divider and indicator stay in front of the items.
    addSubview(bottomDivider_);
    addSubview(indicatorView_);
    restyleItems();
    setNeedsLayout();
    // The new buttons have no frames yet. Laying out now, not at the next pass, gives them their
    // places and lets placeIndicator work from real bounds.
    layoutIfNeeded();
}

void TopTabBar::restyleItems() {
    for (std::size_t index = 0; index < itemViews_.size() && index < items_.size(); ++index) {
        const auto& button = itemViews_[index];
        // An item listed twice is styled as selected in both places, while placeIndicator uses the
        // first one.
        bool selected = items_[index] == selectedItem_;
        std::string title = shownTitle(*items_[index]);
        button->setTitle(title, UIControlStateNormal);
        button->setAccessibilityLabel(title);
        button->setSelected(selected);
        button->setTitleColor(selected ? selectedItemTintColor_ : unselectedItemTintColor_,
                              UIControlStateNormal);
        button->titleLabel()->setFont(selected ? selectedItemTitleFont_ : unselectedItemTitleFont_);
    }
}

void TopTabBar::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect area = bounds();
    // Four items in a width of 360 get 90 each, at x 0, 90, 180 and 270. An empty bar would divide
    // by zero.
    double width = itemViews_.empty() ? 0 : area.width() / static_cast<double>(itemViews_.size());
    for (std::size_t index = 0; index < itemViews_.size(); ++index) {
        itemViews_[index]->setFrame(CGRect(width * static_cast<double>(index), 0, width, area.height()));
    }
    bottomDivider_->setFrame(CGRect(0, area.height() - kDividerHeight, area.width(), kDividerHeight));
    // Has to come last, as it reads the frames just set.
    placeIndicator();
}

void TopTabBar::placeIndicator() {
    auto found = std::find(items_.begin(), items_.end(), selectedItem_);
    if (!selectionIndicatorTemplate_ || !selectedItem_ || found == items_.end()) {
        indicatorView_->setHidden(true);
        // Clears the path too, so that indicatorPath() does not go on answering one that is no
        // longer shown.
        indicatorPath_ = UIBezierPath();
        return;
    }
    // Counts on itemViews_ having been rebuilt for the present items_, since the position in one
    // list is used in the other.
    const auto& button = itemViews_[static_cast<std::size_t>(found - items_.begin())];
    TopTabBarIndicatorContext context{selectedItem_, button->bounds(), true};
    indicatorPath_ = selectionIndicatorTemplate_->indicatorAttributesForContext(context).path;
    CGRect box = boundingBox(indicatorPath_);
    CGRect frame = button->frame();
    // The template draws in the button's own coordinates, so the box is shifted by the button's
    // origin: a box at (0,46) under a button at x 90 lands at (90,46) in the bar.
    indicatorView_->setFrame(box.offsetBy(frame.minX(), frame.minY()));
    indicatorView_->setBackgroundColor(tintColor() ? tintColor() : selectedItemTintColor_);
    indicatorView_->setHidden(false);
}

void TopTabBar::onItemTapped(std::size_t index) {
    if (index >= items_.size()) return;
    // A copy of the pointer, because the delegate may replace items_ during the calls below. The
    // listener is likewise held strongly until both calls are done.
    auto item = items_[index];
    auto listener = delegate();
    if (listener && !listener->tabBarShouldSelectItem(*this, item)) return;
    setSelectedItem(item, true);
    // Comes after the selection, so the delegate already finds the new selectedItem(). A tap on
    // the item already selected is reported as well.
    if (listener) listener->tabBarDidSelectItem(*this, item);
}
