#include "app/lists/GenericSingleTextFieldListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericSingleTextFieldListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

Value GenericSingleTextFieldListItem::titleTapCallback() const {
    return ListItemReader::function(data(), "titleTapCallback");
}

bool GenericSingleTextFieldListItem::shouldShowSeparator() const {
    return ListItemReader::requiredBool(data(), "shouldShowSeparator");
}
