#include "app/lists/BaseListItem.h"

#include "app/lists/ListItemReader.h"

std::string BaseListItem::type() const {
    return ListItemReader::requiredString(model(), "type");
}

std::string BaseListItem::controllerID() const {
    return ListItemReader::requiredString(model(), "controllerID");
}

bool BaseListItem::isSelectable() const {
    return ListItemReader::requiredBool(model(), "isSelectable");
}

bool BaseListItem::isDeletable() const {
    return ListItemReader::requiredBool(model(), "isDeletable");
}

bool BaseListItem::isReadonly() const {
    return ListItemReader::requiredBool(model(), "isReadonly");
}

Value BaseListItem::data() const {
    return ListItemReader::requiredDictionary(model(), "data");
}
