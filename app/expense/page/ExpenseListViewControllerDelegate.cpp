#include "app/expense/page/ExpenseListViewControllerDelegate.h"

#include <functional>

#include "app/expense/page/RowKeyCheck.h"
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
#include "app/lists/InertListItem.h"
#include "app/lists/NextStepsListItem.h"
#include "app/lists/NextStepsViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ExpensePagesStyler.h"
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
using MakeItem = std::function<std::shared_ptr<BaseListItem>(const Value&)>;
// False when the cell or the model is not of the row kind's classes.
using Fill =
    std::function<bool(Self&, const std::shared_ptr<UITableViewCell>&, const std::shared_ptr<BaseListItem>&)>;

using Required = RowKeyCheck::Required;
using Holds = RowKeyCheck::RequiredKey::Holds;

// One row kind. A kind whose cell and model are not part of the app yet has only its type and
// height: its rows are inert until its row code adds the cell class, the model, the fill and
// the keys the model needs.
struct RowKind {
    const std::string& type;
    int estimatedHeight;
    const char* cellClass = nullptr;  // also the nib's name
    MakeItem makeItem;
    Fill fill;
    Required required;
};

template <class Item>
MakeItem make() {
    return [](const Value& model) -> std::shared_ptr<BaseListItem> { return std::make_shared<Item>(model); };
}

// Casts for the kind's own fill, which the caller names with `Self::` so that it is the base's.
template <class Cell, class Item>
Fill fill(std::function<void(Self&, const std::shared_ptr<Cell>&, const std::shared_ptr<Item>&)> own) {
    return [own = std::move(own)](Self& self, const std::shared_ptr<UITableViewCell>& cell,
                                  const std::shared_ptr<BaseListItem>& item) {
        auto typedCell = std::dynamic_pointer_cast<Cell>(cell);
        auto typedItem = std::dynamic_pointer_cast<Item>(item);
        if (!typedCell || !typedItem) return false;
        own(self, typedCell, typedItem);
        return true;
    };
}

const Required kInputKeys = {{"title", Holds::Text}, {"text", Holds::Text}, {"hasViolation", Holds::Flag}};
const Required kAmountKeys = {{"title", Holds::Text},
                              {"text", Holds::Text},
                              {"isEditable", Holds::Flag},
                              {"decimalPlaces", Holds::Integer},
                              {"allowNegativeValues", Holds::Flag}};

