#include "app/lists/GenericPickerListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericPickerListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::vector<std::string> GenericPickerListItem::options() const {
    std::vector<std::string> options;
    const Value list = ListItemReader::requiredArray(data(), "options");
    for (const auto& option : list.asArray()) options.push_back(option.isString() ? option.asString() : "");
    return options;
}

std::int64_t GenericPickerListItem::currentIndex() const {
    return ListItemReader::requiredInteger(data(), "currentIndex");
}

Value GenericPickerListItem::onItemChanged() const {
    return ListItemReader::function(data(), "onItemChanged");
}
