/*
 * Reads the loading row's caption from its data when asked.
 */
#include "app/lists/LoadingListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string LoadingListItem::text() const {
    return ScriptDataReader::requiredString(data(), "text");
}