Required withKeys(Required keys, const Required& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

Required receiptInputKeys() {
    return withKeys(kInputKeys, {{"onReceiptButtonTappedCallback", Holds::Function},
                                 {"shouldShowReceiptButton", Holds::Flag},
                                 {"hasExtraTopPadding", Holds::Flag},
                                 {"hasReceiptViolation", Holds::Flag}});
}

Required receiptAmountKeys() {
    return withKeys(kAmountKeys, {{"onReceiptButtonTappedCallback", Holds::Function},
                                  {"shouldShowReceiptButton", Holds::Flag},
                                  {"displayImageInButton", Holds::Flag},
                                  {"hasExtraTopPadding", Holds::Flag},
                                  {"hasExtraBottomPadding", Holds::Flag}});
}

const Required kNextStepsKeys = {{"nextStepsTitle", Holds::Text}, {"nextSteps", Holds::List}};

// In the order every dispatch tests them.
const std::vector<RowKind>& rowKinds() {
    static const std::vector<RowKind> kinds = {
        {Items::EXPENSE::state,
         100,
         "ExpenseControllerStateViewCell",
         make<ExpenseControllerStateListItem>(),
         fill<ExpenseControllerStateViewCell, ExpenseControllerStateListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureStateCell(cell, item); }),
         {{"title", Holds::Text}, {"message", Holds::Text}}},
        {Items::EXPENSE::violations,
         50,
         "ExpenseControllerViolationsViewCell",
         make<ExpenseControllerViolationsListItem>(),
         fill<ExpenseControllerViolationsViewCell, ExpenseControllerViolationsListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureViolationsCell(cell, item); }),
         {{"violationTitle", Holds::Text},
          {"violationSubTitle", Holds::Text},
          {"resolvableMessage", Holds::Text},
          {"onButtonTappedCallback", Holds::Function}}},
        {Items::EXPENSE::nonFieldViolation, 20, "NextStepsViewCell", make<NextStepsListItem>(),
         fill<NextStepsViewCell, NextStepsListItem>([](Self& self, auto& cell, auto& item) {
             self.Self::configureNonFieldViolationCell(cell, item);
         }),
         kNextStepsKeys},
        {Items::EXPENSE::nextSteps, 50, "NextStepsViewCell", make<NextStepsListItem>(),
         fill<NextStepsViewCell, NextStepsListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureNextStepsCell(cell, item); }),
         kNextStepsKeys},
        {Items::EXPENSE::header,
         42,
         "ExpenseControllerHeaderViewCell",
         make<ExpenseControllerHeaderListItem>(),
         fill<ExpenseControllerHeaderViewCell, ExpenseControllerHeaderListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureHeaderCell(cell, item); }),
         {{"title", Holds::Text}, {"expenseType", Holds::Text}}},
        {Items::EXPENSE::receipt,
         365,
         "ExpenseControllerReceiptViewCell",
         make<ExpenseControllerReceiptListItem>(),
         fill<ExpenseControllerReceiptViewCell, ExpenseControllerReceiptListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureReceiptCell(cell, item); }),
         {{"onReceiptSelectedCallback", Holds::Function},
          {"expenseType", Holds::Text},
          {"hasViolation", Holds::Flag}}},
        {Items::EXPENSE::capturely,
         66,
         "ExpenseControllerCapturelyViewCell",
         make<ExpenseControllerCapturelyListItem>(),
         fill<ExpenseControllerCapturelyViewCell, ExpenseControllerCapturelyListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureCapturelyCell(cell, item); }),
         {{"onManualEntryButtonTappedCallback", Holds::Function}}},
        {Items::GENERIC::inputField, 58, "GenericInputFieldViewCell", make<GenericInputFieldListItem>(),
         fill<GenericInputFieldViewCell, GenericInputFieldListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureInputFieldCell(cell, item); }),
         kInputKeys},
        {Items::GENERIC::multilineInputField,
         58,
         "GenericMultilineInputFieldViewCell",
         make<GenericMultilineInputFieldListItem>(),
         fill<GenericMultilineInputFieldViewCell, GenericMultilineInputFieldListItem>(
             [](Self& self, auto& cell, auto& item) {
                 self.Self::configureMultilineInputFieldCell(cell, item);
             }),
         {{"hasViolation", Holds::Flag}, {"isRequired", Holds::Flag}}},
        {Items::GENERIC::labelField,
         58,
         "GenericLabelViewCell",
         make<GenericLabelListItem>(),
         fill<GenericLabelViewCell, GenericLabelListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureLabelCell(cell, item); }),
         {{"title", Holds::Text}, {"text", Holds::Text}}},
        {Items::GENERIC::selector,
         58,
         "GenericSelectorViewCell",
         make<GenericSelectorListItem>(),
         fill<GenericSelectorViewCell, GenericSelectorListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureSelectorCell(cell, item); }),
         {{"hasViolation", Holds::Flag}, {"isRequired", Holds::Flag}}},
        {Items::GENERIC::picker,
         58,
         "GenericPickerViewCell",
         make<GenericPickerListItem>(),
         fill<GenericPickerViewCell, GenericPickerListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configurePickerCell(cell, item); }),
         {{"title", Holds::Text}, {"options", Holds::List}, {"currentIndex", Holds::Integer}}},
        {Items::EXPENSE::mainDetails,
         116,
         "ExpenseControllerMainDetailsViewCell",
         make<ExpenseControllerMainDetailsListItem>(),
         fill<ExpenseControllerMainDetailsViewCell, ExpenseControllerMainDetailsListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureMainDetailsCell(cell, item); }),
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
          {"hasDuplicateExpenseViolation", Holds::Flag}}},
        {Items::GENERIC::toggle,
         58,
         "GenericToggleViewCell",
         make<GenericToggleListItem>(),
         fill<GenericToggleViewCell, GenericToggleListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureToggleCell(cell, item); }),
         {{"hasViolation", Holds::Flag}, {"toggleState", Holds::Flag}}},
        {Items::GENERIC::singleTextField,
         58,
         "GenericSingleTextFieldViewCell",
         make<GenericSingleTextFieldListItem>(),
         fill<GenericSingleTextFieldViewCell, GenericSingleTextFieldListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureSingleTextFieldCell(cell, item); }),
         {{"title", Holds::Text}, {"shouldShowSeparator", Holds::Flag}}},
        {Items::EXPENSE::attendee,
         58,
         "ExpenseControllerAttendeeTrackingViewCell",
         make<ExpenseControllerAttendeeTrackingListItem>(),
         fill<ExpenseControllerAttendeeTrackingViewCell, ExpenseControllerAttendeeTrackingListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureAttendeeCell(cell, item); }),
         {{"title", Holds::Text}, {"attendees", Holds::List}}},
        {Items::GENERIC::twoButtonFooter,
         58,
         "GenericTwoButtonFooterViewCell",
         make<GenericTwoButtonFooterListItem>(),
         fill<GenericTwoButtonFooterViewCell, GenericTwoButtonFooterListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureTwoButtonFooterCell(cell, item); }),
         {{"isLeftButtonHidden", Holds::Flag}, {"isRightButtonHidden", Holds::Flag}}},
        {Items::GENERIC::amountInput, 58, "GenericAmountInputFieldViewCell",
         make<GenericAmountInputFieldListItem>(),
         fill<GenericAmountInputFieldViewCell, GenericAmountInputFieldListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureAmountInputCell(cell, item); }),
         kAmountKeys},
        {Items::GENERIC::inputReceipt, 70, "GenericInputFieldReceiptButtonViewCell",
         make<GenericInputFieldReceiptButtonListItem>(),
         fill<GenericInputFieldReceiptButtonViewCell, GenericInputFieldReceiptButtonListItem>(
             [](Self& self, auto& cell, auto& item) {
                 self.Self::configureInputFieldReceiptButtonCell(cell, item);
             }),
         receiptInputKeys()},
        {Items::GENERIC::amountInputReceipt, 70, "GenericAmountInputReceiptButtonViewCell",
         make<GenericAmountInputReceiptButtonListItem>(),
         fill<GenericAmountInputReceiptButtonViewCell, GenericAmountInputReceiptButtonListItem>(
             [](Self& self, auto& cell, auto& item) {
                 self.Self::configureAmountInputReceiptButtonCell(cell, item);
             }),
         receiptAmountKeys()},
        {Items::GENERIC::dateTimePicker,
         58,
         "GenericDateTimePickerViewCell",
         make<GenericDateTimePickerListItem>(),
         fill<GenericDateTimePickerViewCell, GenericDateTimePickerListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureDateTimePickerCell(cell, item); }),
         {{"onDateChangedCallback", Holds::Function},
          {"dateLabel", Holds::Text},
          {"timeLabel", Holds::Text},
          {"date", Holds::Text},
          {"time", Holds::Text},
          {"dateTime", Holds::Text}}},
        {Items::PERDIEM::summary,
         58,
         "PerDiemSummaryViewCell",
         make<PerDiemSummaryListItem>(),
         fill<PerDiemSummaryViewCell, PerDiemSummaryListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configurePerDiemSummaryCell(cell, item); }),
         {{"firstDayText", Holds::List}, {"tripText", Holds::List}, {"lastDayText", Holds::List}}},
        {Items::PERDIEM::subRateSelector,
         70,
         "PerDiemSubRateSelectorViewCell",
         make<PerDiemSubRateSelectorListItem>(),
         fill<PerDiemSubRateSelectorViewCell, PerDiemSubRateSelectorListItem>(
             [](Self& self, auto& cell, auto& item) {
                 self.Self::configurePerDiemSubRateSelectorCell(cell, item);
             }),
         {{"selectorTitle", Holds::Text},
          {"quantityTitle", Holds::Text},
          {"subRateText", Holds::Text},
          {"quantity", Holds::Integer},
          {"showDeleteButton", Holds::Flag}}},
        {Items::GENERIC::singleButton,
         58,
         "GenericSingleButtonViewCell",
         make<GenericSingleButtonListItem>(),
         fill<GenericSingleButtonViewCell, GenericSingleButtonListItem>(
             [](Self& self, auto& cell, auto& item) { self.Self::configureSingleButtonCell(cell, item); }),
         {{"buttonLabel", Holds::Text}}},
    };
    return kinds;
}

