/*
 * Answers the row's basic questions by looking up a fixed key in the dictionary that the
 * subclass's model() returns. Nothing is cached here, and data() is the nested dictionary from
 * which row models read their own fields.
 */
#include "app/lists/BaseListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string BaseListItem::type() const {
    return ScriptDataReader::requiredString(model(), "type");
}

std::string BaseListItem::controllerID() const {
    return ScriptDataReader::requiredString(model(), "controllerID");
}

bool BaseListItem::isSelectable() const {
    return ScriptDataReader::requiredBool(model(), "isSelectable");
}

bool BaseListItem::isDeletable() const {
    return ScriptDataReader::requiredBool(model(), "isDeletable");
}

bool BaseListItem::isReadonly() const {
    return ScriptDataReader::requiredBool(model(), "isReadonly");
}

Value BaseListItem::data() const {
    return ScriptDataReader::requiredDictionary(model(), "data");
}
