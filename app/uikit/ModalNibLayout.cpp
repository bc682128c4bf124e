/*
 * Builds the frame that dialog nibs share and lets them fill it row by row. make creates the root,
 * the card and the column, then ties them together with one batch of constraints; addRow appends
 * views to the column afterwards. Each view joins its parent before the batch is activated,
 * because a constraint between two views needs a common ancestor.
 */
#include "app/uikit/ModalNibLayout.h"

#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIView.h"

namespace {
// The card keeps this height in both placements, which leaves the column 440 - 20 - 20 = 400
// points.
constexpr double kCardHeight = 440;
}  // namespace

ModalNibLayout ModalNibLayout::make(bool pinnedToBottom) {
    ModalNibLayout layout;
    layout.root = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    layout.root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    layout.card = std::make_shared<UIShadowView>();
    layout.card->setAccessibilityIdentifier("modal:card");
    layout.card->setBackgroundColor(UIColor::whiteColor());
    UIViewTallyvane::addSubviewsForAutoLayout(layout.root, {layout.card});

    layout.content = std::make_shared<UIStackView>();
    layout.content->setAxis(UILayoutConstraintAxis::Vertical);
    layout.content->setSpacing(12);
    UIViewTallyvane::addSubviewsForAutoLayout(layout.card, {layout.content});

    // On the 390 by 844 root, an inset of 20 gives a card 350 wide with its top at (844 - 440) / 2
    // = 202; pinned, the card is 390 wide and starts at 404. The trailing constant is negative
    // because it counts rightwards from the root's edge.
    double inset = pinnedToBottom ? 0 : 20;
    layout.leading =
        layout.card->leadingAnchor().constraintEqualToAnchor(layout.root->leadingAnchor(), inset);
    layout.trailing =
        layout.card->trailingAnchor().constraintEqualToAnchor(layout.root->trailingAnchor(), -inset);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
        layout.leading, layout.trailing, layout.card->heightAnchor().constraintEqualToConstant(kCardHeight)};
    // Exactly one vertical position is added, and bottom stays null for a centred card.
    if (pinnedToBottom) {
        layout.bottom = layout.card->bottomAnchor().constraintEqualToAnchor(layout.root->bottomAnchor());
        constraints.push_back(layout.bottom);
    } else {
        constraints.push_back(
            layout.card->centerYAnchor().constraintEqualToAnchor(layout.root->centerYAnchor()));
    }
    constraints.push_back(layout.content->topAnchor().constraintEqualToAnchor(layout.card->topAnchor(), 20));
    constraints.push_back(
        layout.content->leadingAnchor().constraintEqualToAnchor(layout.card->leadingAnchor(), 20));
    constraints.push_back(
        layout.content->trailingAnchor().constraintEqualToAnchor(layout.card->trailingAnchor(), -20));
    constraints.push_back(
        layout.content->bottomAnchor().constraintEqualToAnchor(layout.card->bottomAnchor(), -20));
    NSLayoutConstraint::activateConstraints(constraints);
    return layout;
}

void ModalNibLayout::addRow(const std::shared_ptr<UIView>& view, double height) const {
    view->setFrame(CGRect(0, 0, 0, height));
    // The nib holds each row at its height: an empty title or a button without one keeps its place.
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    // The height constraint involves the view alone, so it can be active before the view joins the
    // column.
    content->addArrangedSubview(view);
}
