/*
 * Reads the state row's heading and message by key from its script dictionary on every call, both
 * as required strings.
 */
#include "app/expense/rows/ExpenseControllerStateListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string ExpenseControllerStateListItem::title() const {
    return ScriptDataReader::requiredString(data(), "title");
}

std::string ExpenseControllerStateListItem::message() const {
    return ScriptDataReader::requiredString(data(), "message");
}
