#include "app/lists/GenericPlaceholderListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericPlaceholderListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string GenericPlaceholderListItem::subtitle() const {
    return ListItemReader::requiredString(data(), "subtitle");
}

std::optional<std::string> GenericPlaceholderListItem::buttonLabelText() const {
    return ListItemReader::optionalString(data(), "buttonLabelText");
}

Value GenericPlaceholderListItem::onButtonTapCallback() const {
    return ListItemReader::function(data(), "onButtonTapCallback");
}
