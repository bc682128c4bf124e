#include "app/lists/MenuSubIconRowListItem.h"

#include "app/lists/ListItemReader.h"

std::string MenuSubIconRowListItem::secondaryIconName() const {
    return ListItemReader::requiredString(data(), "secondaryIconName");
}
