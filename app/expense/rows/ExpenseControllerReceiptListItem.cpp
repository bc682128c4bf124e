/*
 * Reads the receipt row's fields by key from its script dictionary on every call, so nothing is
 * cached here; the path is read as optional, the expense type and the violation flag as required.
 */
#include "app/expense/rows/ExpenseControllerReceiptListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> ExpenseControllerReceiptListItem::receiptFilePath() const {
    return ScriptDataReader::optionalString(data(), "receiptFilePath");
}

Value ExpenseControllerReceiptListItem::onReceiptSelectedCallback() const {
    return ScriptDataReader::function(data(), "onReceiptSelectedCallback");
}

std::string ExpenseControllerReceiptListItem::expenseType() const {
    return ScriptDataReader::requiredString(data(), "expenseType");
}

bool ExpenseControllerReceiptListItem::hasViolation() const {
    return ScriptDataReader::requiredBool(data(), "hasViolation");
}
