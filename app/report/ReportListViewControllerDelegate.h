#pragma once

#include <memory>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/report/ReportControllerCommentListItem.h"
#include "platform/foundation/Value.h"

class ChatReportCommentView;
class ReportContollerTitleListItem;
class ReportControllerCommentViewCell;
class ReportControllerExpenseListItem;
class ReportControllerExpenseViewCell;
class ReportControllerLoadingListItem;
class ReportControllerLoadingViewCell;
class ReportControllerTotalListItem;
class ReportControllerTotalViewCell;
class ReportControllerUnreadIndicatorListItem;
class ReportControllerUnreadIndicatorViewCell;
class ReportControllerHeaderListItem;
class ReportControllerHeaderViewCell;
class ReportControllerHistoryCommentCell;
class ReportControllerHistoryDetailCell;
class ReportControllerHistoryListItem;
class ReportControllerTitleViewCell;

// The list delegate of the native report page. Each configure operation fills the whole cell
// from its row on every call (new and reused cells alike) and gives the row its place in the
// page's cards: the header opens the card, the title and history rows are card body rows and the
// comment entry closes it. The history rows get the page's link and attachment callbacks as they
// are when the row is configured. The operations are overridable by the report page's variants.
class ReportListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const Value& onLinkSelected() const { return onLinkSelected_; }
    const Value& onAttachmentTapped() const { return onAttachmentTapped_; }
    void setLinkClickedCallback(const Value& callback) override { onLinkSelected_ = callback; }
    void setAttachmentTappedCallback(const Value& callback) override { onAttachmentTapped_ = callback; }

    virtual void configureHeaderCell(const std::shared_ptr<ReportControllerHeaderViewCell>& cell,
                                     const std::shared_ptr<ReportControllerHeaderListItem>& item);
    virtual void configureTitleCell(const std::shared_ptr<ReportControllerTitleViewCell>& cell,
                                    const std::shared_ptr<ReportContollerTitleListItem>& item);
    virtual void configureExpenseCell(const std::shared_ptr<ReportControllerExpenseViewCell>& cell,
                                      const std::shared_ptr<ReportControllerExpenseListItem>& item);
    virtual void configureTotalCell(const std::shared_ptr<ReportControllerTotalViewCell>& cell,
                                    const std::shared_ptr<ReportControllerTotalListItem>& item);
    // The report's own loading card, beside every list's loading row.
    using ListViewControllerDelegate::configureLoadingCell;
    virtual void configureLoadingCell(const std::shared_ptr<ReportControllerLoadingViewCell>& cell,
                                      const std::shared_ptr<ReportControllerLoadingListItem>& item);
    virtual void configureUnreadIndicatorCell(
        const std::shared_ptr<ReportControllerUnreadIndicatorViewCell>& cell,
        const std::shared_ptr<ReportControllerUnreadIndicatorListItem>& item);
    virtual void configureCommentEntryCell(const std::shared_ptr<ReportControllerCommentViewCell>& cell,
                                           const std::shared_ptr<ReportControllerCommentListItem>& item);
    virtual void configureHistoryCell(const std::shared_ptr<ReportControllerHistoryDetailCell>& cell,
                                      const std::shared_ptr<ReportControllerHistoryListItem>& item);
    virtual void configureHistoryCommentCell(const std::shared_ptr<ReportControllerHistoryCommentCell>& cell,
                                             const std::shared_ptr<ReportControllerHistoryListItem>& item);
    // The composer of the comment entry row and of the chat input bar, from one comment data
    // dictionary. The text is checked against the character limit as typed text is, and the send
    // action sends nothing while the send button is disabled (after a send, until the text
    // changes or the composer is configured again).
    virtual void configureCommentView(const std::shared_ptr<ChatReportCommentView>& commentView,
                                      const ReportControllerCommentListItem::Data& data);

private:
    Value onLinkSelected_;
    Value onAttachmentTapped_;
};
