/*
 * Offers copying as the one menu command on the field's text. A touch-down runs selectText, which
 * selects everything and shows a menu whose single item carries copySelector(). canPerformAction
 * admits that name alone, and performAction maps a name to its method; both copy methods fill the
 * general pasteboard and then give up first responder.
 */
#include "app/uikit/UICopyOnlyTextField.h"

#include <algorithm>

#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"

namespace {
const std::string kCopyText = "copyText";
const std::string kCopyTextWithNoSpaces = "copyTextWithNoSpaces";
const std::string kSelectText = "selectText";
}  // namespace

UICopyOnlyTextField::UICopyOnlyTextField() {
    addSelectTextTarget();
}

UICopyOnlyTextField::UICopyOnlyTextField(const CGRect& frame) : UITextField(frame) {
    addSelectTextTarget();
}

std::string UICopyOnlyTextField::copySelector() const {
    return doesStripSpacesWhenCopying_ ? kCopyTextWithNoSpaces : kCopyText;
}

void UICopyOnlyTextField::addSelectTextTarget() {
    // The action lives in the field itself, so it can name the field directly.
    addTarget(
        {}, [this] { selectText(); }, UIControlEventTouchDown);
}

void UICopyOnlyTextField::copyText() {
    UIPasteboard::generalPasteboard().setString(text());
    resignFirstResponder();
}

void UICopyOnlyTextField::copyTextWithNoSpaces() {
    std::string stripped = text();
    // std::remove only moves the kept characters forward, so erase has to cut the leftover tail:
    // "12 34 5" goes out as "12345".
    stripped.erase(std::remove(stripped.begin(), stripped.end(), ' '), stripped.end());
    UIPasteboard::generalPasteboard().setString(stripped);
    resignFirstResponder();
}

void UICopyOnlyTextField::selectText() {
    selectAll(nullptr);
    auto& menu = UIMenuController::sharedMenuController();
    menu.setMenuItems({UIMenuItem{"Copy", copySelector()}});
    menu.setTargetRect(frame(), sharedFromThis<UIView>());
    menu.setMenuVisible(true, true);
}

bool UICopyOnlyTextField::canPerformAction(const std::string& action,
                                           const std::shared_ptr<NSObject>&) const {
    // Compared with the current strip setting: once stripping is on, "copyText" is refused here,
    // although performAction would still carry it out.
    return action == copySelector();
}

bool UICopyOnlyTextField::performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
    if (action == kCopyText) {
        copyText();
    } else if (action == kCopyTextWithNoSpaces) {
        copyTextWithNoSpaces();
    } else if (action == kSelectText) {
        selectText();
    } else {
        return UITextField::performAction(action, sender);
    }
    return true;
}
