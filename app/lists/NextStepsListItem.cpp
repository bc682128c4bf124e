/*
 * Reads the heading and the fragments from the item's data, both as required values.
 */
#include "app/lists/NextStepsListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string NextStepsListItem::nextStepsTitle() const {
    return ScriptDataReader::requiredString(data(), "nextStepsTitle");
}

Value::Array NextStepsListItem::nextSteps() const {
    return ScriptDataReader::requiredArray(data(), "nextSteps").asArray();
}
