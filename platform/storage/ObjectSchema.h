#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ObjectPropertyType { String, Integer, Double, Data };

struct ObjectProperty {
    std::string name;
    ObjectPropertyType type = ObjectPropertyType::String;
    // A required property always holds a value; an optional one may hold null.
    bool required = false;
};

// The stored shape of one object class. Class and property names come from the code, never
// from input, and must be plain identifiers (letters, digits, underscores).
struct ObjectSchema {
    std::string className;
    std::vector<ObjectProperty> properties;

    const ObjectProperty* property(std::string_view name) const {
        for (const auto& p : properties) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }
};
