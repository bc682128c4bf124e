#include "app/report/tabs/ExpensesControllerExpenseListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> ExpensesControllerExpenseListItem::receiptThumbnailFilePath() const {
    return ListItemReader::optionalString(data(), "receiptThumbnailFilePath");
}

std::string ExpensesControllerExpenseListItem::reportName() const {
    return ListItemReader::requiredString(data(), "reportName");
}

std::vector<std::optional<std::string>> ExpensesControllerExpenseListItem::bubbleAttendeeImageURLs() const {
    return ListItemReader::optionalStrings(data(), "bubbleAttendeeImageURLs");
}

std::int64_t ExpensesControllerExpenseListItem::extraAttendeeBubbleNumber() const {
    return ListItemReader::requiredInteger(data(), "extraAttendeeBubbleNumber");
}

std::string ExpensesControllerExpenseListItem::status() const {
    return ListItemReader::requiredString(data(), "status");
}

std::optional<std::string> ExpensesControllerExpenseListItem::merchant() const {
    return ListItemReader::optionalString(data(), "merchant");
}

std::optional<std::string> ExpensesControllerExpenseListItem::amount() const {
    return ListItemReader::optionalString(data(), "amount");
}

std::string ExpensesControllerExpenseListItem::expenseType() const {
    return ListItemReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ExpensesControllerExpenseListItem::expenseTypeDetails() const {
    return ListItemReader::optionalString(data(), "expenseTypeDetails");
}

bool ExpensesControllerExpenseListItem::isCapturelyRunning() const {
    return ListItemReader::requiredBool(data(), "isCapturelyRunning");
}

bool ExpensesControllerExpenseListItem::hasCapturelyFailed() const {
    return ListItemReader::requiredBool(data(), "hasCapturelyFailed");
}

bool ExpensesControllerExpenseListItem::isCheckingCapturely() const {
    return ListItemReader::requiredBool(data(), "isCheckingCapturely");
}

bool ExpensesControllerExpenseListItem::isUploading() const {
    return ListItemReader::requiredBool(data(), "isUploading");
}

bool ExpensesControllerExpenseListItem::isUnsynced() const {
    return ListItemReader::requiredBool(data(), "isUnsynced");
}

bool ExpensesControllerExpenseListItem::isPendingExpense() const {
    return ListItemReader::requiredBool(data(), "isPendingExpense");
}
