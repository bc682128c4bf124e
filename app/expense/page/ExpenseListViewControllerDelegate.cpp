/*
 * Describes the row types of the expense page and fills their cells. rowKinds is the central
 * table: for a type it names the cell, an estimated height, the configure method and the keys the
 * row's model must hold. A configure method then carries the item's values into the cell and wraps
 * script functions with callback, so the cell can call the scripts without the delegate. The
 * methods store nothing in the delegate, which means a cell's state comes from its item and from
 * what an earlier filling left in it. The two receipt button rows build on the plain input and
 * amount fillings and add their own parts after them.
 */
#include "app/expense/page/ExpenseListViewControllerDelegate.h"

#include "app/expense/ExpensePagesStyler.h"
#include "app/expense/rows/ExpenseControllerAttendeeTrackingListItem.h"
#include "app/expense/rows/ExpenseControllerAttendeeTrackingViewCell.h"
#include "app/expense/rows/ExpenseControllerCapturelyListItem.h"
#include "app/expense/rows/ExpenseControllerCapturelyViewCell.h"
#include "app/expense/rows/ExpenseControllerHeaderListItem.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/expense/rows/ExpenseControllerMainDetailsListItem.h"
#include "app/expense/rows/ExpenseControllerMainDetailsViewCell.h"
#include "app/expense/rows/ExpenseControllerReceiptListItem.h"
#include "app/expense/rows/ExpenseControllerReceiptViewCell.h"
#include "app/expense/rows/ExpenseControllerStateListItem.h"
#include "app/expense/rows/ExpenseControllerStateViewCell.h"
#include "app/expense/rows/ExpenseControllerViolationsListItem.h"
#include "app/expense/rows/ExpenseControllerViolationsViewCell.h"
#include "app/expense/rows/PerDiemSubRateSelectorListItem.h"
#include "app/expense/rows/PerDiemSubRateSelectorViewCell.h"
#include "app/expense/rows/PerDiemSummaryListItem.h"
#include "app/expense/rows/PerDiemSummaryViewCell.h"
#include "app/lists/GenericAmountInputFieldListItem.h"
#include "app/lists/GenericAmountInputFieldViewCell.h"
#include "app/lists/GenericAmountInputReceiptButtonListItem.h"
#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"
#include "app/lists/GenericDateTimePickerListItem.h"
#include "app/lists/GenericDateTimePickerViewCell.h"
#include "app/lists/GenericInputFieldListItem.h"
#include "app/lists/GenericInputFieldReceiptButtonListItem.h"
#include "app/lists/GenericInputFieldReceiptButtonViewCell.h"
#include "app/lists/GenericInputFieldViewCell.h"
#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericMultilineInputFieldListItem.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericPickerListItem.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/GenericSelectorListItem.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericSingleButtonListItem.h"
#include "app/lists/GenericSingleButtonViewCell.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/GenericToggleListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/GenericTwoButtonFooterListItem.h"
#include "app/lists/GenericTwoButtonFooterViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/NextStepsListItem.h"
#include "app/lists/NextStepsViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(ExpenseListViewControllerDelegate);

