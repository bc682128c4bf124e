/*
 * Builds a search box in code, wires its field, and places it in a list page's banner. buildNib
 * creates the views and fills the outlets; awakeFromNib relies on them to make the panel the
 * field's delegate and set its font. loadIntoBanner obtains a panel through the nib loader and
 * adds the looks a banner needs. The icon's width constraint is kept as an outlet so that
 * showSearchIcon can collapse the icon later.
 */
#include "app/uikit/SearchBarPanel.h"

#include "app/runtime/AppUtils.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewAutoLayout.h"

// loadIntoBanner asks for the nib by this same name, so the two must change together.
TALLYVANE_REGISTER_NIB(SearchBarPanel);

namespace {
constexpr double kIconWidth = 16;

// The outlets are weak and lock to null once their object is gone; this check reports that as a
// program fault where the outlet is needed.
template <class T>
std::shared_ptr<T> outlet(const std::shared_ptr<T>& object) {
    if (!object) {
        ProgramFault::stop("SearchBarPanel outlet not connected");
    }
    return object;
}
}  // namespace

UINib::Objects SearchBarPanel::buildNib(const std::shared_ptr<NSObject>&) {
    auto panel = std::make_shared<SearchBarPanel>(CGRect(0, 0, 390, 56));
    auto container = std::make_shared<UIView>();
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto icon = std::make_shared<UIImageView>();
    icon->setImage(UIImage::imageNamed("search"));
    icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    auto field = std::make_shared<UITextField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setAccessibilityIdentifier("searchBar");
    panel->addSubview(container);
    container->addSubview(icon);
    container->addSubview(field);

    auto width = icon->widthAnchor().constraintEqualToConstant(kIconWidth);
    // In a panel 390 by 56 the container is 358 by 40. The icon spans 12 to 28 inside it, and the
    // field runs from 36 to 346.
    NSLayoutConstraint::activateConstraints({
        container->topAnchor().constraintEqualToAnchor(panel->topAnchor(), 8),
        container->bottomAnchor().constraintEqualToAnchor(panel->bottomAnchor(), -8),
        container->leadingAnchor().constraintEqualToAnchor(panel->leadingAnchor(), 16),
        container->trailingAnchor().constraintEqualToAnchor(panel->trailingAnchor(), -16),
        icon->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 12),
        icon->centerYAnchor().constraintEqualToAnchor(container->centerYAnchor()),
        icon->heightAnchor().constraintEqualToConstant(kIconWidth),
        width,
        field->leadingAnchor().constraintEqualToAnchor(icon->trailingAnchor(), 8),
        field->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor(), -12),
        field->topAnchor().constraintEqualToAnchor(container->topAnchor()),
        field->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
    });

    // The outlets own nothing: the views live through their superviews, so they must be in the
    // tree before the local pointers go.
    panel->outlets_ = {.searchBar = field,
                       .searchIconImageView = icon,
                       .searchBarContainer = container,
                       .searchIconWidthConstraint = width};
    return {panel};
}

void SearchBarPanel::awakeFromNib() {
    UIView::awakeFromNib();
    auto field = outlet(searchBar());
    field->setDelegate(sharedFromThis<SearchBarPanel>());
    field->setFont(UIFontTallyvane::appFontRegularOfSize(16));
}

// The field hangs off the icon's trailing edge, so a width of 0 moves its start from 36 to 20 and
// widens it by 16. The gaps of 12 and 8 remain.
void SearchBarPanel::showSearchIcon(bool show) {
    outlet(searchIconWidthConstraint())->setConstant(show ? kIconWidth : 0);
}

// Returning false keeps the field from also carrying out its default action for the return key.
bool SearchBarPanel::textFieldShouldReturn(UITextField& textField) {
    textField.resignFirstResponder();
    return false;
}

std::shared_ptr<SearchBarPanel> SearchBarPanel::loadIntoBanner(const std::shared_ptr<UIView>& banner) {
    auto panel = std::dynamic_pointer_cast<SearchBarPanel>(AppUtils::loadViewFromNib("SearchBarPanel"));
    if (!panel) return nullptr;
    // The panel needs its superview before its edges can be pinned to it.
    banner->addSubview(panel);
    panel->setBackgroundColor(UIColor::whiteColor());
    UIViewAutoLayout::pinEdgesToSuperviewEdges(panel);
    ListPagesStyler::styleShadowCardView(panel->searchBarContainer());
    if (auto field = panel->searchBar()) field->setAutocapitalizationType(UITextAutocapitalizationType::None);
    return panel;
}
