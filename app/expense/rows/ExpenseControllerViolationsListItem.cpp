/*
 * Reads one violation's texts and its button callback by key from the script dictionary on every
 * call; the three texts are read as required strings, the callback as a function that may be null.
 */
#include "app/expense/rows/ExpenseControllerViolationsListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ExpenseControllerViolationsListItem::violationTitle() const {
    return ScriptDataReader::requiredString(data(), "violationTitle");
}

std::string ExpenseControllerViolationsListItem::violationSubTitle() const {
    return ScriptDataReader::requiredString(data(), "violationSubTitle");
}

std::string ExpenseControllerViolationsListItem::resolvableMessage() const {
    return ScriptDataReader::requiredString(data(), "resolvableMessage");
}

Value ExpenseControllerViolationsListItem::onButtonTappedCallback() const {
    return ScriptDataReader::function(data(), "onButtonTappedCallback");
}
