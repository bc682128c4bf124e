/*
 * Reads the header row's values from its model on each call and supplies the defaults for optional
 * ones. A row without a status counts as "Unreported" and one without the pending flag as not
 * pending, so the cell gets a definite value for both. The avatar path and the type details stay
 * optional, and the caller has to deal with their absence.
 */
#include "app/expense/rows/ExpenseControllerHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> ExpenseControllerHeaderListItem::avatarFilePath() const {
    return ScriptDataReader::optionalString(data(), "avatarFilePath");
}

std::string ExpenseControllerHeaderListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string ExpenseControllerHeaderListItem::expenseType() const {
    return ScriptDataReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ExpenseControllerHeaderListItem::expenseTypeDetails() const {
    return ScriptDataReader::optionalString(data(), "expenseTypeDetails");
}

std::string ExpenseControllerHeaderListItem::status() const {
    return ScriptDataReader::optionalString(data(), "status").value_or("Unreported");
}

bool ExpenseControllerHeaderListItem::isPendingExpense() const {
    return ScriptDataReader::optionalBool(data(), "isPendingExpense").value_or(false);
}

Value ExpenseControllerHeaderListItem::onStatusTappedCallback() const {
    return ScriptDataReader::function(data(), "onStatusTappedCallback");
}
