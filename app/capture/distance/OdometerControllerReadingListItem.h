#pragma once

#include <optional>
#include <string>

#include "app/lists/BaseListItem.h"

// The odometer page's reading row ("odometer.reading"): title, the reading as text, an
// optional photo path, the taller-row flag and the script functions of the photo tap and the
// reading's edits. Callbacks that are absent or no script function read as null.
class OdometerControllerReadingListItem : public BaseListItem {
public:
    explicit OdometerControllerReadingListItem(Value model) : model_(std::move(model)) {}

    const Value& model() const override { return model_; }

    // No photo when absent or not a string.
    std::optional<std::string> imageFilePath() const;
    std::string title() const;
    std::string text() const;
    Value onImageSelectedCallback() const;
    Value onFocusChangedCallback() const;
    Value onTextChangedCallback() const;
    bool hasExtraBottomMargin() const;

private:
    Value model_;
};