const RowKind* rowKind(const std::string& type) {
    for (const auto& kind : rowKinds()) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

void logUnhandled(const std::string& type) {
    DAVOLogManager::logHmmm("Unable to find proper handled for cell of type '" + type + "'");
}

ScriptValue callback(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

int ExpenseListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int ExpenseListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int ExpenseListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void ExpenseListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const auto& kind : rowKinds()) {
        if (kind.cellClass) tableView->registerNib(UINib::nibWithNibName(kind.cellClass), kind.type);
    }
}

std::shared_ptr<BaseListItem> ExpenseListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* typeValue = model.find("type");
    std::string type = typeValue && typeValue->isString() ? typeValue->asString() : "";
    const RowKind* kind = rowKind(type);
    if (kind && kind->makeItem) {
        RowKeyCheck::reportUnusableKeys(type, model, kind->required);
        return kind->makeItem(model);
    }
    logUnhandled(type);
    return std::make_shared<InertListItem>(model);
}

int ExpenseListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (const RowKind* kind = rowKind(type)) return kind->estimatedHeight;
    DAVOLogManager::logHmmm("Unable to get height for cell of type '" + type + "'");
    return 0;
}

void ExpenseListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                  const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    const RowKind* kind = rowKind(type);
    if (kind && kind->fill && kind->fill(*this, cell, item)) return;
    logUnhandled(type);
}

