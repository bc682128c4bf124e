#include "app/report/ReportContollerTitleListItem.h"

#include "app/lists/ListItemReader.h"

std::optional<std::string> ReportContollerTitleListItem::title() const {
    return ListItemReader::optionalString(data(), "title");
}

std::optional<std::string> ReportContollerTitleListItem::text() const {
    return ListItemReader::optionalString(data(), "text");
}

bool ReportContollerTitleListItem::defaultTitleEnforced() const {
    return ListItemReader::requiredBool(data(), "defaultTitleEnforced");
}

Value ReportContollerTitleListItem::onTextSavedCallback() const {
    return ListItemReader::function(data(), "onTextSavedCallback");
}
