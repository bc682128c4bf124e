#pragma once

#include <memory>
#include <optional>

#include "app/elements/DAVOPickerBase.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSDateFormatter.h"

class UIDatePicker;

// The date element (type "date"): a button titled with the chosen day as yyyy-MM-dd and a
// date-only wheel in its panel. The text is always in the en_US form (Gregorian, Western digits)
// in the device's time zone, whatever the device's locale and calendar. Each turn of the wheel
// calls the click function with the new value.
//
// Main thread only.
class DAVODate : public DAVOPickerBase {
public:
    bool init() override;

    const std::optional<NSDate>& date() const { return date_; }
    const std::shared_ptr<UIDatePicker>& datePicker() const { return datePicker_; }
    // Nothing clears the title.
    void setSelectedDate(const std::optional<NSDate>& date);

    bool answers(DAVOElementOperation operation) const override;
    // yyyy-MM-dd; null without a date.
    Value getValue() override;
    // Any text is taken (one that is no yyyy-MM-dd date clears the date); anything else is not.
    bool setValue(const Value& value) override;
    // The app's regular font of that size on the title.
    void setFontSize(double size) override;

    std::shared_ptr<UIView> createPickerIn(const std::shared_ptr<UIView>& panel, int heightOffset) override;
    void updateValueFromPicker() override;
    void clearPicker() override;

private:
    void dateChanged();

    std::shared_ptr<UIDatePicker> datePicker_;
    std::optional<NSDate> date_;
    NSDateFormatter englishYMDFormatter_;
};
