#pragma once

#include <string>

#include "platform/foundation/Value.h"

// A row dictionary of the expense page: the type, the top-level keys every row has and `data`.
inline Value row(const std::string& type, Value::Dictionary data = {}, bool readonly = false) {
    return Value(Value::Dictionary{{"type", type},
                                   {"controllerID", "c"},
                                   {"isSelectable", false},
                                   {"isDeletable", false},
                                   {"isReadonly", readonly},
                                   {"data", Value(std::move(data))}});
}
