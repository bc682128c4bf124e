#include "app/lists/DropDownMenuHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string DropDownMenuHeaderListItem::text() const {
    return ListItemReader::requiredString(model_, "text");
}

std::string DropDownMenuHeaderListItem::type() const {
    return ListItemReader::requiredString(model_, "type");
}
