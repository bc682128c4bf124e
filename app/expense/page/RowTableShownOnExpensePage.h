#pragma once

#include <string>

// A row table of a library above this one that the expense page shows under one page name (the
// GPS distance page's table); the expense page serves it under that name only.
class RowTableShownOnExpensePage {
public:
    virtual ~RowTableShownOnExpensePage() = default;

    virtual std::string expensePageName() const = 0;
};
