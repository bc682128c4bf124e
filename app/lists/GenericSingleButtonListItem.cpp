#include "app/lists/GenericSingleButtonListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericSingleButtonListItem::buttonLabel() const {
    return ListItemReader::requiredString(data(), "buttonLabel");
}

Value GenericSingleButtonListItem::onButtonPressedCallback() const {
    return ListItemReader::function(data(), "onButtonPressedCallback");
}
