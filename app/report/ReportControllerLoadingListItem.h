#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The report page's loading row ("report_loading"): a caption under a spinner, read from
// "data" on every access.
class ReportControllerLoadingListItem : public BaseListItem {
public:
    explicit ReportControllerLoadingListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string title() const;

private:
    Value model_;
};
