/*
 * Looks a key up in the process environment, then in the bundle's information dictionary, then
 * answers the fallback.
 */
#include "platform/foundation/BuildEnvironment.h"

#include <cstdlib>

#include "platform/foundation/NSBundle.h"
#include "platform/foundation/Value.h"

std::string BuildEnvironment::valueForKey(const std::string& key, const std::string& fallback) {
    // A variable set to an empty string still wins.
    if (const char* fromEnvironment = std::getenv(key.c_str())) return fromEnvironment;
    if (const Value* settings = NSBundle::mainBundle().objectForInfoDictionaryKey("BuildEnvironment")) {
        if (const Value* value = settings->find(key); value && value->isString()) return value->asString();
    }
    return fallback;
}
