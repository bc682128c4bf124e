#include "app/lists/GenericAmountInputFieldListItem.h"

#include "app/lists/ListItemReader.h"

Value GenericAmountInputFieldListItem::onFocusChangedCallback() const {
    return ListItemReader::function(data(), "onFocusChangedCallback");
}

Value GenericAmountInputFieldListItem::onTextChangedCallback() const {
    return ListItemReader::function(data(), "onTextChangedCallback");
}

std::string GenericAmountInputFieldListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string GenericAmountInputFieldListItem::text() const {
    return ListItemReader::requiredString(data(), "text");
}

std::optional<std::string> GenericAmountInputFieldListItem::currencySymbol() const {
    return ListItemReader::optionalString(data(), "currencySymbol");
}

bool GenericAmountInputFieldListItem::isEditable() const {
    return ListItemReader::requiredBool(data(), "isEditable");
}

std::int64_t GenericAmountInputFieldListItem::decimalPlaces() const {
    return ListItemReader::requiredInteger(data(), "decimalPlaces");
}

bool GenericAmountInputFieldListItem::allowNegativeValues() const {
    return ListItemReader::requiredBool(data(), "allowNegativeValues");
}