namespace {
using Self = ExpenseListViewControllerDelegate;
using Items = Self::ITEMS;
using Required = ListRowKinds::Required;
using Holds = ScriptDataReader::Kind;

// Keys whose absence is logged for a text input row. The focus and text functions, the keyboard
// type and the read-only flag are read by configureInputFieldCell too but are not listed, so a row
// may leave them out without a log line. These lists are set up at program start, so rowKinds must
// not be called from another file's static initialisation.
const Required kInputKeys = {{"title", Holds::Text}, {"text", Holds::Text}, {"hasViolation", Holds::Flag}};
// The currency symbol is left out on purpose of the table: configureAmountInputCell puts "" in its
// place when a row has none.
const Required kAmountKeys = {{"title", Holds::Text},
                              {"text", Holds::Text},
                              {"isEditable", Holds::Flag},
                              {"decimalPlaces", Holds::Integer},
                              {"allowNegativeValues", Holds::Flag}};

// Takes the first list by value, so the shared constants stay as they are. The added keys follow
// the base keys in the order given.
Required withKeys(Required keys, const Required& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The 3 input keys and 4 of the receipt button, 7 in all. They match
// configureInputFieldReceiptButtonCell, which runs the plain input filling first and then reads
// these four.
Required receiptInputKeys() {
    return withKeys(kInputKeys, {{"onReceiptButtonTappedCallback", Holds::Function},
                                 {"shouldShowReceiptButton", Holds::Flag},
                                 {"hasExtraTopPadding", Holds::Flag},
                                 {"hasReceiptViolation", Holds::Flag}});
}

// The 5 amount keys and 5 more, 10 in all. The image path is not among them, as it is read only
// when "displayImageInButton" is set.
Required receiptAmountKeys() {
    return withKeys(kAmountKeys, {{"onReceiptButtonTappedCallback", Holds::Function},
                                  {"shouldShowReceiptButton", Holds::Flag},
                                  {"displayImageInButton", Holds::Flag},
                                  {"hasExtraTopPadding", Holds::Flag},
                                  {"hasExtraBottomPadding", Holds::Flag}});
}

// Used by both the next steps row and the non-field violation row, which differ in look but not in
// data.
const Required kNextStepsKeys = {{"nextStepsTitle", Holds::Text}, {"nextSteps", Holds::List}};

}  // namespace

// In the order every dispatch tests them.
const ListRowKinds& ExpenseListViewControllerDelegate::rowKinds() const {
    // Built at the first call and shared by every instance, so nothing in it may depend on one
    // page's state. A key that a configure method reads without a fallback should be listed here,
    // or its absence goes unlogged; the optional ones are read with value_or or passed on as they
    // are. The entry for "amountViolationMessage" names "hasAmountViolation" as its condition, in
    // step with configureMainDetailsCell, which reads the message only while that flag is set.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(Items::EXPENSE::state, "ExpenseControllerStateViewCell", 100,
                                  &Self::configureStateCell,
                                  {{"title", Holds::Text}, {"message", Holds::Text}}),
                ListRowKinds::row(Items::EXPENSE::violations, "ExpenseControllerViolationsViewCell", 50,
                                  &Self::configureViolationsCell,
                                  {{"violationTitle", Holds::Text},
                                   {"violationSubTitle", Holds::Text},
                                   {"resolvableMessage", Holds::Text},
                                   {"onButtonTappedCallback", Holds::Function}}),
                ListRowKinds::row(Items::EXPENSE::nonFieldViolation, "NextStepsViewCell", 20,
                                  &Self::configureNonFieldViolationCell, kNextStepsKeys),
                ListRowKinds::row(Items::EXPENSE::nextSteps, "NextStepsViewCell", 50,
                                  &Self::configureNextStepsCell, kNextStepsKeys),
                ListRowKinds::row(Items::EXPENSE::header, "ExpenseControllerHeaderViewCell", 42,
                                  &Self::configureHeaderCell,
                                  {{"title", Holds::Text}, {"expenseType", Holds::Text}}),
                ListRowKinds::row(Items::EXPENSE::receipt, "ExpenseControllerReceiptViewCell", 365,
                                  &Self::configureReceiptCell,
                                  {{"onReceiptSelectedCallback", Holds::Function},
                                   {"expenseType", Holds::Text},
                                   {"hasViolation", Holds::Flag}}),
                ListRowKinds::row(Items::EXPENSE::capturely, "ExpenseControllerCapturelyViewCell", 66,
                                  &Self::configureCapturelyCell,
                                  {{"onManualEntryButtonTappedCallback", Holds::Function}}),
                ListRowKinds::row(Items::GENERIC::inputField, "GenericInputFieldViewCell", 58,
                                  &Self::configureInputFieldCell, kInputKeys),
                ListRowKinds::row(Items::GENERIC::multilineInputField, "GenericMultilineInputFieldViewCell",
                                  58, &Self::configureMultilineInputFieldCell,
                                  {{"hasViolation", Holds::Flag}, {"isRequired", Holds::Flag}}),
                ListRowKinds::row(Items::GENERIC::labelField, "GenericLabelViewCell", 58,
                                  &Self::configureLabelCell, {{"title", Holds::Text}, {"text", Holds::Text}}),
                ListRowKinds::row(Items::GENERIC::selector, "GenericSelectorViewCell", 58,
                                  &Self::configureSelectorCell,
                                  {{"hasViolation", Holds::Flag}, {"isRequired", Holds::Flag}}),
                ListRowKinds::row(
                    Items::GENERIC::picker, "GenericPickerViewCell", 58, &Self::configurePickerCell,
                    {{"title", Holds::Text}, {"options", Holds::List}, {"currentIndex", Holds::Integer}}),
                ListRowKinds::row(Items::EXPENSE::mainDetails, "ExpenseControllerMainDetailsViewCell", 116,
                                  &Self::configureMainDetailsCell,
                                  {{"dateTitle", Holds::Text},
                                   {"date", Holds::Text},
                                   {"onDateChangedCallback", Holds::Function},
                                   {"hasDateViolation", Holds::Flag},
                                   {"isDateReadOnly", Holds::Flag},
                                   {"currencyTitle", Holds::Text},
                                   {"currency", Holds::Text},
                                   {"onCurrencySelectedCallback", Holds::Function},
                                   {"isCurrencyVisible", Holds::Flag},
                                   {"isCurrencyReadonly", Holds::Flag},
                                   {"amountTitle", Holds::Text},
                                   {"amount", Holds::Text},
                                   {"amountCurrencyLabel", Holds::Text},
                                   {"onAmountChangedCallback", Holds::Function},
                                   {"isAmountReadonly", Holds::Flag},
                                   {"isAmountEditable", Holds::Flag},
                                   {"hasAmountViolation", Holds::Flag},
                                   {"amountViolationMessage", Holds::Text, "hasAmountViolation"},
                                   {"hasDuplicateExpenseViolation", Holds::Flag}}),
                ListRowKinds::row(Items::GENERIC::toggle, "GenericToggleViewCell", 58,
                                  &Self::configureToggleCell,
                                  {{"hasViolation", Holds::Flag}, {"toggleState", Holds::Flag}}),
                ListRowKinds::row(Items::GENERIC::singleTextField, "GenericSingleTextFieldViewCell", 58,
                                  &Self::configureSingleTextFieldCell,
                                  {{"title", Holds::Text}, {"shouldShowSeparator", Holds::Flag}})
                    .carryingOwnLook(),
                ListRowKinds::row(Items::EXPENSE::attendee, "ExpenseControllerAttendeeTrackingViewCell", 58,
                                  &Self::configureAttendeeCell,
                                  {{"title", Holds::Text}, {"attendees", Holds::List}}),
                ListRowKinds::row(Items::GENERIC::twoButtonFooter, "GenericTwoButtonFooterViewCell", 58,
                                  &Self::configureTwoButtonFooterCell,
                                  {{"isLeftButtonHidden", Holds::Flag}, {"isRightButtonHidden", Holds::Flag}})
                    .carryingOwnLook(),
                ListRowKinds::row(Items::GENERIC::amountInput, "GenericAmountInputFieldViewCell", 58,
                                  &Self::configureAmountInputCell, kAmountKeys),
                ListRowKinds::row(Items::GENERIC::inputReceipt, "GenericInputFieldReceiptButtonViewCell", 70,
                                  &Self::configureInputFieldReceiptButtonCell, receiptInputKeys()),
                ListRowKinds::row(Items::GENERIC::amountInputReceipt,
                                  "GenericAmountInputReceiptButtonViewCell", 70,
                                  &Self::configureAmountInputReceiptButtonCell, receiptAmountKeys()),
                ListRowKinds::row(Items::GENERIC::dateTimePicker, "GenericDateTimePickerViewCell", 58,
                                  &Self::configureDateTimePickerCell,
                                  {{"onDateChangedCallback", Holds::Function},
                                   {"dateLabel", Holds::Text},
                                   {"timeLabel", Holds::Text},
                                   {"date", Holds::Text},
                                   {"time", Holds::Text},
                                   {"dateTime", Holds::Text}}),
                ListRowKinds::row(
                    Items::PERDIEM::summary, "PerDiemSummaryViewCell", 58, &Self::configurePerDiemSummaryCell,
                    {{"firstDayText", Holds::List}, {"tripText", Holds::List}, {"lastDayText", Holds::List}}),
                ListRowKinds::row(Items::PERDIEM::subRateSelector, "PerDiemSubRateSelectorViewCell", 70,
                                  &Self::configurePerDiemSubRateSelectorCell,
                                  {{"selectorTitle", Holds::Text},
                                   {"quantityTitle", Holds::Text},
                                   {"subRateText", Holds::Text},
                                   {"quantity", Holds::Integer},
                                   {"showDeleteButton", Holds::Flag}}),
                ListRowKinds::row(Items::GENERIC::singleButton, "GenericSingleButtonViewCell", 58,
                                  &Self::configureSingleButtonCell, {{"buttonLabel", Holds::Text}}),
            })
            .setMissingKeys(ListRowKinds::MissingKeys::LogAndReadAsEmpty)
            .setUnmadeLine("Unable to find proper handled for cell of type")
            .setUnfilledLine("Unable to find proper handled for cell of type")
            .setUnknownHeightLine("Unable to get height for cell of type");
    // The table is a function-local static, so callers may keep the reference for as long as the
    // program runs.
    return kinds;
}

