#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// The date and time row ("generic.date_time_picker"). "date" and "time" are shown as the
// scripts send them; "dateTime" is the same moment in the exchange format of
// BaseReportListItem::isoDateTimeFormatter.
class GenericDateTimePickerListItem : public BaseListItem {
public:
    explicit GenericDateTimePickerListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // A script function, or null when the row has none.
    Value onDateChangedCallback() const;
    std::string dateLabel() const;
    std::string timeLabel() const;
    std::string date() const;
    std::string time() const;
    std::string dateTime() const;

private:
    Value model_;
};
