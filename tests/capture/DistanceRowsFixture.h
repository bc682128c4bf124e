#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/foundation/Value.h"
#include "tests/lists/RowTableFixture.h"
#include "tests/support/RowModel.h"

// A distance page's row table, with rows made as the scripts make them.
template <class Delegate>
class DistanceRowsFixture : public RowTableFixture<Delegate> {
protected:
    static Value row(const std::string& type, Value::Dictionary data) {
        return ::row(type, std::move(data), RowKeys{.controllerID = "distance"});
    }
};
