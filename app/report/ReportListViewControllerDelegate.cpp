/*
 * Turns the row models of a report list into filled cells, and runs the controls around that list:
 * the two-button banner, the jump button and the comment composer. The rowKinds table ties a row
 * type to its nib and configure method, which copies model values into the cell and then styles
 * it. Callbacks stay wrapped as Value until they are needed, then pass through scriptFunction to
 * VAVIVE::callFunction or a cell's setter. Some calls build on earlier ones: updateControlBanner
 * needs the panel from setupControlBanner, and updateChatCommentInput needs the composer from
 * makeChatCommentInput.
 */
#include "app/report/ReportListViewControllerDelegate.h"

#include <string>

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/NextStepsListItem.h"
#include "app/lists/NextStepsViewCell.h"
#include "app/report/ChatCommentInputView.h"
#include "app/report/ChatReportCommentView.h"
#include "app/report/ReportCommentData.h"
#include "app/report/ReportContollerTitleListItem.h"
#include "app/report/ReportControllerCommentListItem.h"
#include "app/report/ReportControllerCommentViewCell.h"
#include "app/report/ReportControllerExpenseListItem.h"
#include "app/report/ReportControllerExpenseViewCell.h"
#include "app/report/ReportControllerHeaderListItem.h"
#include "app/report/ReportControllerHeaderViewCell.h"
#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/report/ReportControllerHistoryDetailCell.h"
#include "app/report/ReportControllerHistoryListItem.h"
#include "app/report/ReportControllerLoadingListItem.h"
#include "app/report/ReportControllerLoadingViewCell.h"
#include "app/report/ReportControllerTitleViewCell.h"
#include "app/report/ReportControllerTotalListItem.h"
#include "app/report/ReportControllerTotalViewCell.h"
#include "app/report/ReportControllerUnreadIndicatorListItem.h"
#include "app/report/ReportControllerUnreadIndicatorViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/ScrollButton.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/TwoChoicePanel.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringCapitalized.h"
#include "platform/html/HTMLTextContentView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextView.h"

TALLYVANE_REGISTER_CLASS(ReportListViewControllerDelegate);

