#include "app/lists/NextStepsListItem.h"

#include "app/lists/ListItemReader.h"

std::string NextStepsListItem::nextStepsTitle() const {
    return ListItemReader::requiredString(data(), "nextStepsTitle");
}

Value::Array NextStepsListItem::nextSteps() const {
    return ListItemReader::requiredArray(data(), "nextSteps").asArray();
}
