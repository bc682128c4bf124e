/*
 * Checks each event against the module's own supportedEvents, then passes it to the host under the
 * module's name; an undeclared event is logged and dropped.
 */
#include "platform/jshost/RCTEventEmitter.h"

#include <algorithm>

#include "platform/foundation/Console.h"
#include "platform/jshost/RCTHost.h"

void RCTEventEmitter::sendEventWithName(const std::string& name, const Value& body) {
    auto events = supportedEvents();
    if (std::find(events.begin(), events.end(), name) == events.end()) {
        Console::print("[host] " + name + " is not a supported event of " + moduleName());
        return;
    }
    if (auto owner = host()) owner->emitEvent(moduleName(), name, body);
}
