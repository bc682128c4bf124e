#include "app/expense/rows/ExpenseControllerReceiptListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> ExpenseControllerReceiptListItem::receiptFilePath() const {
    return ListItemReader::optionalString(data(), "receiptFilePath");
}

Value ExpenseControllerReceiptListItem::onReceiptSelectedCallback() const {
    return ListItemReader::function(data(), "onReceiptSelectedCallback");
}

std::string ExpenseControllerReceiptListItem::expenseType() const {
    return ListItemReader::requiredString(data(), "expenseType");
}

bool ExpenseControllerReceiptListItem::hasViolation() const {
    return ListItemReader::requiredBool(data(), "hasViolation");
}
