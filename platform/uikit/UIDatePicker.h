#pragma once

#include <string>

#include "platform/foundation/NSDate.h"
#include "platform/uikit/UIControl.h"

enum class UIDatePickerMode { Time, Date, DateAndTime, CountDownTimer };
// How the picker shows itself: the system's choice, turning wheels, a compact field or a
// calendar in place.
enum class UIDatePickerStyle { Automatic, Wheels, Compact, Inline };

// Size a new date picker takes, in points.
inline constexpr CGSize UIDatePickerDefaultSize{320, 216};

// The platform's wheel of dates. Setting the date from code sends nothing; the user's choice
// (selectDateAsUser, the driver's side) sends value-changed. Its label is the date it shows, as
// the driver writes dates (dateFormat).
class UIDatePicker : public UIControl {
public:
    UIDatePicker() : UIControl(CGRect(CGPointZero, UIDatePickerDefaultSize)) {}

    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
    NSDate date() const { return date_; }
    void setDate(const NSDate& date, bool animated) { date_ = date; }
    UIDatePickerStyle preferredDatePickerStyle() const { return preferredStyle_; }
    void setPreferredDatePickerStyle(UIDatePickerStyle style) { preferredStyle_ = style; }

    void selectDateAsUser(const NSDate& date) {
        date_ = date;
        sendActionsForControlEvents(UIControlEventValueChanged);
    }

    // How the driver writes and reads the date a picker shows, on the device's clock: "yyyy-MM-dd"
    // for a picker of days, "yyyy-MM-dd HH:mm" for one that shows the time too.
    static const char* dateFormat(UIDatePickerMode mode);

protected:
    std::string defaultAccessibilityLabel() const override;

private:
    UIDatePickerMode mode_ = UIDatePickerMode::DateAndTime;
    NSDate date_ = NSDate::date();
    UIDatePickerStyle preferredStyle_ = UIDatePickerStyle::Automatic;
};
