#pragma once

#include <string>
#include <typeinfo>

// The class name of a type as the platform's run-time would print it ("UIView"), without
// namespaces.
std::string NSStringFromClass(const std::type_info& type);

template <class T>
std::string NSStringFromClassOf(const T& object) {
    return NSStringFromClass(typeid(object));
}
