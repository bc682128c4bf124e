/*
 * Registers the methods that hybrid objects share. The lambdas capture nothing and get the object
 * as `self` on each call, so one prototype can serve all objects of a kind.
 */
#include "platform/jshost/HybridObject.h"

#include "platform/jshost/HybridObjectRuntime.h"
#include "platform/jshost/HybridPrototype.h"

void HybridObject::loadHybridMethods(HybridPrototype& prototype) {
    prototype.registerHybridMethod(
        "toString", 0,
        [](HybridObjectRuntime& runtime, HybridObject& self, const auto&) { return Value(self.toString()); });
    prototype.registerHybridMethod(
        "equals", 1,
        [](HybridObjectRuntime& runtime, HybridObject& self, const std::vector<Value>& arguments) {
            // The first argument exists because scriptMethod has already refused a call without
            // exactly one. When the lookup gives null, the default equals answers false.
            return Value(self.equals(runtime.hybridObjectOf(arguments[0])));
        });
    prototype.registerHybridMethod("dispose", 0,
                                   [](HybridObjectRuntime& runtime, HybridObject& self, const auto&) {
                                       self.dispose();
                                       return runtime.runtime().undefinedValue();
                                   });
}
