#include "app/lists/GenericDateTimePickerListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericDateTimePickerListItem::onDateChangedCallback() const {
    return ListItemReader::function(data(), "onDateChangedCallback");
}

std::string GenericDateTimePickerListItem::dateLabel() const {
    return ListItemReader::requiredString(data(), "dateLabel");
}

std::string GenericDateTimePickerListItem::timeLabel() const {
    return ListItemReader::requiredString(data(), "timeLabel");
}

std::string GenericDateTimePickerListItem::date() const {
    return ListItemReader::requiredString(data(), "date");
}

std::string GenericDateTimePickerListItem::time() const {
    return ListItemReader::requiredString(data(), "time");
}

std::string GenericDateTimePickerListItem::dateTime() const {
    return ListItemReader::requiredString(data(), "dateTime");
}
