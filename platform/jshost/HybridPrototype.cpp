/*
 * Fills the method table in registration order; a linear search by name lets the first entry win,
 * so a repeat changes neither its body nor its parameter count.
 */
#include "platform/jshost/HybridPrototype.h"

#include <algorithm>
#include <stdexcept>

void HybridPrototype::registerHybridMethod(const std::string& name, unsigned parameterCount, Body body) {
    bool present =
        std::any_of(methods_.begin(), methods_.end(), [&](const Method& m) { return m.name == name; });
    if (!present) methods_.push_back(Method{name, parameterCount, std::move(body)});
}

void HybridPrototype::throwWrongKind(const std::string& name) {
    throw std::invalid_argument("\"" + name + "\" was called on an object of another kind");
}