// Generic rows

void ExpenseListViewControllerDelegate::configureSingleTextFieldCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    cell->label()->setText(item->title());
    cell->setSeparatorLineVisibility(item->shouldShowSeparator());
}

void ExpenseListViewControllerDelegate::configureInputFieldCell(
    const std::shared_ptr<GenericInputFieldViewCell>& cell,
    const std::shared_ptr<GenericInputFieldListItem>& item) {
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
    cell->setViolationMessage(cell->hasViolation() ? item->violationMessage().value_or("") : "");
}

void ExpenseListViewControllerDelegate::configureLabelCell(
    const std::shared_ptr<GenericLabelViewCell>& cell, const std::shared_ptr<GenericLabelListItem>& item) {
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
    cell->setViolationMessage(item->violationMessage().value_or(""));
    cell->setBonusMessage(item->bonusMessage().value_or(""));
}

void ExpenseListViewControllerDelegate::configurePickerCell(
    const std::shared_ptr<GenericPickerViewCell>& cell, const std::shared_ptr<GenericPickerListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    cell->setOptions(item->options());
    cell->setCurrentIndex(item->currentIndex());
    cell->setOnOptionIndexChanged(callback(item->onItemChanged()));
}

void ExpenseListViewControllerDelegate::configureToggleCell(
    const std::shared_ptr<GenericToggleViewCell>& cell, const std::shared_ptr<GenericToggleListItem>& item) {
    cell->titleLabel()->setText(item->title().value_or(""));
    cell->setOnToggleChangedCallback(callback(item->onToggleChangedCallback()));
    cell->setHasViolation(item->hasViolation());
    // Required on this page: without it the switch is off, never left as an earlier row had it.
    cell->setToggleState(item->toggleState().value_or(false));
    cell->setReadonly(item->isReadonly());
    ExpensePagesStyler::styleMiddleCard(cell);
}

