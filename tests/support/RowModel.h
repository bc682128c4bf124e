#pragma once

#include <string>
#include <utility>

#include "platform/foundation/Value.h"

// A list row as the scripts write one: its type, its data and, unless left out, the keys every
// row carries (its controller, and that it is neither selectable, deletable nor read-only).
inline Value row(const std::string& type, Value::Dictionary data, bool withRowKeys = true) {
    Value::Dictionary model;
    model.set("type", type);
    if (withRowKeys) {
        model.set("controllerID", "c");
        model.set("isSelectable", false);
        model.set("isDeletable", false);
        model.set("isReadonly", false);
    }
    model.set("data", Value(std::move(data)));
    return Value(std::move(model));
}
