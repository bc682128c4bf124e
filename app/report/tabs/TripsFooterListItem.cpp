#include "app/report/tabs/TripsFooterListItem.h"

#include "app/lists/ListItemReader.h"

std::string TripsFooterListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string TripsFooterListItem::subtitle() const {
    return ListItemReader::requiredString(data(), "subtitle");
}

bool TripsFooterListItem::shouldShowFooterContent() const {
    return ListItemReader::requiredBool(data(), "shouldShowFooterContent");
}

std::int64_t TripsFooterListItem::numberOfInProgressReservations() const {
    return ListItemReader::requiredInteger(data(), "numberOfInProgressReservations");
}

std::int64_t TripsFooterListItem::numberOfUpComingReservations() const {
    return ListItemReader::requiredInteger(data(), "numberOfUpComingReservations");
}
