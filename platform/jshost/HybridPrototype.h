#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class HybridObject;
class HybridObjectRuntime;

// The method table of one kind of hybrid object, filled once and shared by every object of
// that kind in a runtime. A method's body runs on the JS thread with the object it was called
// on; it may throw, and the runtime turns that into a script error.
class HybridPrototype {
public:
    using Body = std::function<Value(HybridObjectRuntime& runtime, HybridObject& self,
                                     const std::vector<Value>& arguments)>;
    struct Method {
        std::string name;
        unsigned parameterCount;
        Body body;
    };

    // A name already present is kept as it is.
    void registerHybridMethod(const std::string& name, unsigned parameterCount, Body body);
    // Same, for a member function of a kind; called on an object of another kind it throws.
    template <typename Kind>
    void registerHybridMethod(const std::string& name, unsigned parameterCount,
                              Value (Kind::*method)(HybridObjectRuntime&, const std::vector<Value>&)) {
        registerHybridMethod(name, parameterCount,
                             [name, method](HybridObjectRuntime& runtime, HybridObject& self,
                                            const std::vector<Value>& arguments) {
                                 auto* object = dynamic_cast<Kind*>(&self);
                                 if (!object) throwWrongKind(name);
                                 return (object->*method)(runtime, arguments);
                             });
    }

    bool hasMembers() const { return !methods_.empty(); }
    const std::vector<Method>& methods() const { return methods_; }

private:
    [[noreturn]] static void throwWrongKind(const std::string& name);

    std::vector<Method> methods_;
};
