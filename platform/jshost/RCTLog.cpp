#include "platform/jshost/RCTLog.h"

#include "platform/foundation/Console.h"

void RCTLog::log(RCTLogLevel, const std::string& message) {
    // The console has no levels; the message opens with its module's own tag.
    Console::print(message);
}