void ExpenseListViewControllerDelegate::configureTwoButtonFooterCell(
    const std::shared_ptr<GenericTwoButtonFooterViewCell>& cell,
    const std::shared_ptr<GenericTwoButtonFooterListItem>& item) {
    cell->leftButton()->setTitle(item->leftButtonTitle().value_or(""), UIControlStateNormal);
    cell->rightButton()->setTitle(item->rightButtonTitle().value_or(""), UIControlStateNormal);
    cell->setOnLeftButtonTapCallback(callback(item->onLeftButtonTapCallback()));
    cell->setOnRightButtonTapCallback(callback(item->onRightButtonTapCallback()));
    cell->setButtonsVisible(!item->isLeftButtonHidden(), !item->isRightButtonHidden());
    ExpensePagesStyler::styleSuccessTextButton(cell->leftButton());
    ExpensePagesStyler::styleDangerTextButton(cell->rightButton());
}

void ExpenseListViewControllerDelegate::configureAmountInputCell(
    const std::shared_ptr<GenericAmountInputFieldViewCell>& cell,
    const std::shared_ptr<GenericAmountInputFieldListItem>& item) {
    const auto& field = cell->amountFieldComponent();
    field->setDecimalPlaces(static_cast<int>(item->decimalPlaces()));
    if (auto title = cell->titleLabel()) title->setText(item->title());
    field->setAmount(item->currencySymbol().value_or(""), item->text());
    cell->setOnFocusChangedCallback(callback(item->onFocusChangedCallback()));
    cell->setOnTextChangedCallback(callback(item->onTextChangedCallback()));
    field->setAllowNegativeValues(item->allowNegativeValues());
    cell->setEditingState(item->isReadonly(), item->isEditable());
}

void ExpenseListViewControllerDelegate::configureInputFieldReceiptButtonCell(
    const std::shared_ptr<GenericInputFieldReceiptButtonViewCell>& cell,
    const std::shared_ptr<GenericInputFieldReceiptButtonListItem>& item) {
    Self::configureInputFieldCell(cell, item);
    cell->setHasExtraTopPadding(item->hasExtraTopPadding());
    cell->setOnReceiptButtonTappedCallback(callback(item->onReceiptButtonTappedCallback()));
    cell->setShouldShowReceiptButton(item->shouldShowReceiptButton());
    cell->setHasReceiptViolation(item->hasReceiptViolation());
}

void ExpenseListViewControllerDelegate::configureAmountInputReceiptButtonCell(
    const std::shared_ptr<GenericAmountInputReceiptButtonViewCell>& cell,
    const std::shared_ptr<GenericAmountInputReceiptButtonListItem>& item) {
    Self::configureAmountInputCell(cell, item);
    cell->setOnReceiptButtonTappedCallback(callback(item->onReceiptButtonTappedCallback()));
    cell->setShouldShowReceiptButton(item->shouldShowReceiptButton());
    cell->setHasExtraTopPadding(item->hasExtraTopPadding());
    cell->setHasExtraBottomPadding(item->hasExtraBottomPadding());
    // Without an image to show, the thumbnail drops what an earlier row of this cell showed.
    cell->loadReceiptImage(item->displayImageInButton() ? item->imageFilePath() : std::nullopt);
}

void ExpenseListViewControllerDelegate::configureDateTimePickerCell(
    const std::shared_ptr<GenericDateTimePickerViewCell>& cell,
    const std::shared_ptr<GenericDateTimePickerListItem>& item) {
    cell->setOnDateChangedCallback(callback(item->onDateChangedCallback()));
    cell->dateLabel()->setText(item->dateLabel());
    cell->timeLabel()->setText(item->timeLabel());
    cell->dateDisplay()->setText(item->date());
    cell->timeDisplay()->setText(item->time());
    cell->setDateTime(item->dateTime());
}

