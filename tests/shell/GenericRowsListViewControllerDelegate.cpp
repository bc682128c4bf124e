#include "tests/shell/GenericRowsListViewControllerDelegate.h"

#include "app/lists/GenericAmountInputReceiptButtonListItem.h"
#include "app/lists/GenericAmountInputReceiptButtonViewCell.h"
#include "app/lists/GenericInputFieldReceiptButtonListItem.h"
#include "app/lists/GenericInputFieldReceiptButtonViewCell.h"
#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericMultilineInputFieldListItem.h"
#include "app/lists/GenericMultilineInputFieldViewCell.h"
#include "app/lists/GenericPickerListItem.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/lists/GenericSelectorListItem.h"
#include "app/lists/GenericSelectorViewCell.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(GenericRowsListViewControllerDelegate);

namespace {
ScriptValue callback(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

void GenericRowsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("GenericLabelViewCell"), "generic.label_field");
    tableView->registerNib(UINib::nibWithNibName("GenericMultilineInputFieldViewCell"),
                           "generic.multiline_input_field");
    tableView->registerNib(UINib::nibWithNibName("GenericPickerViewCell"), "generic.picker");
    tableView->registerNib(UINib::nibWithNibName("GenericSelectorViewCell"), "generic.selector");
    tableView->registerNib(UINib::nibWithNibName("GenericSingleTextFieldViewCell"),
                           "generic.single.text.field");
    tableView->registerNib(UINib::nibWithNibName("GenericInputFieldViewCell"), "generic.input_field");
    tableView->registerNib(UINib::nibWithNibName("GenericInputFieldReceiptButtonViewCell"),
                           "generic.input_receipt");
    tableView->registerNib(UINib::nibWithNibName("GenericAmountInputFieldViewCell"), "generic.amount.input");
    tableView->registerNib(UINib::nibWithNibName("GenericAmountInputReceiptButtonViewCell"),
                           "generic.amount.input_receipt");
}

std::shared_ptr<BaseListItem> GenericRowsListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* type = model.find("type");
    std::string name = type && type->isString() ? type->asString() : "";
    if (name == "generic.label_field") return std::make_shared<GenericLabelListItem>(model);
    if (name == "generic.multiline_input_field")
        return std::make_shared<GenericMultilineInputFieldListItem>(model);
    if (name == "generic.picker") return std::make_shared<GenericPickerListItem>(model);
    if (name == "generic.selector") return std::make_shared<GenericSelectorListItem>(model);
    if (name == "generic.single.text.field") return std::make_shared<GenericSingleTextFieldListItem>(model);
    if (name == "generic.input_field") return std::make_shared<GenericInputFieldListItem>(model);
    if (name == "generic.input_receipt")
        return std::make_shared<GenericInputFieldReceiptButtonListItem>(model);
    if (name == "generic.amount.input") return std::make_shared<GenericAmountInputFieldListItem>(model);
    if (name == "generic.amount.input_receipt")
        return std::make_shared<GenericAmountInputReceiptButtonListItem>(model);
    return std::make_shared<TestListItem>(model);
}

void GenericRowsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                      const std::shared_ptr<BaseListItem>& item, bool) {
    if (auto label = std::dynamic_pointer_cast<GenericLabelViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericLabelListItem>(item);
        label->titleLabel()->setText(row->title());
        label->contentLabel()->setText(row->text());
    } else if (auto multiline = std::dynamic_pointer_cast<GenericMultilineInputFieldViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericMultilineInputFieldListItem>(item);
        multiline->titleLabel()->setText(row->title().value_or(""));
        multiline->textView()->setText(row->text().value_or(""));
        multiline->textView()->setPlaceholder(row->placeholder());
        multiline->setOnFocusChangedCallback(callback(row->onFocusChangedCallback()));
        multiline->setOnTextChangedCallback(callback(row->onTextChangedCallback()));
        multiline->setReadonly(row->isReadonly());
        multiline->setIsRequired(row->isRequired());
        multiline->setHasViolation(row->hasViolation());
        multiline->setViolationMessage(row->hasViolation() ? row->violationMessage().value_or("") : "");
    } else if (auto picker = std::dynamic_pointer_cast<GenericPickerViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericPickerListItem>(item);
        picker->titleLabel()->setText(row->title());
        picker->setOptions(row->options());
        picker->setCurrentIndex(row->currentIndex());
        picker->setOnOptionIndexChanged(callback(row->onItemChanged()));
    } else if (auto selector = std::dynamic_pointer_cast<GenericSelectorViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericSelectorListItem>(item);
        selector->titleLabel()->setText(row->title().value_or(""));
        selector->contentLabel()->setText(row->text().value_or(""));
        selector->setIsReadonly(row->isReadonly());
        selector->setIsRequired(row->isRequired());
        selector->setHasViolation(row->hasViolation());
        selector->setViolationMessage(row->violationMessage().value_or(""));
        selector->setBonusMessage(row->bonusMessage().value_or(""));
    } else if (auto input = std::dynamic_pointer_cast<GenericInputFieldViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericInputFieldListItem>(item);
        input->titleLabel()->setText(row->title());
        input->textField()->setText(row->text());
        input->setOnFocusChangedCallback(callback(row->onFocusChangedCallback()));
        input->setOnTextChangedCallback(callback(row->onTextChangedCallback()));
        input->setHasViolation(row->hasViolation());
        input->setKeyboardType(row->keyboardType());
        input->setReadonly(row->isReadonly());
        if (auto receipt = std::dynamic_pointer_cast<GenericInputFieldReceiptButtonViewCell>(cell)) {
            auto receiptRow = std::static_pointer_cast<GenericInputFieldReceiptButtonListItem>(item);
            receipt->setHasExtraTopPadding(receiptRow->hasExtraTopPadding());
            receipt->setOnReceiptButtonTappedCallback(callback(receiptRow->onReceiptButtonTappedCallback()));
            receipt->setShouldShowReceiptButton(receiptRow->shouldShowReceiptButton());
            receipt->setHasReceiptViolation(receiptRow->hasReceiptViolation());
        }
    } else if (auto amount = std::dynamic_pointer_cast<GenericAmountInputFieldViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericAmountInputFieldListItem>(item);
        auto field = amount->amountFieldComponent();
        field->setDecimalPlaces(static_cast<int>(row->decimalPlaces()));
        amount->titleLabel()->setText(row->title());
        field->setAmount(row->currencySymbol().value_or(""), row->text());
        amount->setOnFocusChangedCallback(callback(row->onFocusChangedCallback()));
        amount->setOnTextChangedCallback(callback(row->onTextChangedCallback()));
        field->setAllowNegativeValues(row->allowNegativeValues());
        amount->setEditingState(row->isReadonly(), row->isEditable());
        if (auto receipt = std::dynamic_pointer_cast<GenericAmountInputReceiptButtonViewCell>(cell)) {
            auto receiptRow = std::static_pointer_cast<GenericAmountInputReceiptButtonListItem>(item);
            receipt->setOnReceiptButtonTappedCallback(callback(receiptRow->onReceiptButtonTappedCallback()));
            receipt->setShouldShowReceiptButton(receiptRow->shouldShowReceiptButton());
            receipt->setHasExtraTopPadding(receiptRow->hasExtraTopPadding());
            receipt->setHasExtraBottomPadding(receiptRow->hasExtraBottomPadding());
            // Without an image the thumbnail drops what an earlier row of this cell showed.
            receipt->loadReceiptImage(receiptRow->displayImageInButton() ? receiptRow->imageFilePath()
                                                                         : std::nullopt);
        }
    } else if (auto line = std::dynamic_pointer_cast<GenericSingleTextFieldViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericSingleTextFieldListItem>(item);
        line->label()->setText(row->title());
        line->setSeparatorLineVisibility(row->shouldShowSeparator());
    }
}
