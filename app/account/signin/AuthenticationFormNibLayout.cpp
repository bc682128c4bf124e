/*
 * Stacks form rows by chaining each one's top to the bottom of the row before it, so the order of
 * addRow calls is the order on screen.
 */
#include "app/account/signin/AuthenticationFormNibLayout.h"

#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kSideInset = 24;
}  // namespace

AuthenticationFormNibLayout::AuthenticationFormNibLayout()
    : root_(std::make_shared<UIView>(CGRect(0, 0, 375, 320))) {}

void AuthenticationFormNibLayout::addRow(const std::shared_ptr<UIView>& view, double spacing, double height) {
    // The view must be in the root's tree first, since constraints between views without a common
    // ancestor cannot be activated.
    UIViewTallyvane::addSubviewsForAutoLayout(root_, {view});
    NSLayoutAnchor above = last_ ? last_->bottomAnchor() : root_->topAnchor();
    NSLayoutConstraint::activateConstraints({
        view->leadingAnchor().constraintEqualToAnchor(root_->leadingAnchor(), kSideInset),
        view->trailingAnchor().constraintEqualToAnchor(root_->trailingAnchor(), -kSideInset),
        view->topAnchor().constraintEqualToAnchor(above, spacing),
    });
    // With height 0 no height constraint is added, which leaves multi-line labels free to grow
    // with their text.
    if (height > 0) view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    last_ = view;
}
