#pragma once

#include "app/lists/BaseListItem.h"

// The per diem summary row ("perdiem.summary"): the styled texts of its three pills.
class PerDiemSummaryListItem : public BaseListItem {
public:
    explicit PerDiemSummaryListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    Value::Array firstDayText() const;
    Value::Array tripText() const;
    Value::Array lastDayText() const;

private:
    Value model_;
};