namespace {
// Turns a model value into something a cell can hold and call. A missing function gives an absent
// ScriptValue, and the configure methods hand that over too instead of skipping the setter. A cell
// that showed a row with a function is thereby told that its new row has none.
ScriptValue callback(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

int ExpenseListViewControllerDelegate::sectionSpacing() {
    // Rows follow each other without a gap from the list; extra room comes from a row's own flags,
    // such as "hasExtraTopPadding".
    return 0;
}

// Generic rows

void ExpenseListViewControllerDelegate::configureSingleTextFieldCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    // Uses no styler, while the attendee picker styles the same kind of cell in its configure
    // methods. The table marks this row as carryingOwnLook.
    cell->label()->setText(item->title());
    // Set on every fill, both for true and for false, so the line of an earlier row neither stays
    // nor goes missing.
    cell->setSeparatorLineVisibility(item->shouldShowSeparator());
}

// Also runs for the input row with a receipt button, whose cell and item are passed here as their
// base types. A change made here therefore reaches both rows.
void ExpenseListViewControllerDelegate::configureInputFieldCell(
    const std::shared_ptr<GenericInputFieldViewCell>& cell,
    const std::shared_ptr<GenericInputFieldListItem>& item) {
    // The title and the field are tested one by one, so a cell that lacks one of them still gets
    // the other and all the settings below.
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto field = cell->textField()) field->setText(item->text());
    cell->setOnFocusChangedCallback(callback(item->onFocusChangedCallback()));
    cell->setOnTextChangedCallback(callback(item->onTextChangedCallback()));
    cell->setHasViolation(item->hasViolation());
    cell->setKeyboardType(item->keyboardType());
    cell->setReadonly(item->isReadonly());
}

