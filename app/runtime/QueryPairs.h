#pragma once

#include <vector>

#include "app/runtime/URLQueryStringPair.h"
#include "platform/foundation/Value.h"

// Flattens a nested dictionary into form fields: a → (c → 1, b → [true, x]) gives
// a[b][0] = "true", a[b][1] = x, a[c] = 1.
class QueryPairs {
public:
    static Value pairs(const Value& dictionary);
    static Value URLEncodedPairs(const Value& dictionary);
    // A dictionary from field text to value text; a later field of the same text wins.
    static Value pairsWithURLEncodeMode(const Value& dictionary, bool encode);
    // The flattened pairs in order.
    static std::vector<URLQueryStringPair> flatten(const Value& dictionary);
};
