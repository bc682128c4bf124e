/*
 * Reads the picker row's fields out of its script model on each call and keeps no parsed copy.
 */
#include "app/lists/GenericPickerListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericPickerListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::vector<std::string> GenericPickerListItem::options() const {
    std::vector<std::string> options;
    const Value list = ScriptDataReader::requiredArray(data(), "options");
    // For ["A", 3, "B"] this gives "A", "", "B", so a currentIndex of 2 still points at "B".
    for (const auto& option : list.asArray()) options.push_back(option.isString() ? option.asString() : "");
    return options;
}

std::int64_t GenericPickerListItem::currentIndex() const {
    return ScriptDataReader::requiredInteger(data(), "currentIndex");
}

Value GenericPickerListItem::onItemChanged() const {
    return ScriptDataReader::function(data(), "onItemChanged");
}