void ExpenseListViewControllerDelegate::configureMultilineInputFieldCell(
    const std::shared_ptr<GenericMultilineInputFieldViewCell>& cell,
    const std::shared_ptr<GenericMultilineInputFieldListItem>& item) {
    // Title and text are optional on this row and not in the table's list, so a row without them
    // shows empty texts and logs nothing. Writing "" rather than skipping the call removes the
    // text of the cell's last row.
    if (auto title = cell->titleLabel()) title->setText(item->title().value_or(""));
    if (auto textView = cell->textView()) {
        textView->setText(item->text().value_or(""));
        // After the text, so that an empty text shows the placeholder at once.
        textView->setPlaceholder(item->placeholder());
    }
    cell->setOnFocusChangedCallback(callback(item->onFocusChangedCallback()));
    cell->setOnTextChangedCallback(callback(item->onTextChangedCallback()));
    // The read-only state first: a read-only row shows no required marker.
    cell->setReadonly(item->isReadonly());
    cell->setIsRequired(item->isRequired());
    cell->setHasViolation(item->hasViolation());
    // The flag is asked of the cell, so setHasViolation has to come first; otherwise this would
    // test the flag of the row the cell showed before. When the flag is down the message is
    // emptied even if the model holds one.
    cell->setViolationMessage(cell->hasViolation() ? item->violationMessage().value_or("") : "");
}

void ExpenseListViewControllerDelegate::configureLabelCell(
    const std::shared_ptr<GenericLabelViewCell>& cell, const std::shared_ptr<GenericLabelListItem>& item) {
    // Both texts are listed as required, so no fallback is needed here: a missing one is logged
    // and reads as empty.
    cell->titleLabel()->setText(item->title());
    cell->contentLabel()->setText(item->text());
}

void ExpenseListViewControllerDelegate::configureSelectorCell(
    const std::shared_ptr<GenericSelectorViewCell>& cell,
    const std::shared_ptr<GenericSelectorListItem>& item) {
    cell->titleLabel()->setText(item->title().value_or(""));
    if (auto content = cell->contentLabel()) content->setText(item->text().value_or(""));
    cell->setIsReadonly(item->isReadonly());
    cell->setIsRequired(item->isRequired());
    cell->setHasViolation(item->hasViolation());
    // Handed over whatever the violation flag says, unlike in the multiline row, so the flag and
    // the message reach the selector cell as two separate facts. A row without a message clears
    // the one shown before.
    cell->setViolationMessage(item->violationMessage().value_or(""));
    cell->setBonusMessage(item->bonusMessage().value_or(""));
}

