#pragma once

#include <memory>
#include <string>

#include "app/lists/BaseListItem.h"

class NSDateFormatter;

// The row model of a report row, and the date formatters that the report, expense and list
// pages share.
class BaseReportListItem : public BaseListItem {
public:
    explicit BaseReportListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // "data" keys; the scripts word and format all of them.
    std::string title() const;
    std::string amount() const;
    // Shown capitalised; chooses the pill's colours.
    std::string status() const;
    std::string policyName() const;
    std::string numberOfExpenses() const;

    // Moments as the scripts exchange them: "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'", "en_US", GMT, so
    // always in UTC. Made on first use; a replacement set here serves every later reader. Main
    // thread only, like the formatter itself.
    static std::shared_ptr<NSDateFormatter> isoDateTimeFormatter();
    static void setIsoDateTimeFormatter(std::shared_ptr<NSDateFormatter> formatter);
    // Days as the scripts exchange them, "yyyy-MM-dd", and as the pages show them,
    // "MMM d, yyyy"; both "en_US" in the device's current zone. One instance each for the
    // process, made once even when two threads ask first; used on the main thread.
    static std::shared_ptr<NSDateFormatter> dayDateFormatter();
    static std::shared_ptr<NSDateFormatter> mediumDateFormatter();

private:
    Value model_;
};
