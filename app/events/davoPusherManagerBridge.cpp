/*
 * Maps the scripts' realtime sub-commands onto the shared PusherManager and answers with the
 * operation's Boolean. The argument count is checked twice: first for enough to read the
 * sub-command's name, then against the count in the matching row. Only after both does the row's
 * function run, so the functions index their arguments without further checks.
 */
#include "app/events/davoPusherManagerBridge.h"

#include <functional>
#include <string>

#include "app/events/PusherManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoPusherManagerBridge);

namespace {
constexpr const char* kName = "davoPusherManagerBridge";

// Does no bounds check: the index must lie below the count already verified for the sub-command.
std::string text(const ScriptArguments& arguments, std::size_t index) {
    return VAVIVE::NSStringWithJSValue(arguments[index]);
}

// The sub-commands in the order they are compared, with the argument count each reads (the
// command's name included).
struct SubCommand {
    const char* name;
    // Must be at least one more than the highest index the function reads: "connect" reads up to
    // arguments[4], so it needs 5. Raise it whenever a function starts to read a further argument.
    int required;
    std::function<bool(PusherManager& manager, const ScriptArguments& arguments)> run;
};

const SubCommand kSubCommands[] = {
    {"connect", 5,
     [](PusherManager& manager, const ScriptArguments& arguments) {
         return manager.connect(arguments[2], arguments[3], text(arguments, 4));
     }},
    {"subscribe", 5,
     [](PusherManager& manager, const ScriptArguments& arguments) {
         return manager.subscribe(arguments[2], arguments[3], text(arguments, 4));
     }},
    {"bind", 4,
     [](PusherManager& manager, const ScriptArguments& arguments) {
         return manager.bind(text(arguments, 2), arguments[3]);
     }},
    {"disconnect", 2, [](PusherManager& manager, const ScriptArguments&) { return manager.disconnect(); }},
    {"unsubscribe", 3,
     [](PusherManager& manager, const ScriptArguments& arguments) {
         return manager.unsubscribe(text(arguments, 2));
     }},
    {"isSubscribedToChannel", 3,
     [](PusherManager& manager, const ScriptArguments& arguments) {
         return manager.isSubscribed(text(arguments, 2));
     }},
};
}  // namespace

ScriptValue davoPusherManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    if (!hasEnoughArguments(arguments, 2, kName)) return VAVIVE::jsValueWithBool(false);
    std::string command = text(arguments, 1);
    for (const SubCommand& subCommand : kSubCommands) {
        if (command != subCommand.name) continue;
        if (!hasEnoughArguments(arguments, subCommand.required, kName)) return VAVIVE::jsValueWithBool(false);
        // The first sub-command to get this far creates the manager; rejected calls do not. False
        // from here is the manager's own answer, which scripts cannot tell from a rejected call.
        return VAVIVE::jsValueWithBool(subCommand.run(PusherManager::shared(), arguments));
    }
    DAVOLogManager::logInfo("Invalid command [davoPusherManagerBridge] " + command);
    return VAVIVE::jsValueWithBool(false);
}
