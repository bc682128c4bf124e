#include "app/report/ReportControllerExpenseListItem.h"

#include "app/lists/ListItemReader.h"

bool ReportControllerExpenseListItem::shouldFadeInOnFirstLoad() const {
    return ListItemReader::requiredBool(model_, "shouldAnimate");
}

std::optional<std::string> ReportControllerExpenseListItem::merchant() const {
    return ListItemReader::optionalString(data(), "merchant");
}

std::optional<std::string> ReportControllerExpenseListItem::amount() const {
    return ListItemReader::optionalString(data(), "amount");
}

std::optional<std::string> ReportControllerExpenseListItem::originalAmount() const {
    return ListItemReader::optionalString(data(), "originalAmount");
}

std::string ReportControllerExpenseListItem::created() const {
    return ListItemReader::requiredString(data(), "created");
}

std::string ReportControllerExpenseListItem::expenseType() const {
    return ListItemReader::requiredString(data(), "expenseType");
}

std::optional<std::string> ReportControllerExpenseListItem::expenseTypeIconLabel() const {
    return ListItemReader::optionalString(data(), "expenseTypeIconLabel");
}

std::optional<std::string> ReportControllerExpenseListItem::receiptThumbnailFilePath() const {
    return ListItemReader::optionalString(data(), "receiptThumbnailFilePath");
}

std::vector<std::optional<std::string>> ReportControllerExpenseListItem::bubbleAttendeeImageURLs() const {
    return ListItemReader::optionalStrings(data(), "bubbleAttendeeImageURLs");
}

std::int64_t ReportControllerExpenseListItem::extraAttendeeBubbleNumber() const {
    return ListItemReader::requiredInteger(data(), "extraAttendeeBubbleNumber");
}

bool ReportControllerExpenseListItem::isCapturelyRunning() const {
    return ListItemReader::requiredBool(data(), "isCapturelyRunning");
}

bool ReportControllerExpenseListItem::hasCapturelyFailed() const {
    return ListItemReader::requiredBool(data(), "hasCapturelyFailed");
}

bool ReportControllerExpenseListItem::isUploading() const {
    return ListItemReader::requiredBool(data(), "isUploading");
}

bool ReportControllerExpenseListItem::shouldShowViolation() const {
    return ListItemReader::requiredBool(data(), "shouldShowViolation");
}

bool ReportControllerExpenseListItem::shouldShowApprovedCheck() const {
    return ListItemReader::requiredBool(data(), "shouldShowApprovedCheck");
}

std::optional<std::string> ReportControllerExpenseListItem::rewardStatusText() const {
    return ListItemReader::optionalString(data(), "rewardStatusText");
}

std::optional<std::string> ReportControllerExpenseListItem::rewardStatusIconType() const {
    return ListItemReader::optionalString(data(), "rewardStatusIconType");
}

std::optional<bool> ReportControllerExpenseListItem::isLastExpense() const {
    return ListItemReader::optionalBool(data(), "isLastExpense");
}

bool ReportControllerExpenseListItem::isPendingExpense() const {
    return ListItemReader::requiredBool(data(), "isPendingExpense");
}
