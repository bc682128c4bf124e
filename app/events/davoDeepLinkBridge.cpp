/*
 * Looks a script's sub-command up in a table and acts on DeepLinkManager: a row with a slot stores
 * the given function there, the row without one opens the return URL. The handler keeps no state
 * itself, so whatever it stores outlives the call in DeepLinkManager. Another function-storing
 * sub-command needs just a slot and a row.
 */
#include "app/events/davoDeepLinkBridge.h"

#include <optional>
#include <string>

#include "app/events/DeepLinkManager.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoDeepLinkBridge);

namespace {
using Slot = DeepLinkManager::Slot;

// The sub-commands in the order they are compared; no slot means "open the return URL".
struct SubCommand {
    const char* name;
    std::optional<Slot> slot;
};
// The names are what scripts pass and are compared exactly, case included. No name appears twice,
// so the order does not affect which row is found.
const SubCommand kSubCommands[] = {
    {"setCapturelyCallback", Slot::capturelyLinkCallback},
    {"setInboxUniversalLinkCallback", Slot::inboxUniversalLinkCallback},
    {"setGuidedReviewUniversalLinkCallback", Slot::guidedReviewUniversalLinkCallback},
    {"setViewReportUniversalLinkCallback", Slot::viewReportUniversalLinkCallback},
    {"setValidateEmailCallback", Slot::validateEmailCallback},
    {"openCallbackURL", std::nullopt},
    {"setShareablePolicyInviteLink", Slot::shareablePolicyInviteLinkCallback},
    {"setActivateCardLinkCallback", Slot::activateCardLinkCallback},
    {"setVirtualCardCallback", Slot::virtualCardCallback},
    {"setShowTallyvaneCardTasksCallback", Slot::showTallyvaneCardTasksCallback},
    {"setChatUniversalLinkCallback", Slot::chatUniversalLinkCallback},
    {"setNavigateToNewHubCallback", Slot::navigateToNewHubCallback},
    {"setNewHubDeeplinkAllowedHostsCallback", Slot::newHubDeeplinkAllowedHostsCallback},
    {"setIsUserSignedInCallback", Slot::isUserSignedInCallback},
};
}  // namespace

ScriptValue davoDeepLinkBridge::handleWithArguments(const ScriptArguments& arguments) {
    // Index 0 holds the bridge's own name, which puts the sub-command at 1 and the function at 2.
    std::string command = VAVIVE::NSStringWithJSValue(arguments[1]);
    for (const SubCommand& subCommand : kSubCommands) {
        if (command != subCommand.name) continue;
        if (!subCommand.slot) {
            DeepLinkManager::openCallbackURL();
        } else if (arguments.size() > 2) {
            // Without a function the slot keeps what it holds.
            DeepLinkManager::setCallback(*subCommand.slot, arguments[2]);
        }
        // True means the name was recognised, not that something was stored:
        // "setChatUniversalLinkCallback" without a third argument also ends here.
        return VAVIVE::jsTrue();
    }
    DAVOLogManager::logInfo("Unknown command for deep link integration");
    return VAVIVE::jsTrue();
}