namespace {
// Returned by both banner methods when they complete; each of their early exits returns 0 instead.
constexpr int kBannerHeight = 60;
constexpr double kScrollButtonWidth = 160;
constexpr double kScrollButtonHeight = 36;
const char* const kMissingHistoryFields = "Found a history item with missing person and/or message field";
constexpr double kFadeDuration = 0.5;

// A line of the totals card: shown with its amount, or hidden and left as it was.
void showTotalLine(const std::optional<std::string>& amount, const std::shared_ptr<UILabel>& amountLabel,
                   const std::shared_ptr<UIView>& container, const std::shared_ptr<UILabel>& nameLabel) {
    // Absence hides the line, while a present but empty string still shows it. The old amount
    // stays in the label, out of sight, until a later row brings a new one.
    if (!amount) {
        if (container) container->setHidden(true);
        return;
    }
    if (amountLabel) amountLabel->setText(*amount);
    // Needed for reused cells, where an earlier row without this amount may have left the
    // container hidden.
    if (container) container->setHidden(false);
    ListPagesStyler::styleLabelRegular16Supporting(amountLabel);
    ListPagesStyler::styleLabelRegular16Supporting(nameLabel);
}

ScriptValue scriptFunction(const Value& function) {
    // A value that is not a script function becomes an empty ScriptValue, so callers can pass on
    // whatever the model held without checking its type first.
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

// A banner key that is absent or of another type: the banner is left as it is.
std::optional<bool> bannerFlag(const Value& model, const char* key) {
    // The optional keeps a missing key apart from a stored false; only the missing one is logged
    // and makes the caller stop.
    auto flag = ScriptDataReader::optionalBool(model, key);
    if (!flag)
        DAVOLogManager::logHmmm(std::string("The report banner's model has no usable \"") + key + "\"");
    return flag;
}

}  // namespace

int ReportListViewControllerDelegate::sectionSpacing() {
    return 0;
}

// Rows

const ListRowKinds& ReportListViewControllerDelegate::rowKinds() const {
    using Self = ReportListViewControllerDelegate;
    using Loading = void (Self::*)(const std::shared_ptr<ReportControllerLoadingViewCell>&,
                                   const std::shared_ptr<ReportControllerLoadingListItem>&);
    // Built once, on the first call, and shared by all instances. It takes the type ids from
    // whichever instance comes first, which works because the ids are constants with the same
    // initial values in each. The entries are pointers to virtual methods, so a variant's override
    // is reached through this same table. The cast to Loading picks the report's own overload,
    // since the base class has a configureLoadingCell too.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(REPORT_HEADER_CELL_ID, "ReportControllerHeaderViewCell", 120,
                                  &Self::configureHeaderCell),
                ListRowKinds::row(REPORT_TITLE_CELL_ID, "ReportControllerTitleViewCell", 100,
                                  &Self::configureTitleCell),
                ListRowKinds::row(EXPENSE_CELL_ID, "ReportControllerExpenseViewCell", 137,
                                  &Self::configureExpenseCell),
                ListRowKinds::row(REPORT_TOTAL_CELL_ID, "ReportControllerTotalViewCell", 100,
                                  &Self::configureTotalCell),
                ListRowKinds::row(PLACEHOLDER, "GenericPlaceholderViewCell", 350,
                                  &Self::configurePlaceholderCell),
                ListRowKinds::row(LOADING_EXPENSES_CELL_ID, "ReportControllerLoadingViewCell", 400,
                                  static_cast<Loading>(&Self::configureLoadingCell)),
                ListRowKinds::row(NEXT_STEPS, "NextStepsViewCell", 50, &Self::configureNextStepsCell),
                ListRowKinds::row(FIELD_VIOLATION, "NextStepsViewCell", 20,
                                  &Self::configureFieldViolationCell),
                ListRowKinds::row(COMMENT_ENTRY, "ReportControllerCommentViewCell", 100,
                                  &Self::configureCommentEntryCell),
                ListRowKinds::row(HISTORY, "ReportControllerHistoryDetailCell", 100,
                                  &Self::configureHistoryCell),
                ListRowKinds::row(HISTORY_COMMENT, "ReportControllerHistoryCommentCell", 100,
                                  &Self::configureHistoryCommentCell),
                ListRowKinds::row(UNREAD_INDICATOR, "ReportControllerUnreadIndicatorViewCell", 100,
                                  &Self::configureUnreadIndicatorCell),
            })
            .setOtherTypesHeight(100)
            .setUnmadeLine("Unable to find proper handled for cell of type")
            .setUnfilledLine("Unable to find proper handled for cell of type");
    return kinds;
}

// Control banner

Value ReportListViewControllerDelegate::bannerCallback(const Value& model) {
    // Shared by setup code so that a missing callback is reported in one place; the caller sees
    // null and stops.
    Value callback = ScriptDataReader::function(model, "onButtonTapped");
    if (callback.isNull())
        DAVOLogManager::logHmmm("The report banner's model has no usable \"onButtonTapped\"");
    return callback;
}

std::shared_ptr<TwoChoicePanel> ReportListViewControllerDelegate::addChoicePanel(
    const std::shared_ptr<UIView>& banner, const Value& onButtonTapped, const std::string& leftChoice,
    const std::string& rightChoice) {
    // Null here covers both a missing panel and a panel lacking a button, so callers that get a
    // panel may use its two buttons directly.
    auto panel = TwoChoicePanel::addChoicePanel(banner, onButtonTapped, leftChoice, rightChoice);
    if (!panel) DAVOLogManager::logHmmm("The report banner has no \"TwoChoicePanel\" with two buttons");
    return panel;
}

int ReportListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                         const Value& model) {
    // The callback is checked before the banner is touched, so a model without one leaves no panel
    // behind whose buttons would do nothing.
    Value onButtonTapped = bannerCallback(model);
    if (onButtonTapped.isNull()) return 0;
    // The two words are what the callback receives, "add" from the left button and "submit" from
    // the right, so the scripts depend on their spelling.
    auto panel = addChoicePanel(banner, onButtonTapped, "add", "submit");
    if (!panel) return 0;
    ListPagesStyler::styleAddExpenseButton(panel->leftButton());
    auto right = panel->rightButton();
    // The submit button starts enabled and visible, whatever the model says; the model's submit
    // flags are read only by updateControlBanner.
    ListPagesStyler::styleSubmitReportButton(right, true, false);
    right->setEnabled(true);
    return kBannerHeight;
}

int ReportListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>& banner,
                                                          const Value& model) {
    // The flags are read in turn, and a hidden banner returns before the submit keys are looked
    // at, so a model with only "isHidden" set to true is complete and logs nothing.
    auto isHidden = bannerFlag(model, "isHidden");
    if (!isHidden) return 0;
    if (*isHidden) return 0;
    // Both submit flags must be present before the button is changed. With "submitButtonEnabled"
    // given and "submitButtonHidden" absent, the answer is 0 and the button keeps its former
    // state.
    auto enabled = bannerFlag(model, "submitButtonEnabled");
    if (!enabled) return 0;
    auto hidden = bannerFlag(model, "submitButtonHidden");
    if (!hidden) return 0;
    // The panel is found by position, as the banner's first subview, and not through a stored
    // pointer. Inserting another view beneath it would make this lookup fail and the method return
    // 0.
    auto panel = banner && !banner->subviews().empty()
                     ? std::dynamic_pointer_cast<TwoChoicePanel>(banner->subviews().front())
                     : nullptr;
    if (!panel) {
        DAVOLogManager::logHmmm(
            "ReportListViewControllerDelegate attempted to updateControlBanner without TwoChoicePanel "
            "subview");
        return 0;
    }
    if (auto right = panel->rightButton()) {
        // Style and state are set from the same pair of flags, so the look and the behaviour of
        // the button stay in step.
        ListPagesStyler::styleSubmitReportButton(right, *enabled, *hidden);
        right->setEnabled(*enabled);
        right->setHidden(*hidden);
    }
    return kBannerHeight;
}

// Scroll button

std::shared_ptr<ScrollButton> ReportListViewControllerDelegate::scrollButton() {
    // Created on demand, so showing, hiding or setting up the button may come first in any order.
    // The button starts hidden and has no superview until setScrollButton attaches it.
    if (!scrollButton_) {
        scrollButton_ = std::make_shared<ScrollButton>(kScrollButtonWidth, kScrollButtonHeight);
        // weak_from_this gives null, where shared_from_this would throw, if no shared_ptr owns
        // this object. The button is then made without a delegate, and later calls do not add one,
        // since this branch runs once.
        if (auto self = weak_from_this().lock()) scrollButton_->setFabDelegate(self);
        scrollButton_->setHidden(true);
    }
    return scrollButton_;
}

void ReportListViewControllerDelegate::setScrollButton(const std::shared_ptr<UITableView>& tableView,
                                                       std::int64_t index, const std::string& buttonText,
                                                       const Value& markAllCommentsAsReadCallback) {
    // The closure is stored in a member of this object, so holding the object strongly would make
    // it own itself and never be freed. The table is held strongly, until the closure is replaced
    // or destroyed.
    std::weak_ptr<ReportListViewControllerDelegate> weakSelf = weak_from_this();
    onScrollButtonTapped_ = [weakSelf, tableView, index, markAllCommentsAsReadCallback] {
        // A missing table counts as zero sections, so the range test below fails and the null
        // pointer is not dereferenced.
        std::size_t sections = tableView ? tableView->numberOfSections() : 0;
        // Valid targets run from 0 to sections - 1. With 5 sections, index 4 scrolls, while 5 and
        // -1 are logged. The sign is tested before the cast to an unsigned type.
        if (index >= 0 && static_cast<std::uint64_t>(index) < sections) {
            // Goes to the first row of the section, without animation, and puts it at the top of
            // the table.
            tableView->scrollToRowAtIndexPath(NSIndexPath{static_cast<std::size_t>(index), 0},
                                              UITableViewScrollPosition::Top, false);
        } else {
            DAVOLogManager::logHmmm("Attempted to access invalid section index. Targeted: " +
                                    std::to_string(index) + " Max: " + std::to_string(sections));
        }
        // The callback runs even when the index was out of range, so comments can be marked as
        // read without a scroll. Hiding comes after it, so a button the callback shows again ends
        // up hidden.
        VAVIVE::callFunction(scriptFunction(markAllCommentsAsReadCallback));
        if (auto self = weakSelf.lock()) self->hideScrollButton();
    };
    // Only the text and the tap action change here. The button stays as visible or hidden as it
    // was, and showScrollButton has to be called to reveal it.
    auto button = scrollButton();
    button->setButtonText(buttonText);
    // The button goes into the table's superview so that it floats over the rows and does not
    // scroll with them. It is added only when the host differs, so repeated calls with the same
    // table do not add it again; without a host it stays where it was.
    auto host = tableView ? tableView->superview() : nullptr;
    if (host && button->superview() != host) button->add(host);
}