void ExpenseListViewControllerDelegate::configureSingleButtonCell(
    const std::shared_ptr<GenericSingleButtonViewCell>& cell,
    const std::shared_ptr<GenericSingleButtonListItem>& item) {
    cell->button()->setTitle(item->buttonLabel(), UIControlStateNormal);
    cell->setOnButtonPressedCallback(callback(item->onButtonPressedCallback()));
}

// Expense rows

void ExpenseListViewControllerDelegate::configureHeaderCell(
    const std::shared_ptr<ExpenseControllerHeaderViewCell>& cell,
    const std::shared_ptr<ExpenseControllerHeaderListItem>& item) {
    cell->setAvatarFilePath(item->avatarFilePath());
    cell->titleLabel()->setText(item->title());
    cell->setExpenseType(item->expenseType());
    cell->expenseTypeDetailsLabel()->setText(item->expenseTypeDetails().value_or(""));
    cell->setStatus(item->status());
    cell->pendingLabelContainer()->setHidden(!item->isPendingExpense());
    cell->setOnStatusLabelTappedCallback(callback(item->onStatusTappedCallback()));
}

void ExpenseListViewControllerDelegate::configureStateCell(
    const std::shared_ptr<ExpenseControllerStateViewCell>& cell,
    const std::shared_ptr<ExpenseControllerStateListItem>& item) {
    cell->titleLabel()->setText(item->title());
    cell->messageLabel()->setText(item->message());
}

void ExpenseListViewControllerDelegate::configureViolationsCell(
    const std::shared_ptr<ExpenseControllerViolationsViewCell>& cell,
    const std::shared_ptr<ExpenseControllerViolationsListItem>& item) {
    cell->configure(item->violationTitle(), item->violationSubTitle(), item->resolvableMessage(),
                    callback(item->onButtonTappedCallback()));
}

namespace {
void fillNextSteps(NextStepsViewCell& cell, const NextStepsListItem& item, bool isViolation) {
    cell.titleLabel()->setText(item.nextStepsTitle());
    cell.setIsDisplayingViolation(isViolation);
    cell.setSubtitleFragments(item.nextSteps());
}
}  // namespace

void ExpenseListViewControllerDelegate::configureNextStepsCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    fillNextSteps(*cell, *item, false);
}

void ExpenseListViewControllerDelegate::configureNonFieldViolationCell(
    const std::shared_ptr<NextStepsViewCell>& cell, const std::shared_ptr<NextStepsListItem>& item) {
    fillNextSteps(*cell, *item, true);
}

void ExpenseListViewControllerDelegate::configurePerDiemSummaryCell(
    const std::shared_ptr<PerDiemSummaryViewCell>& cell,
    const std::shared_ptr<PerDiemSummaryListItem>& item) {
    cell->setFirstDayText(item->firstDayText());
    cell->setTripText(item->tripText());
    cell->setLastDayText(item->lastDayText());
}

