#include "app/lists/LoadingListItem.h"

#include "app/lists/ListItemReader.h"

std::string LoadingListItem::text() const {
    return ListItemReader::requiredString(data(), "text");
}
