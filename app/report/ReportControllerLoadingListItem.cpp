#include "app/report/ReportControllerLoadingListItem.h"

#include "app/lists/ListItemReader.h"

std::string ReportControllerLoadingListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}
