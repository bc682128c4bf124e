#include "app/account/AppleIdentityManager.h"

#include <vector>

#include "app/runtime/AppUtils.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSURL.h"

namespace {
ScriptValue& storedRedirectCallback() {
    static auto* callback = new ScriptValue();  // script values stay with the runtime, for the process
    return *callback;
}

// Only a function counts as registered: any other value the scripts set unregisters it, so
// that the links it would have swallowed go on to the deep-link handling.
bool isSet(const ScriptValue& callback) {
    return !callback.isAbsent() && callback.isCallable();
}
}  // namespace

bool AppleIdentityManager::handle(const std::shared_ptr<NSURL>& url) {
    if (!url || url->absoluteString().empty() || !isSet(storedRedirectCallback())) {
        DAVOLogManager::logInfo("AppleIdentityManager cannot handle url");
        return false;
    }
    auto items = url->queryItems();
    std::string text = items.empty() ? std::string() : items.front().value.value_or("");
    Value::Dictionary result = AppUtils::convertJsonStringToDictionary(text);
    std::vector<Value> arguments;
    for (const char* key : {"id_token", "state", "user", "error"}) {
        const Value* value = result.find(key);
        arguments.push_back(value ? *value : Value(""));
    }
    VAVIVE::callFunction(storedRedirectCallback(), arguments);
    return true;
}

ScriptValue AppleIdentityManager::redirectCallback() {
    return storedRedirectCallback();
}

void AppleIdentityManager::setRedirectCallback(const ScriptValue& callback) {
    storedRedirectCallback() = callback;
}
