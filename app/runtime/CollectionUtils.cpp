/*
 * Rebuilds nested dictionaries and arrays with each leaf passed through a transform, leaving the
 * input unchanged. The two methods call each other, so containers may nest in either order, and
 * containers themselves are not handed to a transform. A leaf without a result is dropped from a
 * dictionary but kept as it was in an array.
 */
#include "app/runtime/CollectionUtils.h"

#include <utility>
#include <vector>

Value::Dictionary CollectionUtils::mapValuesRecursively(const Value::Dictionary& dictionary,
                                                        const Transform& transform,
                                                        const ArrayTransform& arrayTransform) {
    // Rebuilt in place on a copy: keys are already unique, so no entry needs a lookup.
    Value::Dictionary result = dictionary;
    // Collected and erased after the loop, because erasing an entry during the loop would upset
    // the iteration.
    std::vector<std::string> removed;
    for (auto& [key, value] : result) {
        if (value.isDictionary()) {
            // A nested dictionary stays even when all its entries are dropped: {"a":{"b":1}} can
            // become {"a":{}}.
            value = mapValuesRecursively(std::as_const(value).asDictionary(), transform, arrayTransform);
        } else if (value.isArray()) {
            value = mapArrayValuesRecursively(std::as_const(value).asArray(), transform, arrayTransform);
        } else if (std::optional<Value> mapped = transform(value, key)) {
            value = std::move(*mapped);
        } else {
            removed.push_back(key);
        }
    }
    for (const std::string& key : removed) result.erase(key);
    return result;
}

Value::Array CollectionUtils::mapArrayValuesRecursively(const Value::Array& array, const Transform& transform,
                                                        const ArrayTransform& arrayTransform) {
    Value::Array result;
    result.reserve(array.size());
    for (std::size_t index = 0; index < array.size(); ++index) {
        const Value& element = array[index];
        if (element.isDictionary()) {
            result.emplace_back(mapValuesRecursively(element.asDictionary(), transform, arrayTransform));
        } else if (element.isArray()) {
            result.emplace_back(mapArrayValuesRecursively(element.asArray(), transform, arrayTransform));
        } else {
            // Falling back to the element keeps the array's length and positions. The index counts
            // within this array alone, not across the nesting.
            result.push_back(arrayTransform(element, index).value_or(element));
        }
    }
    return result;
}
