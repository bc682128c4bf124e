/*
 * Turns named settings into values with a fallback, so callers get a text, possibly empty, and
 * only the port can be absent. The settings go through BuildEnvironment, except the service's base
 * address, which is looked up in the process environment and then in the main bundle.
 */
#include "app/runtime/AppConfiguration.h"

#include <cstdlib>

#include "app/runtime/AppUtils.h"
#include "platform/foundation/BuildEnvironment.h"
#include "platform/foundation/NSBundle.h"

namespace {
// A name added here reaches the scripts with no further change, but a new flag must also join the
// isFlag test in scriptEnvironment, or it will be empty instead of "false" when unset.
constexpr const char* kScriptKeys[] = {
    "ENVIRONMENT",
    "TALLYVANE_URL",
    "SECURE_TALLYVANE_URL",
    "NEW_TALLYVANE_URL",
    "TALLYVANE_PARTNER_NAME",
    "TALLYVANE_PARTNER_PASSWORD",
    "LEGACY_TALLYVANE_PARTNER_NAME",
    "LEGACY_TALLYVANE_PARTNER_PASSWORD",
    "PUSHER_APP_KEY",
    "SEND_CRASH_REPORTS",
    "USE_WEB_PROXY",
};
}  // namespace

Value AppConfiguration::scriptEnvironment() {
    Value::Dictionary values;
    for (const char* key : kScriptKeys) {
        const std::string name = key;
        const bool isFlag = name == "SEND_CRASH_REPORTS" || name == "USE_WEB_PROXY";
        values.set(name, BuildEnvironment::valueForKey(name, isFlag ? "false" : ""));
    }
    return Value(std::move(values));
}

std::string AppConfiguration::receiptsForwardingAddress() {
    std::string address = BuildEnvironment::valueForKey("RECEIPTS_FORWARDING_ADDRESS");
    // An address configured as empty counts as not configured.
    return address.empty() ? "receipts@tallyvane.com" : address;
}

// An empty variable counts as unset, so the bundle's entry is tried next, and an entry that is not
// a string is ignored. All trailing slashes go, not just one, so a value of "/" ends up empty.
std::string AppConfiguration::serviceBaseURL() {
    std::string base;
    if (const char* fromEnvironment = std::getenv("TALLYVANE_BASE_URL");
        fromEnvironment && *fromEnvironment) {
        base = fromEnvironment;
    } else if (const Value* fromInfo = NSBundle::mainBundle().objectForInfoDictionaryKey("TallyvaneBaseURL");
               fromInfo && fromInfo->isString()) {
        base = fromInfo->asString();
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string AppConfiguration::realtimeAppKey() {
    // There is no fallback between the two: a debug build with only "PUSHER_APP_KEY" set gets an
    // empty key.
    return BuildEnvironment::valueForKey(AppUtils::isDebugBuild() ? "PUSHER_DEBUG_APP_KEY"
                                                                  : "PUSHER_APP_KEY");
}

std::string AppConfiguration::realtimeHost() {
    return BuildEnvironment::valueForKey("PUSHER_HOST");
}

std::optional<int> AppConfiguration::realtimePort() {
    const std::string configured = BuildEnvironment::valueForKey("PUSHER_PORT");
    // atoi gives 0 for text without leading digits and stops at the first other character: "abc"
    // yields no port, "8080x" yields 8080. The range test then rejects 0, negative numbers and
    // 65536 upwards.
    const int port = configured.empty() ? 0 : std::atoi(configured.c_str());
    if (port <= 0 || port >= 65536) return std::nullopt;
    return port;
}

std::string AppConfiguration::realtimeCAFile() {
    return BuildEnvironment::valueForKey("PUSHER_CA_FILE");
}

std::string AppConfiguration::avatarsHost() {
    return BuildEnvironment::valueForKey("AVATARS_HOST");
}

std::string AppConfiguration::userAgent() {
    return "NewTallyvane";
}
