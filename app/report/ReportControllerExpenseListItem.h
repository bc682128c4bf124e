#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"

// One expense of the report page ("reportedExpense"), read from the row dictionary on every
// access: "shouldAnimate" at the top level, the rest from "data". Optional texts that are no
// text count as absent.
class ReportControllerExpenseListItem : public BaseListItem {
public:
    explicit ReportControllerExpenseListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    // "shouldAnimate": the row fades in while the list first loads.
    bool shouldFadeInOnFirstLoad() const override;

    std::optional<std::string> merchant() const;
    std::optional<std::string> amount() const;
    std::optional<std::string> originalAmount() const;
    std::string created() const;
    std::string expenseType() const;
    std::optional<std::string> expenseTypeIconLabel() const;
    std::optional<std::string> receiptThumbnailFilePath() const;
    // One entry per bubble (null entries stay, as no address); empty when absent or no array.
    std::vector<std::optional<std::string>> bubbleAttendeeImageURLs() const;
    // 0 when absent.
    std::int64_t extraAttendeeBubbleNumber() const;
    bool isCapturelyRunning() const;
    bool hasCapturelyFailed() const;
    bool isUploading() const;
    bool shouldShowViolation() const;
    bool shouldShowApprovedCheck() const;
    std::optional<std::string> rewardStatusText() const;
    std::optional<std::string> rewardStatusIconType() const;
    std::optional<bool> isLastExpense() const;
    bool isPendingExpense() const;

private:
    Value model_;
};
