#pragma once

#include <functional>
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

    // The rows' date sheet, presented from the active page (nothing without one): "Select",
    // titled in brandGreen, hands the sheet to `onSelect`; "Cancel", in brandRed, does nothing.
    // Either closes the sheet.
    static void showSelectOrCancelSheet(
        std::function<void(const std::shared_ptr<DateSelectionViewController>& sheet)> onSelect,
        const NSDate& date, UIDatePickerMode mode);
};
