#include "app/lists/DropDownMenuRowListItem.h"

#include "app/lists/ListItemReader.h"

std::string DropDownMenuRowListItem::text() const {
    return ListItemReader::requiredString(model_, "text");
}

std::string DropDownMenuRowListItem::type() const {
    return ListItemReader::requiredString(model_, "type");
}

std::optional<std::string> DropDownMenuRowListItem::iconType() const {
    return ListItemReader::optionalString(model_, "iconType");
}
