#pragma once

#include <functional>
#include <string>

#include "platform/foundation/Value.h"

class UIView;

// One property a view manager declares: its name, the kind of value it takes, how a value
// reaches the view (none: the view keeps nothing of it) and the value a null sets (none: null is
// skipped like a value of another kind).
struct RCTViewManagerProperty {
    enum class Type { Boolean, Number, String, Dictionary, Array, Color };
    std::string name;
    Type type = Type::Number;
    std::function<void(UIView& view, const Value& value)> set;
    Value defaultValue{};
};
