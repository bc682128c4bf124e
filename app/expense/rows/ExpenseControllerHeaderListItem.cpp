#include "app/expense/rows/ExpenseControllerHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> ExpenseControllerHeaderListItem::avatarFilePath() const {
    return ListItemReader::optionalString(data(), "avatarFilePath");
}

std::string ExpenseControllerHeaderListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string ExpenseControllerHeaderListItem::expenseType() const {
    return ListItemReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ExpenseControllerHeaderListItem::expenseTypeDetails() const {
    return ListItemReader::optionalString(data(), "expenseTypeDetails");
}

std::string ExpenseControllerHeaderListItem::status() const {
    return ListItemReader::optionalString(data(), "status").value_or("Unreported");
}

bool ExpenseControllerHeaderListItem::isPendingExpense() const {
    return ListItemReader::optionalBool(data(), "isPendingExpense").value_or(false);
}

Value ExpenseControllerHeaderListItem::onStatusTappedCallback() const {
    return ListItemReader::function(data(), "onStatusTappedCallback");
}
