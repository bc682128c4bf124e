#include "app/report/tabs/ReservationListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> ReservationListItem::title() const {
    return ListItemReader::optionalString(data(), "title");
}

std::optional<std::string> ReservationListItem::details() const {
    return ListItemReader::optionalString(data(), "details");
}

std::optional<std::string> ReservationListItem::time() const {
    return ListItemReader::optionalString(data(), "time");
}

std::string ReservationListItem::date() const {
    return ListItemReader::requiredString(data(), "date");
}

std::string ReservationListItem::status() const {
    return ListItemReader::requiredString(data(), "status");
}

std::optional<std::string> ReservationListItem::reservationType() const {
    return ListItemReader::optionalString(data(), "reservationType");
}