void ReportListViewControllerDelegate::scrollButtonTapped() {
    // The closure may replace itself (a script calling "setScrollButton" from the callback).
    auto tapped = onScrollButtonTapped_;
    // Before the first setScrollButton the member holds an empty lambda, so an early tap is a
    // valid call that does nothing.
    tapped();
}

void ReportListViewControllerDelegate::floatingActionButtonTapped(FloatingActionButton&) {
    // Forwards to the virtual method, so a variant overriding scrollButtonTapped also changes what
    // a tap on the button does.
    scrollButtonTapped();
}

void ReportListViewControllerDelegate::showScrollButton() {
    scrollButton()->setHidden(false);
}

void ReportListViewControllerDelegate::hideScrollButton() {
    scrollButton()->setHidden(true);
}

// Chat comment input

std::shared_ptr<UIView> ReportListViewControllerDelegate::makeChatCommentInput(const Value& model) {
    auto objects = UINib::loadNibNamed("ChatCommentInputView", weak_from_this().lock());
    // An empty nib result and a first object of another class both end as null, and no composer is
    // stored in either case.
    auto bar = objects.empty() ? nullptr : std::dynamic_pointer_cast<ChatCommentInputView>(objects.front());
    if (!bar) return nullptr;
    auto composer = bar->commentView();
    if (!composer) {
        DAVOLogManager::logHmmm("The chat comment input bar has no comment view");
        return nullptr;
    }
    composer->setUp();
    // This is the only place the member is set. It is kept so that updateChatCommentInput can
    // refill this same composer later; a second call here replaces it.
    commentView_ = composer;
    ListPagesStyler::styleBackgroundView(bar);
    configureCommentView(composer, ReportCommentData(model));
    return bar;
}

void ReportListViewControllerDelegate::updateChatCommentInput(const Value& model) {
    // An update that arrives before the bar was made is dropped, not stored for later.
    if (!commentView_) return;
    configureCommentView(commentView_, ReportCommentData(model));
}

// Row configuration

void ReportListViewControllerDelegate::configureHeaderCell(
    const std::shared_ptr<ReportControllerHeaderViewCell>& cell,
    const std::shared_ptr<ReportControllerHeaderListItem>& item) {
    if (!cell || !item) return;
    // The raw status is kept because it has two uses: the label shows the capitalized text, while
    // the pill style is chosen from the value as it came from the model.
    std::string status = item->status();
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    if (auto name = cell->submitterDisplayNameLabel()) name->setText(item->submitterDisplayName());
    UIImageViewLoading::loadImage(cell->submitterAvatarImageView(), item->submitterAvatar(),
                                  std::string("avatar_default"));
    ListPagesStyler::styleLabelBold15Heading(cell->submitterDisplayNameLabel());
    ListPagesStyler::styleReportStatusPill(cell->statusLabel(), status);
    ListPagesStyler::styleCardTopRowCell(cell);
}

