#include "app/lists/DropDownMenuSeparatorListItem.h"

#include "app/lists/ListItemReader.h"

std::string DropDownMenuSeparatorListItem::type() const {
    return ListItemReader::requiredString(model_, "type");
}
