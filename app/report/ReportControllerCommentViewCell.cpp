/*
 * Builds the comment entry row and keeps its height in step with the composer's text. buildNib
 * lays the composer on the card and awakeFromNib makes the cell its delegate. A height change then
 * makes the table measure its rows again, and sizeThatFits answers from the composer's current
 * intrinsic size. The cell holds the composer weakly, so each use tests it for null.
 */
#include "app/report/ReportControllerCommentViewCell.h"

#include "app/report/ChatReportCommentView.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(ReportControllerCommentViewCell);
TALLYVANE_REGISTER_NIB(ReportControllerCommentViewCell);

namespace {
// Space between the card's edges and the composer, above and below it.
constexpr double kPadding = 12;
}  // namespace

UINib::Objects ReportControllerCommentViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] =
        makeCardCell<ReportControllerCommentViewCell>(2 * kPadding + ChatReportCommentView::minTextHeight);
    auto composer = ChatReportCommentView::loadFromCoder(
        CGRect(0, kPadding, card->bounds().width(), ChatReportCommentView::minTextHeight));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {composer});
    // No bottom or height constraint is set here: the height is left to the composer, and the row
    // is sized to fit it.
    NSLayoutConstraint::activateConstraints({
        composer->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        composer->topAnchor().constraintEqualToAnchor(card->topAnchor(), kPadding),
        card->trailingAnchor().constraintEqualToAnchor(composer->trailingAnchor()),
    });
    cell->outlets_ = {.commentView = composer};
    return {cell};
}

void ReportControllerCommentViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    if (auto composer = commentView())
        composer->setDelegate(sharedFromThis<ReportControllerCommentViewCell>());
}

CGSize ReportControllerCommentViewCell::sizeThatFits(CGSize size) const {
    auto composer = commentView();
    double textHeight =
        composer ? composer->intrinsicContentSize().height : ChatReportCommentView::minTextHeight;
    // A composer 60 high gives 2 * 12 + 60 = 84 to cardRowSize.
    return cardRowSize(size, 2 * kPadding + textHeight);
}

void ReportControllerCommentViewCell::commentViewHeightDidChange() {
    auto table = UIViewTallyvane::enclosingTableView(sharedFromThis<UIView>());
    // Returns before animations are switched off, because that switch holds for all views and
    // would otherwise stay off.
    if (!table) return;
    UIView::setAnimationsEnabled(false);
    // An empty update measures the rows again, so the row takes the composer's new height.
    table->beginUpdates();
    table->endUpdates();
    // Scrolling comes after the update, so it works with the row's new height.
    if (auto indexPath = table->indexPathForCell(sharedFromThis<UITableViewCell>()))
        table->scrollToRowAtIndexPath(*indexPath, UITableViewScrollPosition::Bottom, false);
    UIView::setAnimationsEnabled(true);
}
