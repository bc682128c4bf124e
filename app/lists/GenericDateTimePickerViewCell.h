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
    std::shared_ptr<UILabel> dateLabel() const { return dateLabel_.lock(); }
    void setDateLabel(const std::shared_ptr<UILabel>& outlet) { dateLabel_ = outlet; }
    std::shared_ptr<UILabel> timeLabel() const { return timeLabel_.lock(); }
    void setTimeLabel(const std::shared_ptr<UILabel>& outlet) { timeLabel_ = outlet; }
    std::shared_ptr<UILabel> dateDisplay() const { return dateDisplay_.lock(); }
    void setDateDisplay(const std::shared_ptr<UILabel>& outlet) { dateDisplay_ = outlet; }
    std::shared_ptr<UILabel> timeDisplay() const { return timeDisplay_.lock(); }
    void setTimeDisplay(const std::shared_ptr<UILabel>& outlet) { timeDisplay_ = outlet; }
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

    std::weak_ptr<UILabel> dateLabel_;
    std::weak_ptr<UILabel> timeLabel_;
    std::weak_ptr<UILabel> dateDisplay_;
    std::weak_ptr<UILabel> timeDisplay_;
    ScriptValue onDateChangedCallback_;
    std::string dateTime_;
};
