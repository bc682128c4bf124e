#include "app/runtime/davoGetLogs.h"

#include <memory>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"

TALLYVANE_REGISTER_CLASS(davoGetLogs);

ScriptValue davoGetLogs::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, "davoGetLogs")) return VAVIVE::jsFalse();
    // The callback is a script value: it is made and dropped on the main thread only.
    auto callback = std::make_shared<ScriptValue>(arguments[1]);
    DispatchQueue::global().async([callback]() mutable {
        Value::Array lines;
        for (auto& line : DAVOLogManager::logs()) lines.emplace_back(std::move(line));
        std::string text = JSONText::kg_JSONString(Value(std::move(lines))).value_or("[]");
        // Moved, so the last reference is always dropped on the main thread.
        DispatchQueue::main().async([callback = std::move(callback), text = std::move(text)] {
            VAVIVE::callFunction(*callback, {Value(text)});
        });
    });
    return VAVIVE::jsTrue();
}
