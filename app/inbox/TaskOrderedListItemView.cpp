/*
 * Builds a numbered line in code as two labels side by side, where the text label decides the
 * line's height.
 */
#include "app/inbox/TaskOrderedListItemView.h"

#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(TaskOrderedListItemView);

UINib::Objects TaskOrderedListItemView::buildNib(const std::shared_ptr<NSObject>&) {
    auto item = std::make_shared<TaskOrderedListItemView>(CGRect(0, 0, 300, 24));
    auto number = std::make_shared<UILabel>(CGRect(0, 0, 20, 24));
    auto content = std::make_shared<UILabel>(CGRect(28, 0, 272, 24));
    content->setNumberOfLines(0);
    UIViewTallyvane::addSubviewsForAutoLayout(item, {number, content});
    // The text is pinned at top and bottom, so wrapped text makes the item taller; the number is
    // pinned only at the top and stays beside the first line. At the starting width of 300 the
    // text gets 300 - 20 - 8 = 272.
    NSLayoutConstraint::activateConstraints({
        number->leadingAnchor().constraintEqualToAnchor(item->leadingAnchor()),
        number->topAnchor().constraintEqualToAnchor(item->topAnchor()),
        number->widthAnchor().constraintEqualToConstant(20),
        content->leadingAnchor().constraintEqualToAnchor(number->trailingAnchor(), 8),
        content->trailingAnchor().constraintEqualToAnchor(item->trailingAnchor()),
        content->topAnchor().constraintEqualToAnchor(item->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(item->bottomAnchor()),
    });
    // The outlets are weak, so the labels live on through the item's tree.
    item->outlets_ = {.number = number, .content = content};
    return {item};
}