void ExpenseListViewControllerDelegate::configurePickerCell(
    const std::shared_ptr<GenericPickerViewCell>& cell, const std::shared_ptr<GenericPickerListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    // The options go in before the index, because the index counts into them. The other way round,
    // a reused cell would be given the new index while it still held the options of its last row.
    cell->setOptions(item->options());
    cell->setCurrentIndex(item->currentIndex());
    cell->setOnOptionIndexChanged(callback(item->onItemChanged()));
}

void ExpenseListViewControllerDelegate::configureToggleCell(
    const std::shared_ptr<GenericToggleViewCell>& cell, const std::shared_ptr<GenericToggleListItem>& item) {
    cell->titleLabel()->setText(item->title().value_or(""));
    // The switch is worked by the cell itself: it gets the scripts' function here and the delegate
    // takes no part in a change.
    cell->setOnToggleChangedCallback(callback(item->onToggleChangedCallback()));
    cell->setHasViolation(item->hasViolation());
    // Required on this page: without it the switch is off, never left as an earlier row had it.
    cell->setToggleState(item->toggleState().value_or(false));
    cell->setReadonly(item->isReadonly());
    // The one configure method here that styles a whole cell as a card; the footer below styles
    // just its two buttons.
    ExpensePagesStyler::styleMiddleCard(cell);
}

void ExpenseListViewControllerDelegate::configureTwoButtonFooterCell(
    const std::shared_ptr<GenericTwoButtonFooterViewCell>& cell,
    const std::shared_ptr<GenericTwoButtonFooterListItem>& item) {
    // Titles are optional, as a hidden button needs none. An empty title replaces the one left by
    // an earlier row.
    cell->leftButton()->setTitle(item->leftButtonTitle().value_or(""), UIControlStateNormal);
    cell->rightButton()->setTitle(item->rightButtonTitle().value_or(""), UIControlStateNormal);
    cell->setOnLeftButtonTapCallback(callback(item->onLeftButtonTapCallback()));
    cell->setOnRightButtonTapCallback(callback(item->onRightButtonTapCallback()));
    // The model says what is hidden and the cell asks what is visible, hence the negations. With
    // the left button hidden and the right one not, the call is setButtonsVisible(false, true).
    cell->setButtonsVisible(!item->isLeftButtonHidden(), !item->isRightButtonHidden());
    // The styles are fixed by side and not by the model: the left button gets the success look and
    // the right one the danger look, so the scripts have to place their actions to suit.
    ExpensePagesStyler::styleSuccessTextButton(cell->leftButton());
    ExpensePagesStyler::styleDangerTextButton(cell->rightButton());
}

void ExpenseListViewControllerDelegate::configureAmountInputCell(
    const std::shared_ptr<GenericAmountInputFieldViewCell>& cell,
    const std::shared_ptr<GenericAmountInputFieldListItem>& item) {
    const auto& field = cell->amountFieldComponent();
    // Set before the amount, so that setAmount meets this row's number of places. After it, a
    // reused cell would take the new amount while still set to the places of its last row.
    field->setDecimalPlaces(static_cast<int>(item->decimalPlaces()));
    if (auto title = cell->titleLabel()) title->setText(item->title());
    // The symbol and the number travel as two values. A row without a symbol passes "", which
    // keeps the symbol of an earlier currency from staying in the field.
    field->setAmount(item->currencySymbol().value_or(""), item->text());
    cell->setOnFocusChangedCallback(callback(item->onFocusChangedCallback()));
    cell->setOnTextChangedCallback(callback(item->onTextChangedCallback()));
    field->setAllowNegativeValues(item->allowNegativeValues());
    // Read-only and editable are two separate flags of the row, not opposites worked out from each
    // other. Both go to the cell in one call and the cell settles what they mean together.
    cell->setEditingState(item->isReadonly(), item->isEditable());
}

