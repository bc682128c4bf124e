#pragma once

#include "app/hybrid/ReactNativeManager.h"
#include "app/runtime/DAVOCommandHandler.h"

// The hybrid callback registrations: davoCall(name, fn) stores argument 1, whatever it is, in
// one callback field of ReactNativeManager and answers true. A call without argument 1 stores
// nothing, logs the count and answers false.
class HybridCallbackCommand : public DAVOCommandHandler {
public:
    using Setter = void (ReactNativeManager::*)(ScriptValue value);

    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

protected:
    HybridCallbackCommand(Setter setter, const char* className) : setter_(setter), className_(className) {}

private:
    Setter setter_;
    const char* className_;
};
