#include "platform/foundation/BuildEnvironment.h"

#include <cstdlib>

#include "platform/foundation/NSBundle.h"

namespace {
constexpr const char* kKeys[] = {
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

std::string BuildEnvironment::valueForKey(const std::string& key) {
    if (const char* fromEnvironment = std::getenv(key.c_str())) return fromEnvironment;
    if (const Value* settings = NSBundle::mainBundle().objectForInfoDictionaryKey("BuildEnvironment")) {
        if (const Value* value = settings->find(key); value && value->isString()) return value->asString();
    }
    if (key == "SEND_CRASH_REPORTS" || key == "USE_WEB_PROXY") return "false";
    return "";
}

Value BuildEnvironment::values() {
    Value::Dictionary values;
    for (const char* key : kKeys) values.set(key, valueForKey(key));
    return Value(std::move(values));
}

std::string BuildEnvironment::receiptsForwardingAddress() {
    std::string address = valueForKey("RECEIPTS_FORWARDING_ADDRESS");
    return address.empty() ? "receipts@tallyvane.com" : address;
}
