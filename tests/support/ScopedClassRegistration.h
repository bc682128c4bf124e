#pragma once

#include <string>
#include <utility>

#include "platform/foundation/ClassRegistry.h"

// Registers a factory under a class name for the life of the object, then puts back what was
// registered before (or nothing), so a test double never outlives its test.
class ScopedClassRegistration {
public:
    ScopedClassRegistration(std::string name, ClassRegistry::Factory factory)
        : name_(std::move(name)), previous_(ClassRegistry::shared().factory(name_)) {
        ClassRegistry::shared().registerClass(name_, std::move(factory));
    }
    ~ScopedClassRegistration() {
        if (previous_) {
            ClassRegistry::shared().registerClass(name_, previous_);
        } else {
            ClassRegistry::shared().unregisterClass(name_);
        }
    }
    ScopedClassRegistration(const ScopedClassRegistration&) = delete;
    ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

private:
    std::string name_;
    ClassRegistry::Factory previous_;
};
