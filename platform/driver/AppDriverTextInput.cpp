#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/driver/ViewFinder.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIKeyInput.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Where the keys go: the focused responder, and nothing of the app while the system's permission
// prompt is in front, which takes the keys from everything under it, or while the app is in the
// background.
std::shared_ptr<UIResponder> keyedResponder() {
    if (PermissionPrompts::shownPrompt() || AppDriver::isInBackground()) return nullptr;
    return AppDriver::focusedResponder();
}

std::shared_ptr<UIKeyInput> focusedInput() {
    return std::dynamic_pointer_cast<UIKeyInput>(keyedResponder());
}

bool sendAction(const std::string& action) {
    auto responder = keyedResponder();
    auto target = responder ? responder->targetForAction(action, nullptr) : nullptr;
    return target && target->performAction(action, nullptr);
}
}  // namespace

std::shared_ptr<UIResponder> AppDriver::focusedResponder() {
    UIKIT_ASSERT_MAIN_THREAD();
    return UIApplication::sharedApplication().focusedResponder();
}

bool AppDriver::typeText(const std::string& text, std::string* refusal) {
    settle();
    auto refuse = [&](std::string reason) {
        if (refusal) *refusal = std::move(reason);
        return false;
    };
    if (isInBackground()) return refuse(kNoKeyInBackground);
    if (!focusedInput()) return refuse("no text input has the focus");
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    // A key gives what the user sees as one character: a whole emoji, flag or accented letter.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status)) characters->setText(units);
    std::vector<std::string> keys;
    for (int32_t index = 0; index < units.length();) {
        int32_t next = U_SUCCESS(status) ? characters->following(index) : units.moveIndex32(index, 1);
        if (next <= index) next = units.moveIndex32(index, 1);
        units.tempSubString(index, next - index).toUTF8String(keys.emplace_back());
        index = next;
    }
    for (std::size_t typed = 0; typed < keys.size(); ++typed) {
        // Each key goes where the focus is by then: a return may have moved it on, or ended it.
        auto input = focusedInput();
        if (!input)
            return refuse("the input lost the focus after " + std::to_string(typed) + " of " +
                          std::to_string(keys.size()) + " characters");
        input->insertText(keys[typed]);
    }
    return true;
}

bool AppDriver::pressReturn(std::string* refusal) {
    settle();
    auto input = focusedInput();
    if (!input) {
        if (refusal) *refusal = isInBackground() ? kNoKeyInBackground : "no text input has the focus";
        return false;
    }
    input->insertText("\n");
    return true;
}

bool AppDriver::deleteBackward() {
    auto input = focusedInput();
    if (!input) return false;
    input->deleteBackward();
    return true;
}

bool AppDriver::setMarkedText(const std::string& text, NSRange selectedRange) {
    auto input = focusedInput();
    if (!input) return false;
    input->setMarkedText(text, selectedRange);
    return true;
}

bool AppDriver::unmarkText() {
    auto input = focusedInput();
    if (!input) return false;
    input->unmarkText();
    return true;
}

bool AppDriver::sendEditAction(const std::string& action) {
    return sendAction(action);
}

bool AppDriver::tapMenuItem(const std::string& title) {
    settle();
    auto window = UIMenuController::sharedMenuController().window();
    if (!window) return false;
    // The item's button, where a finger taps it.
    std::shared_ptr<UIButton> item;
    ViewFinder::anyShown(window, [&](const std::shared_ptr<UIView>& each) {
        auto button = std::dynamic_pointer_cast<UIButton>(each);
        if (button && button->titleForState(UIControlStateNormal) == title) item = button;
        return item != nullptr;
    });
    return item && tapView(item);
}