void ExpenseListViewControllerDelegate::configureInputFieldReceiptButtonCell(
    const std::shared_ptr<GenericInputFieldReceiptButtonViewCell>& cell,
    const std::shared_ptr<GenericInputFieldReceiptButtonListItem>& item) {
    // Fills the parts shared with the plain input row. The call is qualified with Self::, so it
    // runs this class's filling even if a subclass overrides configureInputFieldCell; such a
    // subclass has to override this method as well to change both rows.
    Self::configureInputFieldCell(cell, item);
    cell->setHasExtraTopPadding(item->hasExtraTopPadding());
    cell->setOnReceiptButtonTappedCallback(callback(item->onReceiptButtonTappedCallback()));
    cell->setShouldShowReceiptButton(item->shouldShowReceiptButton());
    // Separate from the "hasViolation" flag that the shared filling has already set: the text may
    // be in order while the receipt is not, or the reverse.
    cell->setHasReceiptViolation(item->hasReceiptViolation());
}

void ExpenseListViewControllerDelegate::configureAmountInputReceiptButtonCell(
    const std::shared_ptr<GenericAmountInputReceiptButtonViewCell>& cell,
    const std::shared_ptr<GenericAmountInputReceiptButtonListItem>& item) {
    // As with the input row, Self:: fixes the call to this class's filling. It has to have the
    // decimal places and the amount in place on its own, since nothing below touches the amount
    // again.
    Self::configureAmountInputCell(cell, item);
    cell->setOnReceiptButtonTappedCallback(callback(item->onReceiptButtonTappedCallback()));
    cell->setShouldShowReceiptButton(item->shouldShowReceiptButton());
    cell->setHasExtraTopPadding(item->hasExtraTopPadding());
    // This row can ask for room below as well as above, while the input row with a receipt button
    // has only the flag for the top.
    cell->setHasExtraBottomPadding(item->hasExtraBottomPadding());
    // A row that shows no image leaves the thumbnail as the cell's last row left it.
    if (item->displayImageInButton()) cell->loadReceiptImage(item->imageFilePath());
}

void ExpenseListViewControllerDelegate::configureDateTimePickerCell(
    const std::shared_ptr<GenericDateTimePickerViewCell>& cell,
    const std::shared_ptr<GenericDateTimePickerListItem>& item) {
    cell->setOnDateChangedCallback(callback(item->onDateChangedCallback()));
    // The two labels name the fields, and the two displays below them show the values. All four
    // are finished texts from the scripts and nothing is formatted here.
    cell->dateLabel()->setText(item->dateLabel());
    cell->timeLabel()->setText(item->timeLabel());
    cell->dateDisplay()->setText(item->date());
    cell->timeDisplay()->setText(item->time());
    // The picker gets its own value, apart from the date and time texts shown. Nothing here
    // derives one from the other, so the scripts must send three values that agree, or the cell
    // shows one moment while the picker holds another.
    cell->setDateTime(item->dateTime());
}

void ExpenseListViewControllerDelegate::configureSingleButtonCell(
    const std::shared_ptr<GenericSingleButtonViewCell>& cell,
    const std::shared_ptr<GenericSingleButtonListItem>& item) {
    cell->button()->setTitle(item->buttonLabel(), UIControlStateNormal);
    // The function is not listed in the table, so a button without one is shown and logs nothing.
    cell->setOnButtonPressedCallback(callback(item->onButtonPressedCallback()));
}

// Expense rows

void ExpenseListViewControllerDelegate::configureHeaderCell(
    const std::shared_ptr<ExpenseControllerHeaderViewCell>& cell,
    const std::shared_ptr<ExpenseControllerHeaderListItem>& item) {
    // Passed on without a fallback and not listed as required, so a header row may come without a
    // picture.
    cell->setAvatarFilePath(item->avatarFilePath());
    cell->titleLabel()->setText(item->title());
    cell->setExpenseType(item->expenseType());
    // Optional, unlike the title and the expense type. A header without details empties the label,
    // which would otherwise keep the details of the row shown before.
    cell->expenseTypeDetailsLabel()->setText(item->expenseTypeDetails().value_or(""));
    cell->setStatus(item->status());
    // The flag is turned round: a pending expense gives setHidden(false) and shows the container,
    // any other hides it again on a reused cell.
    cell->pendingLabelContainer()->setHidden(!item->isPendingExpense());
    cell->setOnStatusLabelTappedCallback(callback(item->onStatusTappedCallback()));
}