void ReportListViewControllerDelegate::configureTitleCell(
    const std::shared_ptr<ReportControllerTitleViewCell>& cell,
    const std::shared_ptr<ReportContollerTitleListItem>& item) {
    if (!cell || !item) return;
    Value onSaved = item->onTextSavedCallback();
    // Set even when the row has no callback, so a reused cell does not keep the previous report's.
    cell->setOnReportNameSavedCallback(scriptFunction(onSaved));
    // Absent text is written as an empty string, which clears what a reused cell showed before.
    if (auto caption = cell->titleLabel()) caption->setText(item->title().value_or(""));
    if (auto text = cell->titleTextField()) text->setText(item->text().value_or(""));
    // A name that cannot be saved is not offered for editing, nor explained as generated.
    bool canSave = !onSaved.isNull();
    // Either condition alone makes the title read-only. For a row that is not read-only but has no
    // save callback, canSave is false, so the title is locked and the generated-title note stays
    // hidden even if defaultTitleEnforced is true.
    ListPagesStyler::styleReportTitle(cell->titleLabel(), cell->titleTextField(),
                                      item->isReadonly() || !canSave);
    cell->setAutoGeneratedTitleVisible(canSave && item->defaultTitleEnforced());
    ListPagesStyler::styleCardBodyCell(cell);
}

void ReportListViewControllerDelegate::configureExpenseCell(
    const std::shared_ptr<ReportControllerExpenseViewCell>& cell,
    const std::shared_ptr<ReportControllerExpenseListItem>& item) {
    if (!cell || !item) return;
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    if (auto amount = cell->amountLabel()) amount->setText(item->amount().value_or(""));
    if (auto original = cell->originalAmountLabel()) {
        auto value = item->originalAmount();
        // The suffix is added only to a real amount: "12.00 EUR" becomes "12.00 EUR in purchase
        // currency", and a missing amount gives an empty label instead of a lone suffix.
        original->setText(value ? *value + " in purchase currency" : std::string());
    }
    if (auto date = cell->dateLabel()) date->setText(item->created());
    std::string expenseType = item->expenseType();
    cell->setExpenseType(expenseType);
    if (auto label = cell->expenseTypeIconLabel()) label->setText(item->expenseTypeIconLabel().value_or(""));
    // Read once so that the scan state and the attendee bubbles are set from the same answer.
    bool isScanning = item->isCapturelyRunning();
    cell->setScanState(item->merchant(), isScanning, item->hasCapturelyFailed(), item->isUploading());
    cell->setRewardStatus(item->rewardStatusText(), item->rewardStatusIconType());
    cell->setReceiptThumbnail(item->receiptThumbnailFilePath(), expenseType);
    cell->setViolationVisible(item->shouldShowViolation());
    cell->setAttendees(isScanning, item->bubbleAttendeeImageURLs(), item->extraAttendeeBubbleNumber());
    // The width constraint does the showing and hiding: 50 makes room for the pending label, and 0
    // collapses it. Both values are written so that a reused cell is reset.
    if (const auto& pending = cell->pendingLabelWidth())
        pending->setConstant(item->isPendingExpense() ? 50 : 0);
    if (auto card = cell->mainView()) card->layer()->setMask(nullptr);
    // There are three outcomes: true hides the separator, false shows it, and a missing flag is
    // logged and treated as false, so the separator shows.
    auto isLast = item->isLastExpense();
    if (!isLast) DAVOLogManager::logWarning("A report expense row without \"isLastExpense\"");
    if (auto separator = cell->separatorView()) separator->setHidden(isLast.value_or(false));
    ListPagesStyler::styleCardBodyCell(cell);
}

void ReportListViewControllerDelegate::configureTotalCell(
    const std::shared_ptr<ReportControllerTotalViewCell>& cell,
    const std::shared_ptr<ReportControllerTotalListItem>& item) {
    if (!cell || !item) return;
    showTotalLine(item->reimbursableTotal(), cell->reimbursableTotalLabel(), cell->reimbursableContainer(),
                  cell->reimbursableNameLabel());
    showTotalLine(item->billableTotal(), cell->billableTotalLabel(), cell->billableContainer(),
                  cell->billableNameLabel());
    // Held in a local so that one reading decides both the name and the line. The tax name comes
    // from the model and is written only when the line will be shown; the other lines keep the
    // names they already have.
    auto taxTotal = item->taxTotal();
    if (taxTotal) {
        if (auto name = cell->taxNameLabel()) name->setText(item->taxName().value_or(""));
    }
    showTotalLine(taxTotal, cell->taxTotalLabel(), cell->taxTotalContainer(), cell->taxNameLabel());
    showTotalLine(item->rewardTotal(), cell->rewardTotalLabel(), cell->rewardsContainer(),
                  cell->rewardNameLabel());
    showTotalLine(item->subtotal(), cell->subtotalLabel(), cell->subtotalContainer(),
                  cell->subtotalNameLabel());
    showTotalLine(item->discount(), cell->discountLabel(), cell->discountContainer(),
                  cell->discountNameLabel());
    // The total is written unconditionally, since it has no container to hide.
    if (auto total = cell->totalLabel()) total->setText(item->total());
    ListPagesStyler::styleCardBodyCell(cell);
    ListPagesStyler::styleRowTitleLabel(cell->totalNameLabel());
    ListPagesStyler::styleRowTitleLabel(cell->totalLabel());
    // Comes after the card styling, so the colour that marks an inaccurate total is the last one
    // applied.
    cell->setTotalAccurate(item->isReportTotalAccurate());
}

