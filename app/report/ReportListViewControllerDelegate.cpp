#include "app/report/ReportListViewControllerDelegate.h"

#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/report/ReportControllerHistoryDetailCell.h"
#include "app/report/ReportControllerHistoryListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "platform/html/HTMLTextContentView.h"

namespace {
const char* const kMissingHistoryFields = "Found a history item with missing person and/or message field";
}  // namespace

void ReportListViewControllerDelegate::configureHistoryCell(
    const std::shared_ptr<ReportControllerHistoryDetailCell>& cell,
    const std::shared_ptr<ReportControllerHistoryListItem>& item) {
    cell->configureDate(item->shortCreated(), item->createdFormatted());
    auto message = item->message();
    auto person = item->person();
    if (!message || !person) {
        DAVOLogManager::logAlert(kMissingHistoryFields);
        return;
    }
    ListPagesStyler::styleCardBodyCell(cell);
    cell->configure(*message, *person, onLinkSelected_, onAttachmentTapped_);
}

void ReportListViewControllerDelegate::configureHistoryCommentCell(
    const std::shared_ptr<ReportControllerHistoryCommentCell>& cell,
    const std::shared_ptr<ReportControllerHistoryListItem>& item) {
    cell->configureDate(item->shortCreated(), item->createdFormatted());
    UIImageViewLoading::loadImage(cell->avatarImageView(), item->avatar(), "aidwright");
    auto message = item->message();
    auto person = item->person();
    if (!message || !person) {
        DAVOLogManager::logAlert(kMissingHistoryFields);
        return;
    }
    if (item->isChat())
        ListPagesStyler::styleReportListBackground(cell);
    else
        ListPagesStyler::styleCardBodyCell(cell);
    if (auto text = cell->htmlTextView()) {
        text->resetLayouter();
        text->setAttributedString(
            StringTallyvane::htmlAttributedString(" ", *UIFontTallyvane::appFontRegularOfSize(14)));
    }
    cell->configure(*message, *person, onLinkSelected_, item->isGrouped(), onAttachmentTapped_);
}
