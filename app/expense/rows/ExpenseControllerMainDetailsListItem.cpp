/*
 * Turns the script-side dictionary of a row into typed C++ values. Each getter hands data() and
 * one key to ScriptDataReader, and the reader method it picks states what the row must supply: a
 * required string, a required flag, an optional string or a function. Keys are spelled exactly
 * like their getters, so renaming a getter here must leave its key alone unless the scripts change
 * too.
 */
#include "app/expense/rows/ExpenseControllerMainDetailsListItem.h"

#include "app/runtime/ScriptDataReader.h"

using Reader = ScriptDataReader;

std::string ExpenseControllerMainDetailsListItem::dateTitle() const {
    return Reader::requiredString(data(), "dateTitle");
}

std::string ExpenseControllerMainDetailsListItem::date() const {
    return Reader::requiredString(data(), "date");
}

Value ExpenseControllerMainDetailsListItem::onDateChangedCallback() const {
    return Reader::function(data(), "onDateChangedCallback");
}

bool ExpenseControllerMainDetailsListItem::hasDateViolation() const {
    return Reader::requiredBool(data(), "hasDateViolation");
}

// The one value here that may be absent: nullopt means the row came without a message, so callers
// have to handle that case.
std::optional<std::string> ExpenseControllerMainDetailsListItem::dateViolationMessage() const {
    return Reader::optionalString(data(), "dateViolationMessage");
}

// The key has a capital O in "ReadOnly", while the currency and amount keys end in "Readonly".
// Keys are matched as text, so the spelling has to stay different.
bool ExpenseControllerMainDetailsListItem::isDateReadOnly() const {
    return Reader::requiredBool(data(), "isDateReadOnly");
}

std::string ExpenseControllerMainDetailsListItem::currencyTitle() const {
    return Reader::requiredString(data(), "currencyTitle");
}

std::string ExpenseControllerMainDetailsListItem::currency() const {
    return Reader::requiredString(data(), "currency");
}

Value ExpenseControllerMainDetailsListItem::onCurrencySelectedCallback() const {
    return Reader::function(data(), "onCurrencySelectedCallback");
}

bool ExpenseControllerMainDetailsListItem::isCurrencyVisible() const {
    return Reader::requiredBool(data(), "isCurrencyVisible");
}

bool ExpenseControllerMainDetailsListItem::isCurrencyReadonly() const {
    return Reader::requiredBool(data(), "isCurrencyReadonly");
}

std::string ExpenseControllerMainDetailsListItem::amountTitle() const {
    return Reader::requiredString(data(), "amountTitle");
}

std::string ExpenseControllerMainDetailsListItem::amount() const {
    return Reader::requiredString(data(), "amount");
}

std::string ExpenseControllerMainDetailsListItem::amountCurrencyLabel() const {
    return Reader::requiredString(data(), "amountCurrencyLabel");
}

Value ExpenseControllerMainDetailsListItem::onAmountChangedCallback() const {
    return Reader::function(data(), "onAmountChangedCallback");
}

Value ExpenseControllerMainDetailsListItem::onAmountFocusChangedCallback() const {
    return Reader::function(data(), "onAmountFocusChangedCallback");
}

bool ExpenseControllerMainDetailsListItem::isAmountReadonly() const {
    return Reader::requiredBool(data(), "isAmountReadonly");
}

bool ExpenseControllerMainDetailsListItem::isAmountEditable() const {
    return Reader::requiredBool(data(), "isAmountEditable");
}

bool ExpenseControllerMainDetailsListItem::hasAmountViolation() const {
    return Reader::requiredBool(data(), "hasAmountViolation");
}

// Read as a required string, unlike the optional date message, so check hasAmountViolation()
// before calling this.
std::string ExpenseControllerMainDetailsListItem::amountViolationMessage() const {
    return Reader::requiredString(data(), "amountViolationMessage");
}

bool ExpenseControllerMainDetailsListItem::hasDuplicateExpenseViolation() const {
    return Reader::requiredBool(data(), "hasDuplicateExpenseViolation");
}
