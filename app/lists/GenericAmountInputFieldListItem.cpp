/*
 * Reads the amount row's settings from data(), not from the top level of the model, and does so
 * anew on each call. Nothing is cached, so a caller that needs a value more than once may keep its
 * own copy.
 */
#include "app/lists/GenericAmountInputFieldListItem.h"

#include "app/runtime/ScriptDataReader.h"

Value GenericAmountInputFieldListItem::onFocusChangedCallback() const {
    return ScriptDataReader::function(data(), "onFocusChangedCallback");
}

Value GenericAmountInputFieldListItem::onTextChangedCallback() const {
    return ScriptDataReader::function(data(), "onTextChangedCallback");
}

std::string GenericAmountInputFieldListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string GenericAmountInputFieldListItem::text() const {
    return ScriptDataReader::requiredString(data(), "text");
}

// Optional, unlike the title and the text: a row without a symbol is a valid row.
std::optional<std::string> GenericAmountInputFieldListItem::currencySymbol() const {
    return ScriptDataReader::optionalString(data(), "currencySymbol");
}

bool GenericAmountInputFieldListItem::isEditable() const {
    return ScriptDataReader::requiredBool(data(), "isEditable");
}

// No range is applied here; the number goes on as the reader gives it.
std::int64_t GenericAmountInputFieldListItem::decimalPlaces() const {
    return ScriptDataReader::requiredInteger(data(), "decimalPlaces");
}

bool GenericAmountInputFieldListItem::allowNegativeValues() const {
    return ScriptDataReader::requiredBool(data(), "allowNegativeValues");
}
