#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The totals row of the report page ("report_total"): the report total and up to six further
// lines, each present only when the scripts give its amount as text. Read from "data" on every
// access; an optional amount that is no text counts as absent.
class ReportControllerTotalListItem : public BaseListItem {
public:
    explicit ReportControllerTotalListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string total() const;
    bool isReportTotalAccurate() const;
    std::optional<std::string> subtotal() const;
    std::optional<std::string> discount() const;
    std::optional<std::string> reimbursableTotal() const;
    std::optional<std::string> billableTotal() const;
    std::optional<std::string> taxName() const;
    std::optional<std::string> taxTotal() const;
    std::optional<std::string> rewardTotal() const;

private:
    Value model_;
};
