#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "tests/lists/RowTableFixture.h"

// A distance page's row table, with rows made as the scripts make them.
template <class Delegate>
class DistanceRowsFixture : public RowTableFixture<Delegate> {
protected:
    static Value row(const std::string& type, Value::Dictionary data) {
        return Value(Value::Dictionary{{"type", type},
                                       {"controllerID", "distance"},
                                       {"isSelectable", false},
                                       {"isDeletable", false},
                                       {"isReadonly", false},
                                       {"data", Value(std::move(data))}});
    }
};