void ReportListViewControllerDelegate::configureLoadingCell(
    const std::shared_ptr<ReportControllerLoadingViewCell>& cell,
    const std::shared_ptr<ReportControllerLoadingListItem>& item) {
    if (!cell || !item) return;
    if (auto title = cell->titleLabel()) title->setText(item->title());
    ListPagesStyler::styleCardBottomRowCell(cell);
    ListPagesStyler::styleReportHistoryCell(cell);
}

void ReportListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    if (!cell || !item) return;
    // Nothing here puts the button back, so the removal lasts for the life of the cell; the test
    // covers a cell that no longer has one.
    if (auto button = cell->addButton()) button->removeFromSuperview();
    if (auto title = cell->title()) title->setText(item->title());
    if (auto subtitle = cell->subtitle()) subtitle->setText(item->subtitle());
    auto icon = cell->iconImageView();
    if (icon) icon->setImage(UIImage::imageNamed("empty-add-expense"));
    // The closure keeps the row's model, not the item, and builds a fresh item from it at tap time
    // to look up the callback.
    Value row = item->model();
    UIViewTallyvane::addTouchUpInsideAction(icon, [row] {
        GenericPlaceholderListItem tapped(row);
        VAVIVE::callFunction(scriptFunction(tapped.onButtonTapCallback()));
    });
    ListPagesStyler::styleReportCommentCell(cell);
}

void ReportListViewControllerDelegate::fillNextSteps(const std::shared_ptr<NextStepsViewCell>& cell,
                                                     const std::shared_ptr<NextStepsListItem>& item,
                                                     bool isDisplayingViolation) {
    if (!cell || !item) return;
    if (auto title = cell->titleLabel()) title->setText(item->nextStepsTitle());
    // Next steps and field violations share a nib and a model class, and this flag is the only
    // difference between them, so it is written for both and not just for violations.
    cell->setIsDisplayingViolation(isDisplayingViolation);
    cell->setSubtitleFragments(item->nextSteps());
}

void ReportListViewControllerDelegate::configureNextStepsCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    fillNextSteps(cell, item, false);
}

void ReportListViewControllerDelegate::configureFieldViolationCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    fillNextSteps(cell, item, true);
}

void ReportListViewControllerDelegate::configureUnreadIndicatorCell(
    const std::shared_ptr<ReportControllerUnreadIndicatorViewCell>& cell,
    const std::shared_ptr<ReportControllerUnreadIndicatorListItem>& item) {
    if (!cell || !item) return;
    // A newly loaded cell has already started this in awakeFromNib; repeating it here makes a
    // reused cell light up as well.
    ListPagesStyler::showUnreadIndicator(cell->indicatorLabel(), cell->separatorView());
    ListPagesStyler::styleCardBodyCell(cell);
}

void ReportListViewControllerDelegate::configureCommentEntryCell(
    const std::shared_ptr<ReportControllerCommentViewCell>& cell,
    const std::shared_ptr<ReportControllerCommentListItem>& item) {
    if (!cell || !item) return;
    // This composer is not stored in commentView_, so updateChatCommentInput does not reach it; it
    // changes only when its row is configured again.
    if (auto composer = cell->commentView()) configureCommentView(composer, item->dataModel());
    ListPagesStyler::styleCardBottomRowCell(cell);
}

