#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/foundation/Value.h"

// The account pages' check of a row's required "data" keys before the row is shown: a row the
// scripts sent without one of them, or with another type, is left out rather than shown with
// made-up values.
class RequiredRowKeys {
public:
    enum class Kind { String, Boolean };
    struct Key {
        std::string_view name;
        Kind kind;
    };

    RequiredRowKeys() = delete;

    // True when the row's "data" holds every key with its kind.
    static bool present(const Value& row, std::initializer_list<Key> keys);
};
