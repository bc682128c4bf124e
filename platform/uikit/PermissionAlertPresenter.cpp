/*
 * Builds a new window for each prompt and holds it in a function-local static until the prompt is
 * hidden. Each button passes the index of its answer to PermissionPrompts. Showing begins with
 * hiding, so one prompt's window at most is held here, and the keyboard goes back before it is
 * taken again.
 */
#include "platform/uikit/PermissionAlertPresenter.h"

#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIAlertPresentation.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr double kAlertWidth = 270;
constexpr double kButtonHeight = 44;

// Initialised for the side effect of the registration; nothing here reads the value.
[[maybe_unused]] const bool kPresenterSet =
    PermissionPromptPresenter::setSharedAtLoad<PermissionAlertPresenter>();

std::shared_ptr<UIWindow>& window() {
    static std::shared_ptr<UIWindow> shown;
    return shown;
}

// The input that had the keyboard when the prompt came, which gets it back once the prompt has
// gone, unless it left the window or something else took the focus meanwhile.
std::weak_ptr<UIResponder>& focusBeforePrompt() {
    static std::weak_ptr<UIResponder> focused;
    return focused;
}
}  // namespace

void PermissionAlertPresenter::show(const PermissionPrompts::Prompt& prompt) {
    // Hiding an earlier prompt can return the keyboard to its input, which the lookup below then
    // finds again, so the focus survives one prompt replacing another.
    hide();
    // The prompt takes the keyboard, as whatever comes in front of the page does.
    auto focused = UIApplication::sharedApplication().focusedResponder();
    // An input that refuses to resign keeps the keyboard, so it is not remembered.
    if (focused && focused->resignFirstResponder()) focusBeforePrompt() = focused;
    auto shown = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
    shown->setWindowLevel(UIWindowLevelAlert);
    auto dimming = std::make_shared<UIView>(shown->bounds());
    dimming->setAccessibilityIdentifier("privacyPrompt.dimming");
    dimming->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    dimming->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    shown->addSubview(dimming);

    // The height stays zero until the texts and buttons have been stacked.
    auto alert = std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, 0));
    alert->setAccessibilityIdentifier("privacyPrompt.alert");
    alert->setBackgroundColor(UIColor::whiteColor());
    // The buttons' height is reserved in advance, 132 for three of them; the returned y is where
    // the first button starts.
    double y = UIAlertController::stackTexts(*alert, prompt.title, prompt.message, {},
                                             kButtonHeight * prompt.buttons.size());
    for (std::size_t i = 0; i < prompt.buttons.size(); ++i) {
        // The index is captured by value, so each button keeps its own answer even when two titles
        // are equal.
        alert->addSubview(UIButton::buttonWithTitle(
            prompt.buttons[i], [i] { PermissionPrompts::tapButton(i); },
            CGRect(0, y, kAlertWidth, kButtonHeight)));
        y += kButtonHeight;
    }
    alert->setFrame(UIAlertPresentation::frameInWindow(CGSize{kAlertWidth, y}, *shown, CGRect()));
    alert->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                               UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    dimming->addSubview(alert);
    window() = shown;
    shown->setHidden(false);
}

void PermissionAlertPresenter::hide() {
    // The stored window is cleared before it is hidden, so shownWindow() answers null from here on
    // and a further hide() returns early.
    auto shown = std::move(window());
    window().reset();
    if (!shown) return;
    shown->setHidden(true);
    // Only a view can be asked for its window, so any other kind of responder does not get the
    // keyboard back.
    auto focused = std::dynamic_pointer_cast<UIView>(focusBeforePrompt().lock());
    focusBeforePrompt().reset();
    auto under = focused ? focused->window() : nullptr;
    if (under && !under->firstResponder()) focused->becomeFirstResponder();
}

std::shared_ptr<UIWindow> PermissionAlertPresenter::shownWindow() {
    return window();
}
