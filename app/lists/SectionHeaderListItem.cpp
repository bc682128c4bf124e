/*
 * Reads the caption as a required string and the margin flag as an optional Boolean from the
 * item's data.
 */
#include "app/lists/SectionHeaderListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string SectionHeaderListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::optional<bool> SectionHeaderListItem::hasExtraTopMargin() const {
    return ScriptDataReader::optionalBool(data(), "hasExtraTopMargin");
}