void ExpenseListViewControllerDelegate::configureStateCell(
    const std::shared_ptr<ExpenseControllerStateViewCell>& cell,
    const std::shared_ptr<ExpenseControllerStateListItem>& item) {
    // Title and message are the row's only data. Both are listed as required, so a missing one is
    // logged and leaves an empty text.
    cell->titleLabel()->setText(item->title());
    cell->messageLabel()->setText(item->message());
}

void ExpenseListViewControllerDelegate::configureViolationsCell(
    const std::shared_ptr<ExpenseControllerViolationsViewCell>& cell,
    const std::shared_ptr<ExpenseControllerViolationsListItem>& item) {
    // The three texts and the function go over in a single call, so the cell never holds the title
    // of one row with the button function of another.
    cell->configure(item->violationTitle(), item->violationSubTitle(), item->resolvableMessage(),
                    callback(item->onButtonTappedCallback()));
}

namespace {
// The filling shared by two row types that use the same kind of cell. It takes references, so the
// callers must hold a cell and an item that are not null. The violation look is a parameter and
// not read from the item, because the row type alone decides it.
void fillNextSteps(NextStepsViewCell& cell, const NextStepsListItem& item, bool isViolation) {
    cell.titleLabel()->setText(item.nextStepsTitle());
    cell.setIsDisplayingViolation(isViolation);
    cell.setSubtitleFragments(item.nextSteps());
}
}  // namespace

void ExpenseListViewControllerDelegate::configureNextStepsCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    // The false is passed outright, not left as a default state, because a cell of this kind can
    // also be filled with the violation look.
    fillNextSteps(*cell, *item, false);
}

void ExpenseListViewControllerDelegate::configureNonFieldViolationCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    // Same data and cell as the next steps row, with the violation look turned on. The table gives
    // this type a smaller estimated height, 20 against 50.
    fillNextSteps(*cell, *item, true);
}

void ExpenseListViewControllerDelegate::configurePerDiemSummaryCell(
    const std::shared_ptr<PerDiemSummaryViewCell>& cell,
    const std::shared_ptr<PerDiemSummaryListItem>& item) {
    // The three parts are declared as lists in the table, not as plain texts, and are handed over
    // unjoined, so how the pieces of a part are put together is up to the cell.
    cell->setFirstDayText(item->firstDayText());
    cell->setTripText(item->tripText());
    cell->setLastDayText(item->lastDayText());
}

// One cell holds the date, the currency and the amount, each with its own title, function and
// flags. The labels are tested one by one, so a cell that lacks one still gets the rest.
void ExpenseListViewControllerDelegate::configureMainDetailsCell(
    const std::shared_ptr<ExpenseControllerMainDetailsViewCell>& cell,
    const std::shared_ptr<ExpenseControllerMainDetailsListItem>& item) {
    if (auto title = cell->dateTitleLabel()) title->setText(item->dateTitle());
    if (auto date = cell->dateTextLabel()) date->setText(item->date());
    cell->setOnDateChangedCallback(callback(item->onDateChangedCallback()));
    cell->setHasDateViolation(item->hasDateViolation());
    // The date message is treated unlike the amount message further down: it is optional, is read
    // whether or not the date violation stands, and becomes "" when the row has none.
    if (auto message = cell->dateViolationMessageLabel())
        message->setText(item->dateViolationMessage().value_or(""));
    if (auto title = cell->currencyTitleLabel()) title->setText(item->currencyTitle());
    if (auto currency = cell->currencyTextLabel()) currency->setText(item->currency());
    cell->setOnCurrencySelectedCallback(callback(item->onCurrencySelectedCallback()));
    cell->setCurrencyVisible(item->isCurrencyVisible());
    // The currency label and the number go in together, so the amount is never shown beside the
    // currency of an earlier row.
    if (const auto& field = cell->amountFieldComponent())
        field->setAmount(item->amountCurrencyLabel(), item->amount());
    cell->setAmountTitle(item->amountTitle());
    cell->setOnAmountTextChangedCallback(callback(item->onAmountChangedCallback()));
    cell->setOnAmountFocusChangedCallback(callback(item->onAmountFocusChangedCallback()));
    // Read once and used for both the flag and the message, so the two can't disagree.
    bool hasAmountViolation = item->hasAmountViolation();
    cell->setHasAmountViolation(hasAmountViolation);
    // The message is the scripts' only while the violation stands; it is not read otherwise.
    cell->setAmountViolationMessage(hasAmountViolation ? item->amountViolationMessage() : "");
    // Five flags of the same type in a row, so the compiler can't catch a swap. The order is the
    // row's read-only flag, then amount read-only, amount editable, currency read-only and date
    // read-only. The cell gets them in one call and settles there how the row's flag and those of
    // the single fields combine.
    cell->applyReadOnlyState(item->isReadonly(), item->isAmountReadonly(), item->isAmountEditable(),
                             item->isCurrencyReadonly(), item->isDateReadOnly());
    // Not part of the amount or date violation: a duplicate expense has its own flag and may stand
    // while the other two are down.
    cell->setHasDuplicateExpenseViolation(item->hasDuplicateExpenseViolation());
}

