#include "app/report/ReportControllerHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string ReportControllerHeaderListItem::submitterDisplayName() const {
    return ListItemReader::requiredString(data(), "submitterDisplayName");
}

std::string ReportControllerHeaderListItem::submitterAvatar() const {
    return ListItemReader::requiredString(data(), "submitterAvatar");
}

std::string ReportControllerHeaderListItem::status() const {
    return ListItemReader::requiredString(data(), "status");
}
