/*
 * Looks up the loading row's caption, a required text, in its data.
 */
#include "app/report/ReportControllerLoadingListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ReportControllerLoadingListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}
