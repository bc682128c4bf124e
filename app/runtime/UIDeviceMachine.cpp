/*
 * Reads the hardware model from the system, turning a failed read into empty text.
 */
#include "app/runtime/UIDeviceMachine.h"

#include "platform/foundation/SystemControl.h"

std::string UIDeviceMachine::machine(const UIDevice&) {
    return SystemControl::stringValueForName("hw.machine").value_or("");
}
