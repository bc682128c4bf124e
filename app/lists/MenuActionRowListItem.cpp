#include "app/lists/MenuActionRowListItem.h"

#include "app/lists/ListItemReader.h"

std::string MenuActionRowListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string MenuActionRowListItem::iconName() const {
    return ListItemReader::requiredString(data(), "iconName");
}
