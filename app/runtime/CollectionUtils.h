#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// Rebuilds of nested dictionaries and arrays with their leaf values replaced. Stateless.
class CollectionUtils {
public:
    // A leaf value of a dictionary and its key; nothing removes the key.
    using Transform = std::function<std::optional<Value>(const Value& value, const std::string& key)>;
    // A leaf element of an array and its index; nothing leaves the element as it was, so the
    // array keeps its length and positions.
    using ArrayTransform = std::function<std::optional<Value>(const Value& element, std::size_t index)>;

    // Nested dictionaries are rebuilt the same way, nested arrays by mapArrayValuesRecursively,
    // every other value goes through `transform`. Keys keep their order.
    static Value::Dictionary mapValuesRecursively(const Value::Dictionary& dictionary,
                                                  const Transform& transform,
                                                  const ArrayTransform& arrayTransform);
    // Nested dictionaries go through mapValuesRecursively, nested arrays are rebuilt the same
    // way, every other element goes through `arrayTransform`.
    static Value::Array mapArrayValuesRecursively(const Value::Array& array, const Transform& transform,
                                                  const ArrayTransform& arrayTransform);
};
