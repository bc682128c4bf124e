#pragma once

#include <string>

#include "app/lists/BaseListItem.h"

// A heading over a paragraph of styled text fragments: the expense page's next-steps and
// non-field violation rows, and the report page's next-steps and field violation rows.
class NextStepsListItem : public BaseListItem {
public:
    explicit NextStepsListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    std::string nextStepsTitle() const;
    // The fragments in reading order ("text", optional "type").
    Value::Array nextSteps() const;

private:
    Value model_;
};
