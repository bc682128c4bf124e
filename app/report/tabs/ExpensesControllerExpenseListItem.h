#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"

// One expense of the expenses tab ("expense"), read from the row dictionary's "data" on every
// access; nothing is read when the row is made. Optional texts that are no text count as absent.
class ExpensesControllerExpenseListItem : public BaseListItem {
public:
    explicit ExpensesControllerExpenseListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }
    void setModel(Value model) { model_ = std::move(model); }

    virtual std::optional<std::string> receiptThumbnailFilePath() const;
    virtual std::string reportName() const;
    // One entry per bubble (entries that are no text stay, as no address); empty when absent.
    virtual std::vector<std::optional<std::string>> bubbleAttendeeImageURLs() const;
    // 0 when absent.
    virtual std::int64_t extraAttendeeBubbleNumber() const;
    virtual std::string status() const;
    virtual std::optional<std::string> merchant() const;
    virtual std::optional<std::string> amount() const;
    virtual std::string expenseType() const;
    virtual std::optional<std::string> expenseTypeDetails() const;
    virtual bool isCapturelyRunning() const;
    virtual bool hasCapturelyFailed() const;
    virtual bool isCheckingCapturely() const;
    virtual bool isUploading() const;
    virtual bool isUnsynced() const;
    virtual bool isPendingExpense() const;

private:
    Value model_;
};