// The row's read-only flag plays no part: the quantity and the taps stay live.
void ExpenseListViewControllerDelegate::configurePerDiemSubRateSelectorCell(
    const std::shared_ptr<PerDiemSubRateSelectorViewCell>& cell,
    const std::shared_ptr<PerDiemSubRateSelectorListItem>& item) {
    // The model says whether to show the button and the view asks whether to hide it, so the flag
    // is turned round. It is set in both cases, which brings the button back on a cell that last
    // hid it.
    if (auto button = cell->deleteButton()) button->setHidden(!item->showDeleteButton());
    if (auto title = cell->subRateSelectorTitleLabel()) title->setText(item->selectorTitle());
    if (auto title = cell->subRateQuantityTitleLabel()) title->setText(item->quantityTitle());
    if (auto content = cell->subRateSelectorContentLabel()) content->setText(item->subRateText());
    // Assigned straight to the text field: no report and no amount formatting.
    if (const auto& field = cell->quantityFieldComponent()) {
        // The quantity is a whole number and is written as plain digits: 3 becomes "3", with no
        // decimals and no currency symbol.
        if (auto text = field->textField()) text->setText(std::to_string(item->quantity()));
    }
    // None of the four functions set from here on is listed in the table, so a row may lack them
    // without a log line; the cell then gets an absent function.
    cell->setOnDeleteTapCallback(callback(item->onDeleteTapCallback()));
    cell->setOnQuantityFocusChangedCallback(callback(item->onQuantityFocusChangedCallback()));
    // The two sides use different names: the item's "amount changed" function is the cell's "text
    // changed" one. It belongs to the quantity, not to a sum of money.
    cell->setOnQuantityTextChangedCallback(callback(item->onQuantityAmountChangedCallback()));
    cell->setOnSubRateSelectorTapCallback(callback(item->onSubRateSelectorTapCallback()));
}

void ExpenseListViewControllerDelegate::configureReceiptCell(
    const std::shared_ptr<ExpenseControllerReceiptViewCell>& cell,
    const std::shared_ptr<ExpenseControllerReceiptListItem>& item) {
    cell->setOnReceiptSelectedCallback(callback(item->onReceiptSelectedCallback()));
    // The file path and the read-only flag are not listed as required, so a row without a receipt
    // is a normal case and logs nothing. The cell gets the path, the type and both flags together
    // and chooses its look from them.
    cell->configure(item->receiptFilePath(), item->expenseType(), item->hasViolation(), item->isReadonly());
}

void ExpenseListViewControllerDelegate::configureCapturelyCell(
    const std::shared_ptr<ExpenseControllerCapturelyViewCell>& cell,
    const std::shared_ptr<ExpenseControllerCapturelyListItem>& item) {
    cell->setOnManualEntryButtonTappedCallback(callback(item->onManualEntryButtonTappedCallback()));
    // Set to true on every fill and not taken from the model, so the scripts can't turn the
    // animation off through this row.
    cell->setShouldAnimateCapturelyLabel(true);
}

void ExpenseListViewControllerDelegate::configureAttendeeCell(
    const std::shared_ptr<ExpenseControllerAttendeeTrackingViewCell>& cell,
    const std::shared_ptr<ExpenseControllerAttendeeTrackingListItem>& item) {
    // Set before the attendees, so that if the cell finds an overflow while taking them in, it
    // already has this row's function and not that of its last row.
    cell->setHasPillOverflowCallback(callback(item->hasPillOverflowCallback()));
    if (auto title = cell->titleLabel()) title->setText(item->title());
    cell->setIsReadonly(item->isReadonly());
    cell->setAttendees(item->attendees());
    // Not listed as required, so a row without a cost logs nothing; the value is passed on as the
    // item gives it, and nothing is worked out here from the number of attendees.
    cell->setCostPerAttendee(item->costPerAttendee());
}
