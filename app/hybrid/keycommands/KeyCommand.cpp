/*
 * Lets scripts add and remove hardware shortcuts and tells them of presses. Exported methods read
 * the script's array into entries and post one registry change for each to the main queue. A press
 * runs the registered block, which posts again and then sends the event through the shared
 * instance.
 */
#include "app/hybrid/keycommands/KeyCommand.h"

#include "app/hybrid/keycommands/HardwareShortcuts.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSStringLowercased.h"
#include "platform/jshost/RCTModuleRegistry.h"
#include "platform/uikit/UIKeyCommand.h"

TALLYVANE_REGISTER_MODULE(KeyCommand, "");

namespace {
const Value& constants() {
    // Built once on the first call; later calls return the same table.
    static const Value table = [] {
        Value::Dictionary entries;
        entries.set("keyModifierCapsLock", UIKeyModifierAlphaShift);
        entries.set("keyModifierShift", UIKeyModifierShift);
        entries.set("keyModifierControl", UIKeyModifierControl);
        entries.set("keyModifierOption", UIKeyModifierAlternate);
        entries.set("keyModifierCommand", UIKeyModifierCommand);
        // The registry compares flags for equality, so a combination must reach the scripts as one
        // value with the bits already joined.
        entries.set("keyModifierControlOption", UIKeyModifierControl | UIKeyModifierAlternate);
        entries.set("keyModifierControlOptionCommand",
                    UIKeyModifierControl | UIKeyModifierAlternate | UIKeyModifierCommand);
        entries.set("keyModifierControlCommand", UIKeyModifierControl | UIKeyModifierCommand);
        entries.set("keyModifierOptionCommand", UIKeyModifierAlternate | UIKeyModifierCommand);
        entries.set("keyModifierShiftCommand", UIKeyModifierShift | UIKeyModifierCommand);
        entries.set("keyModifierNumericPad", UIKeyModifierNumericPad);
        entries.set("keyInputUpArrow", UIKeyInputUpArrow);
        entries.set("keyInputDownArrow", UIKeyInputDownArrow);
        entries.set("keyInputLeftArrow", UIKeyInputLeftArrow);
        entries.set("keyInputRightArrow", UIKeyInputRightArrow);
        entries.set("keyInputEscape", UIKeyInputEscape);
        entries.set("keyInputEnter", "\r");
        return Value(std::move(entries));
    }();
    return table;
}

struct Entry {
    std::string input;
    UIKeyModifierFlags modifierFlags;
};

// The usable entries of the scripts' array: a string input, and flags that default to none.
std::vector<Entry> entriesOf(const RCTMethodCall& call) {
    std::vector<Entry> entries;
    // A missing or non-array argument gives an empty list, so the calling method changes nothing
    // and still resolves.
    if (call.arguments.empty() || !call.arguments[0].isArray()) return entries;
    for (const Value& element : call.arguments[0].asArray()) {
        const Value* input = element.find("input");
        // An entry without a string input is skipped alone; the ones after it are still used.
        if (!input || !input->isString()) continue;
        const Value* flags = element.find("modifierFlags");
        // With no flags the entry gets 0, which matches the key pressed without modifiers and not
        // the same key with Shift.
        entries.push_back({input->asString(), flags ? flags->asInt64() : 0});
    }
    return entries;
}

// Built when the program loads, like the registration.
[[maybe_unused]] const bool kConstantsBuilt = (constants(), true);
}  // namespace

std::shared_ptr<KeyCommand> KeyCommand::sharedInstance() {
    static std::shared_ptr<KeyCommand> instance(new KeyCommand());
    return instance;
}

std::vector<RCTMethod> KeyCommand::methodsToExport() {
    return {RCTMethod::of<KeyCommand>("registerKeyCommands", 1, RCTMethodKind::Promise,
                                      &KeyCommand::registerKeyCommands),
            RCTMethod::of<KeyCommand>("unregisterKeyCommands", 1, RCTMethodKind::Promise,
                                      &KeyCommand::unregisterKeyCommands)};
}

Value KeyCommand::constantsToExport() {
    return constants();
}

void KeyCommand::stopObserving() {
    // The registry asserts the main thread. Posting also puts the reset behind registrations that
    // are already queued, so those are cleared too.
    DispatchQueue::main().async([] { HardwareShortcuts::sharedInstance().resetKeyCommands(); });
}

Value KeyCommand::registerKeyCommands(const RCTMethodCall& call) {
    for (Entry& entry : entriesOf(call)) {
        // Each entry moves into its own task, since the list is gone when the task runs. Tasks
        // keep the array's order, so if two entries have the same input and flags, the later one
        // stays.
        DispatchQueue::main().async([entry = std::move(entry)] {
            HardwareShortcuts::sharedInstance().registerKeyCommand(
                entry.input, entry.modifierFlags, [](const std::shared_ptr<UIKeyCommand>& keyCommand) {
                    // The event goes out in a later main queue task, not inside the registry's
                    // loop over its shortcuts. Capturing the shared pointer keeps the command
                    // alive until then.
                    DispatchQueue::main().async(
                        [keyCommand] { sharedInstance()->emitKeyCommand(*keyCommand); });
                });
        });
    }
    if (call.resolve) call.resolve(Value());
    return Value();
}

Value KeyCommand::unregisterKeyCommands(const RCTMethodCall& call) {
    // Removal needs the same input and flags as the registration: an entry for "k" without flags
    // leaves "k" with Command in place.
    for (Entry& entry : entriesOf(call)) {
        DispatchQueue::main().async([entry = std::move(entry)] {
            HardwareShortcuts::sharedInstance().unregisterKeyCommand(entry.input, entry.modifierFlags);
        });
    }
    if (call.resolve) call.resolve(Value());
    return Value();
}

void KeyCommand::emitKeyCommand(const UIKeyCommand& keyCommand) {
    Value::Dictionary body;
    // Lower case applies to the event alone. A shortcut registered as "K" is matched as "K" and
    // reported as "k", so scripts must compare with the lower-case form.
    body.set("input", NSStringLowercased(keyCommand.input()));
    body.set("modifierFlags", keyCommand.modifierFlags());
    sendEventWithName("onKeyCommand", Value(std::move(body)));
}
