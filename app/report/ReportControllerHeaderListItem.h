#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The header row of the report page ("report_header"): the report's status, its submitter's
// name and avatar, read from "data" on every access.
class ReportControllerHeaderListItem : public BaseListItem {
public:
    explicit ReportControllerHeaderListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string submitterDisplayName() const;
    // A file path in the app's data or a remote URL.
    std::string submitterAvatar() const;
    // The status word in any letter case.
    std::string status() const;

private:
    Value model_;
};
