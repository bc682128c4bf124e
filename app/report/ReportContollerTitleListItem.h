#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The report's editable name ("report_title"), read from "data" on every access.
// "Contoller" is spelt so on purpose: it is the type's established name (its cell's is not).
class ReportContollerTitleListItem : public BaseListItem {
public:
    explicit ReportContollerTitleListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // The caption; no text when absent.
    std::optional<std::string> title() const;
    // The report's current name; an empty text view when absent.
    std::optional<std::string> text() const;
    // Whether the note on the generated title shows.
    bool defaultTitleEnforced() const;
    // A script function, or null.
    Value onTextSavedCallback() const;

private:
    Value model_;
};
