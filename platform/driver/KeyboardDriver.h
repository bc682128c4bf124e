#pragma once

#include <cstdint>
#include <string>

#include "platform/coregraphics/CGGeometry.h"

// Keyboard height on a phone, in points.
inline constexpr double UIKeyboardDefaultHeight = 336;
// Duration of the keyboard's animation on the run loop's clock.
inline constexpr double UIKeyboardAnimationDuration = 0.25;

// The software keyboard coming and going, and keys pressed on a hardware keyboard. Main thread
// only.
class KeyboardDriver {
public:
    // Will-change-frame and will-show (or will-hide) at once, the did- notifications after the
    // keyboard's animation. Frames are in screen coordinates. While it shows, the keyboard's
    // window (hidden to touches and dumps) follows the app's windows in
    // UIApplication::windows(), holding the keyboard's host view of the system version:
    // UIInputSetContainerView from 8, UIPeripheralHost from 3.2, UIKeyboard below.
    static void showKeyboard(double height = UIKeyboardDefaultHeight);
    static void hideKeyboard();
    static bool isKeyboardShown();
    static CGRect keyboardFrame();

    // A hardware key pressed with modifier flags (bits of UIKeyCommand.h). The responder chain
    // is walked from the key window's first responder, or from the top-most presented
    // controller when nothing is first responder; the first key command offered whose input and
    // flags are equal to the press sends its action. False when no command matches.
    static bool pressKeys(const std::string& input, std::int64_t modifierFlags);

    // No keyboard shown, and none made yet (tests, with a fresh application).
    static void reset();
};
