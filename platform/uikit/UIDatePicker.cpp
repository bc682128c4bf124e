/*
 * Chooses the picker's date pattern by mode and writes its date in that pattern as the
 * accessibility label.
 */
#include "platform/uikit/UIDatePicker.h"

#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"

const char* UIDatePicker::dateFormat(UIDatePickerMode mode) {
    return mode == UIDatePickerMode::Date ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm";
}

std::string UIDatePicker::defaultAccessibilityLabel() const {
    NSDateFormatter formatter;
    // A fixed locale keeps the user's regional settings from altering the pattern's output.
    formatter.setLocale(NSLocale("en_US_POSIX"));
    formatter.setDateFormat(dateFormat(mode_));
    return formatter.stringFromDate(date_);
}
