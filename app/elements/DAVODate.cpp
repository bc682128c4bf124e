/*
 * Keeps one optional day and shows it as the button's title, with a date wheel that lives from
 * createPickerIn to clearPicker. Initialisation, the scripts and the wheel all change the day
 * through setSelectedDate, so the title and date_ stay equal. Of these, only a turn of the wheel
 * calls the script function.
 */
#include "app/elements/DAVODate.h"

#include "app/elements/ElementStyle.h"
#include "app/elements/StyledButton.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewController.h"

TALLYVANE_REGISTER_CLASS(DAVODate);

bool DAVODate::init() {
    if (!DAVOPickerBase::init()) return false;
    // The formatter must be ready before the first setSelectedDate below, which already uses it
    // for the title.
    englishYMDFormatter_.setDateFormat("yyyy-MM-dd");
    englishYMDFormatter_.setLocale(NSLocale("en_US"));
    setSelectedDate(NSDate::date());
    return true;
}

void DAVODate::setSelectedDate(const std::optional<NSDate>& date) {
    date_ = date;
    if (auto target = button())
        target->setTitle(date ? englishYMDFormatter_.stringFromDate(*date) : std::string(),
                         UIControlStateNormal);
}

bool DAVODate::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::GetValue:
        case DAVOElementOperation::SetValue:
        case DAVOElementOperation::SetFontSize:
            return true;
        default:
            return DAVOPickerBase::answers(operation);
    }
}

Value DAVODate::getValue() {
    return date_ ? Value(englishYMDFormatter_.stringFromDate(*date_)) : Value();
}

bool DAVODate::setValue(const Value& value) {
    if (!value.isString()) return false;
    // True means the text was taken, not that it parsed: "tomorrow" empties the date and getValue
    // then gives null.
    setSelectedDate(englishYMDFormatter_.dateFromString(value.asString()));
    return true;
}

void DAVODate::setFontSize(double size) {
    if (auto target = button())
        target->titleLabel()->setFont(ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, size));
}

std::shared_ptr<UIView> DAVODate::createPickerIn(const std::shared_ptr<UIView>& panel, int heightOffset) {
    // Ends text editing on the page, so that an open keyboard does not stay up with the wheel.
    if (auto active = PageControllerLookup::active()) active->view()->endEditing(true);
    auto picker = std::make_shared<UIDatePicker>();
    picker->setDatePickerMode(UIDatePickerMode::Date);
    // The element owns the wheel, so a strong capture in the wheel's handler would keep both alive
    // for good.
    std::weak_ptr<DAVOElement> weak = shared_from_this();
    picker->addTarget(
        weak,
        [weak] {
            if (auto self = std::dynamic_pointer_cast<DAVODate>(weak.lock())) self->dateChanged();
        },
        UIControlEventValueChanged);
    // Without a date the wheel starts at the present day, but date_ stays empty until the wheel's
    // value is read back.
    picker->setDate(date_.value_or(NSDate::date()), false);
    CGRect own = picker->frame();
    picker->setFrame(CGRect(0, heightOffset, own.width(), own.height()));
    panel->addSubview(picker);
    datePicker_ = picker;
    return picker;
}

void DAVODate::updateValueFromPicker() {
    if (datePicker_) setSelectedDate(datePicker_->date());
}

void DAVODate::clearPicker() {
    // The wheel's day must be read before this; afterwards updateValueFromPicker has nothing to
    // read and changes nothing.
    if (datePicker_) datePicker_->removeFromSuperview();
    datePicker_.reset();
}

void DAVODate::dateChanged() {
    // Stored first, so that getValue hands the script the new day.
    updateValueFromPicker();
    if (!VAVIVE::jsValueIsNull(jsOnClickFunction())) VAVIVE::callFunction(jsOnClickFunction(), {getValue()});
}
