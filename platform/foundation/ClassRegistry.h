#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/foundation/NSObject.h"

// Classes looked up by their exact, case-sensitive name: the stand-in for the platform's
// run-time class lookup. Registration happens from static initialisers, so it is thread-safe.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<NSObject>()>;

    static ClassRegistry& shared();

    bool registerClass(const std::string& name, Factory factory);
    // The form static initialisers use: a name and a plain function, so that the initialiser
    // beside each class is one call and what it builds is built here, once.
    bool registerClass(const char* name, std::shared_ptr<NSObject> (*make)());
    template <class Type>
    static std::shared_ptr<NSObject> makeInstance() {
        return std::static_pointer_cast<NSObject>(std::make_shared<Type>());
    }
    bool hasClass(const std::string& name) const;
    // The factory registered under the name (empty when there is none), and its removal: tests
    // stand a double in for a class and put the original back afterwards.
    Factory factory(const std::string& name) const;
    void unregisterClass(const std::string& name);
    // A new instance of the class of that name, or nullptr when there is none.
    std::shared_ptr<NSObject> create(const std::string& name) const;
    // Sorted.
    std::vector<std::string> names() const;

private:
    ClassRegistry();

    mutable std::mutex mutex_;
    // Hashed: the static initialisers register several hundred classes before main.
    std::unordered_map<std::string, Factory> factories_;
};

// One line beside a class makes it reachable by its name.
#define TALLYVANE_REGISTER_CLASS(Type)                       \
    [[maybe_unused]] static const bool Type##_isRegistered = \
        ::ClassRegistry::shared().registerClass(#Type, &::ClassRegistry::makeInstance<Type>)
