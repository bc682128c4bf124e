#include "app/lists/MenuSectionDetailedHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string MenuSectionDetailedHeaderListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string MenuSectionDetailedHeaderListItem::description() const {
    return ListItemReader::requiredString(data(), "description");
}