void ReportListViewControllerDelegate::configureCommentView(
    const std::shared_ptr<ChatReportCommentView>& commentView, const ReportCommentData& data) {
    auto text = commentView ? commentView->editText() : nullptr;
    // Without a text view nothing is configured, not even the buttons, because their actions send
    // that view's text.
    if (!text) return;
    commentView->setOnCommentChangedCallback(scriptFunction(data.onCommentChangedCallback()));
    std::string commentText = data.commentText();
    text->setText(commentText);
    commentView->refresh();
    // Text from the scripts meets the same limit as typed text.
    commentView->checkCharacterLimit(text);

    auto submit = commentView->submitButton();
    if (submit) {
        // With no text the button is disabled at once and then fades out over half a second, so it
        // cannot send while still visible. With text it appears immediately, without a fade.
        if (commentText.empty()) {
            submit->setEnabled(false);
            UIView::animate(kFadeDuration, [submit] { submit->setAlpha(0); });
        } else {
            submit->setEnabled(true);
            submit->setAlpha(1);
        }
    }
    UIImageViewLoading::loadImage(commentView->userIcon(), data.avatar(), std::string("aidwright"));

    // The actions below are installed on the composer's own buttons, so a strong reference would
    // let the composer keep itself alive.
    std::weak_ptr<ChatReportCommentView> weak = commentView;
    // A copy is needed because data is only a reference and may be gone by the time a button is
    // tapped.
    Value captured = data.data();
    // Reads the text at the moment of the tap, so edits made after configuration are included. It
    // gives an empty string if the composer or its text view no longer exists.
    auto currentText = [weak] {
        auto composer = weak.lock();
        auto view = composer ? composer->editText() : nullptr;
        return view ? view->text() : std::string();
    };
    if (submit) {
        // Installing the action turns touches on; the limit check's decision stands.
        bool acceptsTouches = submit->isUserInteractionEnabled();
        // Weak for the same reason: this action belongs to the button it refers to.
        std::weak_ptr<UIButton> weakSubmit = submit;
        UIViewTallyvane::addTouchUpInsideAction(submit, [weakSubmit, captured, currentText] {
            auto button = weakSubmit.lock();
            // A disabled button has already sent this text.
            if (!button || !button->isEnabled()) return;
            // Disabled before the callback runs, so a second tap, or one handled during the
            // callback, stops at the test above.
            button->setEnabled(false);
            ReportCommentData callbacks(captured);
            VAVIVE::callFunction(scriptFunction(callbacks.onCommentSentCallback()), {Value(currentText())});
        });
        submit->setUserInteractionEnabled(acceptsTouches);
    }
    // Unlike sending, uploading has no enabled test: each tap calls the callback with the current
    // text, which may be empty.
    UIViewTallyvane::addTouchUpInsideAction(commentView->uploadButton(), [captured, currentText] {
        ReportCommentData callbacks(captured);
        VAVIVE::callFunction(scriptFunction(callbacks.onUploadAttachmentButtonTappedCallback()),
                             {Value(currentText())});
    });
}

void ReportListViewControllerDelegate::configureHistoryCell(
    const std::shared_ptr<ReportControllerHistoryDetailCell>& cell,
    const std::shared_ptr<ReportControllerHistoryListItem>& item) {
    cell->configureDate(item->shortCreated(), item->createdFormatted());
    auto message = item->message();
    auto person = item->person();
    // The date is already set at this point, so a row lacking either field still gets its date;
    // the styling and the message are skipped.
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
    // Chat comments sit on the plain list background, while comments on other pages are body rows
    // of the card.
    if (item->isChat())
        ListPagesStyler::styleReportListBackground(cell);
    else
        ListPagesStyler::styleCardBodyCell(cell);
    if (auto text = cell->htmlTextView()) {
        // Drops the layout of the earlier text and puts in a single space at the regular 14 point
        // font before configure supplies the message, so a reused cell starts from a neutral
        // state.
        text->resetLayouter();
        text->setAttributedString(
            StringTallyvane::htmlAttributedString(" ", *UIFontTallyvane::appFontRegularOfSize(14)));
    }
    // Takes one argument more than the detail cell's configure: whether this comment is grouped.
    cell->configure(*message, *person, onLinkSelected_, item->isGrouped(), onAttachmentTapped_);
}
