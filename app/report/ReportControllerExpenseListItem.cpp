/*
 * Gives typed access to one expense row and looks the key up again on each call. The optional
 * readers keep an absent key apart from a present one, and the expense cell's setters use that
 * difference to choose between a value and a fallback. The results match the parameter types of
 * those setters, such as setScanState, setAttendees and setReceiptThumbnail.
 */
#include "app/report/ReportControllerExpenseListItem.h"

#include "app/runtime/ScriptDataReader.h"

bool ReportControllerExpenseListItem::shouldFadeInOnFirstLoad() const {
    return ScriptDataReader::requiredBool(model_, "shouldAnimate");
}

std::optional<std::string> ReportControllerExpenseListItem::merchant() const {
    return ScriptDataReader::optionalString(data(), "merchant");
}

std::optional<std::string> ReportControllerExpenseListItem::amount() const {
    return ScriptDataReader::optionalString(data(), "amount");
}

std::optional<std::string> ReportControllerExpenseListItem::originalAmount() const {
    return ScriptDataReader::optionalString(data(), "originalAmount");
}

std::string ReportControllerExpenseListItem::created() const {
    return ScriptDataReader::requiredString(data(), "created");
}

std::string ReportControllerExpenseListItem::expenseType() const {
    return ScriptDataReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ReportControllerExpenseListItem::expenseTypeIconLabel() const {
    return ScriptDataReader::optionalString(data(), "expenseTypeIconLabel");
}

// Given no path, the cell's setReceiptThumbnail starts no download and picks a picture by expense
// type instead.
std::optional<std::string> ReportControllerExpenseListItem::receiptThumbnailFilePath() const {
    return ScriptDataReader::optionalString(data(), "receiptThumbnailFilePath");
}

std::vector<std::optional<std::string>> ReportControllerExpenseListItem::bubbleAttendeeImageURLs() const {
    return ScriptDataReader::optionalStrings(data(), "bubbleAttendeeImageURLs");
}

std::int64_t ReportControllerExpenseListItem::extraAttendeeBubbleNumber() const {
    return ScriptDataReader::requiredInteger(data(), "extraAttendeeBubbleNumber");
}

// The running, failed and uploading flags are read independently, so more than one may be true;
// the cell's setScanState ranks them in that order.
bool ReportControllerExpenseListItem::isCapturelyRunning() const {
    return ScriptDataReader::requiredBool(data(), "isCapturelyRunning");
}

bool ReportControllerExpenseListItem::hasCapturelyFailed() const {
    return ScriptDataReader::requiredBool(data(), "hasCapturelyFailed");
}

bool ReportControllerExpenseListItem::isUploading() const {
    return ScriptDataReader::requiredBool(data(), "isUploading");
}

bool ReportControllerExpenseListItem::shouldShowViolation() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowViolation");
}

bool ReportControllerExpenseListItem::shouldShowApprovedCheck() const {
    return ScriptDataReader::requiredBool(data(), "shouldShowApprovedCheck");
}

// Without this text the cell's setRewardStatus hides the whole reward line, whatever the icon type
// is.
std::optional<std::string> ReportControllerExpenseListItem::rewardStatusText() const {
    return ScriptDataReader::optionalString(data(), "rewardStatusText");
}

std::optional<std::string> ReportControllerExpenseListItem::rewardStatusIconType() const {
    return ScriptDataReader::optionalString(data(), "rewardStatusIconType");
}

// Three outcomes are possible, so a caller has to decide what an absent key means before using the
// value as a bool.
std::optional<bool> ReportControllerExpenseListItem::isLastExpense() const {
    return ScriptDataReader::optionalBool(data(), "isLastExpense");
}

bool ReportControllerExpenseListItem::isPendingExpense() const {
    return ScriptDataReader::requiredBool(data(), "isPendingExpense");
}
