#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class DateSelectionViewController;
class UIGestureRecognizer;
class UILabel;

// The date and time row (nib "GenericDateTimePickerViewCell"): a date and a time, each under
// its caption, in a middle card segment. A tap on the card opens a date-and-time sheet at
// `dateTime`; "Select" reports the picked moment in UTC to `onDateChangedCallback`. The row
// never changes its own texts: the scripts send new row data.
class GenericDateTimePickerViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> dateLabel;
        std::weak_ptr<UILabel> timeLabel;
        std::weak_ptr<UILabel> dateDisplay;
        std::weak_ptr<UILabel> timeDisplay;
    };
    std::shared_ptr<UILabel> dateLabel() const { return outlets_.dateLabel.lock(); }
    std::shared_ptr<UILabel> timeLabel() const { return outlets_.timeLabel.lock(); }
    std::shared_ptr<UILabel> dateDisplay() const { return outlets_.dateDisplay.lock(); }
    std::shared_ptr<UILabel> timeDisplay() const { return outlets_.timeDisplay.lock(); }
    const ScriptValue& onDateChangedCallback() const { return onDateChangedCallback_; }
    void setOnDateChangedCallback(ScriptValue callback) { onDateChangedCallback_ = std::move(callback); }
    // The moment the sheet opens at, in the exchange format; now when it does not parse.
    const std::string& dateTime() const { return dateTime_; }
    void setDateTime(std::string dateTime) { dateTime_ = std::move(dateTime); }

    void awakeFromNib() override;
    // Once per cell: the card's tap and the label styles.
    virtual void setUpViews();
    // The card's tap: the sheet, presented from the active page; nothing without one.
    virtual void openDatePicker(const std::shared_ptr<UIGestureRecognizer>& sender);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void dateSelected(const std::shared_ptr<DateSelectionViewController>& sheet);

    Outlets outlets_;
    ScriptValue onDateChangedCallback_;
    std::string dateTime_;
};
