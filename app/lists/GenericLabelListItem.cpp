#include "app/lists/GenericLabelListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericLabelListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string GenericLabelListItem::text() const {
    return ListItemReader::requiredString(data(), "text");
}
