#include "app/expense/rows/ExpenseControllerStateListItem.h"

#include "app/lists/ListItemReader.h"

std::string ExpenseControllerStateListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::string ExpenseControllerStateListItem::message() const {
    return ListItemReader::requiredString(data(), "message");
}
