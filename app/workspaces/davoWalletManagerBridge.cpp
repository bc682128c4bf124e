/*
 * Turns a script call into a call on the shared WalletManager. The sub-command's name is looked up
 * in a table whose entries either convert the argument to a dictionary payload or pass it on
 * unchanged as a callback. A new sub-command needs only a new table entry.
 */
#include "app/workspaces/davoWalletManagerBridge.h"

#include <functional>
#include <string>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/workspaces/WalletManager.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoWalletManagerBridge);

namespace {
constexpr const char* kName = "davoWalletManagerBridge";

// Arrays and functions are objects in JavaScript too, so they are ruled out by name before the
// conversion. Whatever is no plain dictionary becomes an empty one, and the manager's methods
// still run with it.
Value::Dictionary dictionaryOf(const ScriptValue& value) {
    if (!value.isObject() || value.isArray() || value.isCallable()) return Value::Dictionary();
    Value converted = value.toValue();
    return converted.isDictionary() ? converted.asDictionary() : Value::Dictionary();
}

// The sub-commands in the order they are compared.
struct SubCommand {
    const char* name;
    std::function<void(WalletManager& manager, const ScriptValue& argument)> run;
};

const SubCommand kSubCommands[] = {
    {"addCardToWallet", [](WalletManager& manager,
                           const ScriptValue& argument) { manager.addCardToWallet(dictionaryOf(argument)); }},
    {"handleAppleWalletCreationResponse",
     [](WalletManager& manager, const ScriptValue& argument) {
         manager.handleAppleWalletCreationResponse(dictionaryOf(argument));
     }},
    {"addCreateDigitalWalletCallback",
     [](WalletManager& manager, const ScriptValue& argument) {
         manager.addCreateDigitalWalletCallback(argument);
     }},
    {"addRefreshCardsCallback",
     [](WalletManager& manager, const ScriptValue& argument) { manager.addRefreshCardsCallback(argument); }},
    {"addHadErrorCallback",
     [](WalletManager& manager, const ScriptValue& argument) { manager.addHadErrorCallback(argument); }},
};
}  // namespace

ScriptValue davoWalletManagerBridge::handleWithArguments(const ScriptArguments& arguments) {
    // Must come first: the sub-command at index 1 and its argument at index 2 are read below
    // without another check.
    if (!hasEnoughArguments(arguments, 3, kName)) return VAVIVE::jsFalse();
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    for (const SubCommand& subCommand : kSubCommands) {
        if (command != subCommand.name) continue;
        subCommand.run(WalletManager::shared(), arguments[2]);
        // True means only that the name was known; the manager's methods return nothing, so their
        // failures do not show here.
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Invalid command [davoWalletManagerBridge] " + command);
    return VAVIVE::jsFalse();
}
