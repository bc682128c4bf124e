#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/jshost/RCTEventEmitter.h"

class UIKeyCommand;

// The new app's module "KeyCommand": the scripts register and unregister hardware-keyboard
// shortcuts (entries {"input", "modifierFlags"}) and hear "onKeyCommand" when one is pressed.
// One object for the process, made on the main thread. Calls come on the module's queue and
// post every change of the registry to the main queue in call order; the promise is fulfilled
// before that work runs. When the scripts' last listener goes the registry is emptied.
class KeyCommand : public RCTEventEmitter {
public:
    static std::shared_ptr<KeyCommand> sharedInstance();
    static std::vector<RCTMethod> methodsToExport();
    static bool requiresMainQueueSetup() { return true; }

    Value constantsToExport() override;
    std::vector<std::string> supportedEvents() const override { return {"onKeyCommand"}; }
    void stopObserving() override;

    Value registerKeyCommands(const RCTMethodCall& call);
    Value unregisterKeyCommands(const RCTMethodCall& call);

    // Main thread: sends "onKeyCommand" for a pressed command, its input in lower case.
    void emitKeyCommand(const UIKeyCommand& keyCommand);

private:
    KeyCommand() = default;
};
