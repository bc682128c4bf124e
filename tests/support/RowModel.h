#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/Value.h"

// The keys every list row carries beside its type and data: the controller it belongs to, and
// whether it is selectable and read-only (a test row is never deletable).
struct RowKeys {
    std::string controllerID = "c";
    bool isSelectable = false;
    bool isReadonly = false;
};

// A list row as the scripts write one: its type, its data and the keys every row carries, or
// none of them for a row that lacks them (`keys` nothing).
inline Value row(const std::string& type, Value::Dictionary data = {},
                 const std::optional<RowKeys>& keys = RowKeys{}) {
    Value::Dictionary model;
    model.set("type", type);
    if (keys) {
        model.set("controllerID", keys->controllerID);
        model.set("isSelectable", keys->isSelectable);
        model.set("isDeletable", false);
        model.set("isReadonly", keys->isReadonly);
    }
    model.set("data", Value(std::move(data)));
    return Value(std::move(model));
}
