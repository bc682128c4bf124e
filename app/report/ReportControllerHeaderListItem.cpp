/*
 * Each getter asks the script data reader for a required string under a fixed key, so these keys
 * must stay equal to those in the data.
 */
#include "app/report/ReportControllerHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ReportControllerHeaderListItem::submitterDisplayName() const {
    return ScriptDataReader::requiredString(data(), "submitterDisplayName");
}

std::string ReportControllerHeaderListItem::submitterAvatar() const {
    return ScriptDataReader::requiredString(data(), "submitterAvatar");
}

std::string ReportControllerHeaderListItem::status() const {
    return ScriptDataReader::requiredString(data(), "status");
}
