#pragma once

#include "app/lists/BaseListItem.h"

// The report page's unread divider ("report_unread_indicator"): only the common row values.
class ReportControllerUnreadIndicatorListItem : public BaseListItem {
public:
    explicit ReportControllerUnreadIndicatorListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

private:
    Value model_;
};
