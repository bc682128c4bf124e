/*
 * Reads the title row's keys from data() on each call. A missing title or text comes back as an
 * empty optional, while the flag is a plain bool and the callback may be null.
 */
#include "app/report/ReportContollerTitleListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::optional<std::string> ReportContollerTitleListItem::title() const {
    return ScriptDataReader::optionalString(data(), "title");
}

std::optional<std::string> ReportContollerTitleListItem::text() const {
    return ScriptDataReader::optionalString(data(), "text");
}

bool ReportContollerTitleListItem::defaultTitleEnforced() const {
    return ScriptDataReader::requiredBool(data(), "defaultTitleEnforced");
}

Value ReportContollerTitleListItem::onTextSavedCallback() const {
    return ScriptDataReader::function(data(), "onTextSavedCallback");
}
