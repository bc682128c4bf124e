#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The row model of the report's history: an action entry ("report_history") or a chat comment
// ("report_history_comment"). Everything is read from "data" on each access.
class ReportControllerHistoryListItem : public BaseListItem {
public:
    explicit ReportControllerHistoryListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // Empty when missing or not text.
    std::string shortCreated() const;
    std::string createdFormatted() const;
    // Arrays of fragment dictionaries; nothing when missing or not an array.
    std::optional<Value::Array> message() const;
    std::optional<Value::Array> person() const;
    std::string avatar() const;
    // False when missing or not a Boolean.
    bool isGrouped() const;
    bool isChat() const;
    std::string actionName() const;
    bool automatic() const;
    std::string created() const;
    bool isFirstItem() const;

private:
    Value model_;
};
