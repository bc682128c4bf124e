#pragma once

#include <string>

#include "platform/foundation/Value.h"

// What every row model of a list page answers. A row model keeps the whole row dictionary as
// `model` and reads every member from it on each access (ScriptDataReader's rule): the six
// top-level keys here, its own fields from "data".
class BaseListItem {
public:
    virtual ~BaseListItem() = default;

    virtual const Value& model() const = 0;

    virtual std::string type() const;
    virtual std::string controllerID() const;
    virtual bool isSelectable() const;
    virtual bool isDeletable() const;
    virtual bool isReadonly() const;
    // Rows that fade their content in while the list first loads; none by default.
    virtual bool shouldFadeInOnFirstLoad() const { return false; }
    // A dictionary; empty when the row has none.
    virtual Value data() const;
};
