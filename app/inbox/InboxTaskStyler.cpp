/*
 * Gives the tables nested in inbox cards a common look and a holder with a capped height.
 */
#include "app/inbox/InboxTaskStyler.h"

#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr double kMaximumScreenShare = 0.58;
}  // namespace

std::shared_ptr<UIView> InboxTaskStyler::makeTableContainerView() {
    auto holder = std::make_shared<UIView>();
    holder->setBackgroundColor(UIColorTallyvane::background());
    holder->setClipsToBounds(true);
    // Read once, when the holder is made: a screen 800 points high gives a cap of 464, and a later
    // change of size does not move it.
    double screenHeight = UIScreen::mainScreen().bounds().height();
    holder->heightAnchor()
        .constraintLessThanOrEqualToConstant(kMaximumScreenShare * screenHeight)
        ->setActive(true);
    return holder;
}

void InboxTaskStyler::styleTaskTableView(UITableView& tableView) {
    // Lets the holder's background show through.
    tableView.setBackgroundColor(UIColor::clearColor());
    tableView.setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    tableView.setBounces(false);
}
