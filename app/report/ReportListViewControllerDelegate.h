#pragma once

#include <memory>

#include <functional>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"
#include "platform/components/floatingbutton/FloatingActionButtonDelegate.h"
#include "platform/foundation/Value.h"

class ChatReportCommentView;
class GenericPlaceholderListItem;
class GenericPlaceholderViewCell;
class NextStepsListItem;
class NextStepsViewCell;
class ScrollButton;
class TwoChoicePanel;
class UIButton;
class ReportContollerTitleListItem;
class ReportCommentData;
class ReportControllerCommentListItem;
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

// The list delegate of the native report page ("ReportController" pages) and the base of its
// variants. Twelve row types, each with its model, nib and configure operation; the control
// banner under the list; a floating scroll button that jumps to a section the scripts choose;
// the chat comment input bar; and the link and attachment callbacks of the history rows.
//
// Each configure operation fills the whole cell from its row on every call (new and reused cells
// alike) and gives the row its place in the page's cards: the header opens the card, the title and
// history rows are card body rows and the comment entry closes it. The history rows get the
// page's link and attachment callbacks as they are when the row is configured. A row type outside
// the twelve is logged and kept as an empty row of no height. Main thread only.
class ReportListViewControllerDelegate
    : public ListViewControllerDelegate,
      public FloatingActionButtonDelegate,
      public std::enable_shared_from_this<ReportListViewControllerDelegate> {
public:
    const std::string REPORT_HEADER_CELL_ID = "report_header";
    const std::string REPORT_TITLE_CELL_ID = "report_title";
    const std::string EXPENSE_CELL_ID = "reportedExpense";
    const std::string REPORT_TOTAL_CELL_ID = "report_total";
    const std::string PLACEHOLDER = "generic_placeholder";
    const std::string LOADING_EXPENSES_CELL_ID = "report_loading";
    const std::string NEXT_STEPS = "report_next_steps";
    const std::string FIELD_VIOLATION = "report_field_violation";
    const std::string COMMENT_ENTRY = "report_comment_entry";
    const std::string HISTORY = "report_history";
    const std::string HISTORY_COMMENT = "report_history_comment";
    const std::string UNREAD_INDICATOR = "report_unread_indicator";

    int sectionSpacing() override;
    // "Add Expense" and "Submit Report" reporting "add" and "submit"; 60.
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    void setScrollButton(const std::shared_ptr<UITableView>& tableView, std::int64_t index,
                         const std::string& buttonText, const Value& markAllCommentsAsReadCallback) override;
    virtual void scrollButtonTapped();
    // 0 while "isHidden"; otherwise the submit button follows the model and the answer is 60.
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    const ListRowKinds& rowKinds() const override;
    void showScrollButton() override;
    void hideScrollButton() override;
    // The bar of nib "ChatCommentInputView" with its composer filled from the page model.
    std::shared_ptr<UIView> makeChatCommentInput(const Value& model) override;
    void updateChatCommentInput(const Value& model) override;

    const Value& onLinkSelected() const { return onLinkSelected_; }
    const Value& onAttachmentTapped() const { return onAttachmentTapped_; }
    void setLinkClickedCallback(const Value& callback) override { onLinkSelected_ = callback; }
    void setAttachmentTappedCallback(const Value& callback) override { onAttachmentTapped_ = callback; }

    // Made hidden, 160 by 36, on first use.
    std::shared_ptr<ScrollButton> scrollButton();
    std::shared_ptr<ChatReportCommentView> commentView() const { return commentView_; }

    void floatingActionButtonTapped(FloatingActionButton& button) override;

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
    // The report's empty state: no button, "empty-add-expense", the row's callback on the icon.
    virtual void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                          const std::shared_ptr<GenericPlaceholderListItem>& item);
    virtual void configureNextStepsCell(const std::shared_ptr<NextStepsViewCell>& cell,
                                        const std::shared_ptr<NextStepsListItem>& item);
    virtual void configureFieldViolationCell(const std::shared_ptr<NextStepsViewCell>& cell,
                                             const std::shared_ptr<NextStepsListItem>& item);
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
                                      const ReportCommentData& data);

protected:
    // The "TwoChoicePanel" nib's panel added to the banner and pinned to its edges, its buttons
    // calling `onButtonTapped` with their choice when tapped; nothing (logged) when
    // the nib gives no panel with both buttons.
    static std::shared_ptr<TwoChoicePanel> addChoicePanel(const std::shared_ptr<UIView>& banner,
                                                          const Value& onButtonTapped,
                                                          const std::string& leftChoice,
                                                          const std::string& rightChoice);
    // The banner's "onButtonTapped"; null (logged) when it is no function.
    static Value bannerCallback(const Value& model);

private:
    void fillNextSteps(const std::shared_ptr<NextStepsViewCell>& cell,
                       const std::shared_ptr<NextStepsListItem>& item, bool isDisplayingViolation);

    std::shared_ptr<ChatReportCommentView> commentView_;
    std::shared_ptr<ScrollButton> scrollButton_;
    std::function<void()> onScrollButtonTapped_ = [] {};
    Value onLinkSelected_;
    Value onAttachmentTapped_;
};
