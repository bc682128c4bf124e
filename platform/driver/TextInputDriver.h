#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSRange.h"

class UIResponder;

// The keyboard and the edit menu, as the user works them: everything goes to the first
// responder of the key window (else of any window), through the same delegate questions and
// events as on a device. Each call answers false when there is no text input with the focus
// (or, for the menu, nothing to choose). Main thread only.
class TextInputDriver {
public:
    static std::shared_ptr<UIResponder> focusedResponder();

    // One key per character, each to the input that has the focus when it is pressed; "\n"
    // presses return.
    static bool typeText(const std::string& text);
    static bool pressReturn();
    static bool deleteBackward();
    static bool setMarkedText(const std::string& text, NSRange selectedRange = {});
    static bool unmarkText();
    // Paste, copy, cut and select-all as chosen from the edit menu: sent to the first object
    // along the chain that can perform them; false when none can.
    static bool paste() { return sendEditAction("paste:"); }
    static bool sendEditAction(const std::string& action);
    // Chooses the item of that title from the shown edit menu, which then hides.
    static bool tapMenuItem(const std::string& title);
};
