#pragma once

#include <atomic>

class NSObjectAssociations;

// Root of every class that can be created by name through the class registry. It can carry
// associated values (NSObjectAssociations.h); an object that has none costs one null pointer.
class NSObject {
public:
    NSObject() = default;
    // A copy is another object: it starts without the original's associated values.
    NSObject(const NSObject&) noexcept {}
    NSObject& operator=(const NSObject&) noexcept { return *this; }
    // Releases the associated values with the object.
    virtual ~NSObject();

private:
    friend class NSObjectAssociations;
    std::atomic<NSObjectAssociations*> associations_{nullptr};
};
