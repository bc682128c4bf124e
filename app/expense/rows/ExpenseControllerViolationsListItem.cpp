#include "app/expense/rows/ExpenseControllerViolationsListItem.h"

#include "app/lists/ListItemReader.h"

std::string ExpenseControllerViolationsListItem::violationTitle() const {
    return ListItemReader::requiredString(data(), "violationTitle");
}

std::string ExpenseControllerViolationsListItem::violationSubTitle() const {
    return ListItemReader::requiredString(data(), "violationSubTitle");
}

std::string ExpenseControllerViolationsListItem::resolvableMessage() const {
    return ListItemReader::requiredString(data(), "resolvableMessage");
}

Value ExpenseControllerViolationsListItem::onButtonTappedCallback() const {
    return ListItemReader::function(data(), "onButtonTappedCallback");
}