void ExpenseListViewControllerDelegate::configureMainDetailsCell(
    const std::shared_ptr<ExpenseControllerMainDetailsViewCell>& cell,
    const std::shared_ptr<ExpenseControllerMainDetailsListItem>& item) {
    if (auto title = cell->dateTitleLabel()) title->setText(item->dateTitle());
    if (auto date = cell->dateTextLabel()) date->setText(item->date());
    cell->setOnDateChangedCallback(callback(item->onDateChangedCallback()));
    cell->setHasDateViolation(item->hasDateViolation());
    if (auto message = cell->dateViolationMessageLabel())
        message->setText(item->dateViolationMessage().value_or(""));
    if (auto title = cell->currencyTitleLabel()) title->setText(item->currencyTitle());
    if (auto currency = cell->currencyTextLabel()) currency->setText(item->currency());
    cell->setOnCurrencySelectedCallback(callback(item->onCurrencySelectedCallback()));
    cell->setCurrencyVisible(item->isCurrencyVisible());
    if (const auto& field = cell->amountFieldComponent())
        field->setAmount(item->amountCurrencyLabel(), item->amount());
    cell->setAmountTitle(item->amountTitle());
    cell->setOnAmountTextChangedCallback(callback(item->onAmountChangedCallback()));
    cell->setOnAmountFocusChangedCallback(callback(item->onAmountFocusChangedCallback()));
    bool hasAmountViolation = item->hasAmountViolation();
    cell->setHasAmountViolation(hasAmountViolation);
    // The message is the scripts' only while the violation stands; it is not read otherwise.
    cell->setAmountViolationMessage(hasAmountViolation ? item->amountViolationMessage() : "");
    cell->applyReadOnlyState(item->isReadonly(), item->isAmountReadonly(), item->isAmountEditable(),
                             item->isCurrencyReadonly(), item->isDateReadOnly());
    cell->setHasDuplicateExpenseViolation(item->hasDuplicateExpenseViolation());
}

// The row's read-only flag plays no part: the quantity and the taps stay live.
void ExpenseListViewControllerDelegate::configurePerDiemSubRateSelectorCell(
    const std::shared_ptr<PerDiemSubRateSelectorViewCell>& cell,
    const std::shared_ptr<PerDiemSubRateSelectorListItem>& item) {
    if (auto button = cell->deleteButton()) button->setHidden(!item->showDeleteButton());
    if (auto title = cell->subRateSelectorTitleLabel()) title->setText(item->selectorTitle());
    if (auto title = cell->subRateQuantityTitleLabel()) title->setText(item->quantityTitle());
    if (auto content = cell->subRateSelectorContentLabel()) content->setText(item->subRateText());
    // Assigned straight to the text field: no report and no amount formatting.
    if (const auto& field = cell->quantityFieldComponent()) {
        if (auto text = field->textField()) text->setText(std::to_string(item->quantity()));
    }
    cell->setOnDeleteTapCallback(callback(item->onDeleteTapCallback()));
    cell->setOnQuantityFocusChangedCallback(callback(item->onQuantityFocusChangedCallback()));
    cell->setOnQuantityTextChangedCallback(callback(item->onQuantityAmountChangedCallback()));
    cell->setOnSubRateSelectorTapCallback(callback(item->onSubRateSelectorTapCallback()));
}

void ExpenseListViewControllerDelegate::configureReceiptCell(
    const std::shared_ptr<ExpenseControllerReceiptViewCell>& cell,
    const std::shared_ptr<ExpenseControllerReceiptListItem>& item) {
    cell->setOnReceiptSelectedCallback(callback(item->onReceiptSelectedCallback()));
    cell->configure(item->receiptFilePath(), item->expenseType(), item->hasViolation(), item->isReadonly());
}

void ExpenseListViewControllerDelegate::configureCapturelyCell(
    const std::shared_ptr<ExpenseControllerCapturelyViewCell>& cell,
    const std::shared_ptr<ExpenseControllerCapturelyListItem>& item) {
    cell->setOnManualEntryButtonTappedCallback(callback(item->onManualEntryButtonTappedCallback()));
    cell->setShouldAnimateCapturelyLabel(true);
}

void ExpenseListViewControllerDelegate::configureAttendeeCell(
    const std::shared_ptr<ExpenseControllerAttendeeTrackingViewCell>& cell,
    const std::shared_ptr<ExpenseControllerAttendeeTrackingListItem>& item) {
    cell->setHasPillOverflowCallback(callback(item->hasPillOverflowCallback()));
    if (auto title = cell->titleLabel()) title->setText(item->title());
    cell->setIsReadonly(item->isReadonly());
    cell->setAttendees(item->attendees());
    cell->setCostPerAttendee(item->costPerAttendee());
}
