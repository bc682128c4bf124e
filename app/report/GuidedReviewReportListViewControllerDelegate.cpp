/*
 * Supplies the guided review page's reject and approve banner and the approved mark on its expense
 * rows. setupControlBanner checks the model before it builds the panel; a result of 0 means that
 * no panel was added, and 60 is the height of a built one. updateControlBanner repeats that height
 * without touching the panel.
 */
#include "app/report/GuidedReviewReportListViewControllerDelegate.h"

#include "app/report/ReportControllerExpenseListItem.h"
#include "app/report/ReportControllerExpenseViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TwoChoicePanel.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(GuidedReviewReportListViewControllerDelegate);

namespace {
constexpr int kBannerHeight = 60;
constexpr double kApproveInset = 20;
}  // namespace

int GuidedReviewReportListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                     const Value& model) {
    Value onButtonTapped = bannerCallback(model);
    auto rejectHidden = ScriptDataReader::optionalBool(model, "rejectButtonHidden");
    if (!rejectHidden)
        DAVOLogManager::logHmmm("The report banner's model has no usable \"rejectButtonHidden\"");
    // Tests whether the flag exists, not its value: false gives both buttons, true gives them with
    // the reject button hidden, and a missing flag gives no panel.
    if (onButtonTapped.isNull() || !rejectHidden) return 0;
    auto panel = addChoicePanel(banner, onButtonTapped, "reject", "approve");
    if (!panel) return 0;
    auto reject = panel->leftButton();
    ListPagesStyler::styleDangerButton(reject);
    reject->setTitle("Reject Report", UIControlStateNormal);
    reject->setHidden(*rejectHidden);
    auto approve = panel->rightButton();
    ListPagesStyler::styleSuccessButton(approve);
    approve->setTitle("Approve Report", UIControlStateNormal);
    // A hidden view still takes part in Auto Layout, so the approve button is pinned 20 points
    // from its superview's left edge to fill the space.
    if (*rejectHidden)
        UIViewAutoLayout::pinEdgeToSuperviewEdge(approve, NSLayoutAttribute::Left, kApproveInset);
    return kBannerHeight;
}

int GuidedReviewReportListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                      const Value&) {
    return kBannerHeight;
}

void GuidedReviewReportListViewControllerDelegate::configureExpenseCell(
    const std::shared_ptr<ReportControllerExpenseViewCell>& cell,
    const std::shared_ptr<ReportControllerExpenseListItem>& item) {
    ReportListViewControllerDelegate::configureExpenseCell(cell, item);
    // Set to false as well as true, so that a reused cell loses the mark of its former item.
    if (cell && item) cell->setApprovedCheckVisible(item->shouldShowApprovedCheck());
}
