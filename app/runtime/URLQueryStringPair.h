#pragma once

#include <string>

#include "platform/foundation/Value.h"

// One flattened request parameter: the bracketed key path and a leaf value.
struct URLQueryStringPair {
    URLQueryStringPair(Value field, Value value) : field(std::move(field)), value(std::move(value)) {}

    Value field;
    Value value;
};
