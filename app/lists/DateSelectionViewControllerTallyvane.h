#pragma once

#include <memory>

#include "platform/uikit/UIDatePicker.h"

class DateSelectionAction;
class DateSelectionViewController;
class NSDate;

// How the app makes its date-selection sheets.
class DateSelectionViewControllerTallyvane {
public:
    DateSelectionViewControllerTallyvane() = delete;

    // A light sheet with the two actions whose picker starts at the date in the mode: light
    // whatever the device's appearance, without blur for the sheet or its actions, turning
    // wheels. None when the sheet cannot be made.
    static std::shared_ptr<DateSelectionViewController> makeDateSelectionSheet(
        const std::shared_ptr<DateSelectionAction>& selectAction,
        const std::shared_ptr<DateSelectionAction>& cancelAction, const NSDate& date,
        UIDatePickerMode mode = UIDatePickerMode::Date);
};
