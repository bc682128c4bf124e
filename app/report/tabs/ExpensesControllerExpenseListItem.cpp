/*
 * Gives typed access to an expense row by reading one fixed key of data() per method. The key
 * texts have to match those of the script side exactly, since the compiler cannot check them.
 * Whether a method uses an optional or a required reader decides if its caller can see that a
 * value is absent.
 */
#include "app/report/tabs/ExpensesControllerExpenseListItem.h"

#include "app/runtime/ScriptDataReader.h"

// The expense cell's setReceiptThumbnail takes a path of this type, and no path there leads to a
// placeholder picture.
std::optional<std::string> ExpensesControllerExpenseListItem::receiptThumbnailFilePath() const {
    return ScriptDataReader::optionalString(data(), "receiptThumbnailFilePath");
}

std::string ExpensesControllerExpenseListItem::reportName() const {
    return ScriptDataReader::requiredString(data(), "reportName");
}

// Entries without an address keep their position, so the size of the list still gives the number
// of bubbles.
std::vector<std::optional<std::string>> ExpensesControllerExpenseListItem::bubbleAttendeeImageURLs() const {
    return ScriptDataReader::optionalStrings(data(), "bubbleAttendeeImageURLs");
}

std::int64_t ExpensesControllerExpenseListItem::extraAttendeeBubbleNumber() const {
    return ScriptDataReader::requiredInteger(data(), "extraAttendeeBubbleNumber");
}

std::string ExpensesControllerExpenseListItem::status() const {
    return ScriptDataReader::requiredString(data(), "status");
}

std::optional<std::string> ExpensesControllerExpenseListItem::merchant() const {
    return ScriptDataReader::optionalString(data(), "merchant");
}

std::optional<std::string> ExpensesControllerExpenseListItem::amount() const {
    return ScriptDataReader::optionalString(data(), "amount");
}

std::string ExpensesControllerExpenseListItem::expenseType() const {
    return ScriptDataReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ExpensesControllerExpenseListItem::expenseTypeDetails() const {
    return ScriptDataReader::optionalString(data(), "expenseTypeDetails");
}

// This flag and the next two correspond to the arguments of the cell's updateScanState, in the
// same order: running, failed, checking. They are read independently, so more than one can be
// true, and the cell then decides which one shows.
bool ExpensesControllerExpenseListItem::isCapturelyRunning() const {
    return ScriptDataReader::requiredBool(data(), "isCapturelyRunning");
}

bool ExpensesControllerExpenseListItem::hasCapturelyFailed() const {
    return ScriptDataReader::requiredBool(data(), "hasCapturelyFailed");
}

bool ExpensesControllerExpenseListItem::isCheckingCapturely() const {
    return ScriptDataReader::requiredBool(data(), "isCheckingCapturely");
}

bool ExpensesControllerExpenseListItem::isUploading() const {
    return ScriptDataReader::requiredBool(data(), "isUploading");
}

bool ExpensesControllerExpenseListItem::isUnsynced() const {
    return ScriptDataReader::requiredBool(data(), "isUnsynced");
}

bool ExpensesControllerExpenseListItem::isPendingExpense() const {
    return ScriptDataReader::requiredBool(data(), "isPendingExpense");
}
