/*
 * Links the responder chain to the shortcut registry and keeps no state of its own. It lists the
 * registry's commands, says yes to their shared action and passes a performed one on.
 */
#include "app/hybrid/keycommands/HardwareShortcutsViewController.h"

#include "app/hybrid/keycommands/HardwareShortcuts.h"
#include "platform/uikit/UIKeyCommand.h"

std::vector<std::shared_ptr<UIKeyCommand>> HardwareShortcutsViewController::keyCommands() const {
    return HardwareShortcuts::sharedInstance().keyCommands();
}

bool HardwareShortcutsViewController::canPerformAction(const std::string& action,
                                                       const std::shared_ptr<NSObject>& sender) const {
    // Other actions are left to the base class, here and in performAction, so its own handling
    // stays in force.
    if (action == HardwareShortcuts::kHandleKeyCommandAction) return true;
    return UIViewController::canPerformAction(action, sender);
}

bool HardwareShortcutsViewController::performAction(const std::string& action,
                                                    const std::shared_ptr<NSObject>& sender) {
    if (action != HardwareShortcuts::kHandleKeyCommandAction)
        return UIViewController::performAction(action, sender);
    // A sender that is not a UIKeyCommand becomes null, which the registry ignores; the action
    // still counts as performed.
    HardwareShortcuts::sharedInstance().handleKeyCommand(std::dynamic_pointer_cast<UIKeyCommand>(sender));
    return true;
}
