/*
 * Times pairs of typed and deleted characters through the app driver, with the focus changes
 * outside the clock.
 */
#include "bench/BenchTyping.h"

#include <chrono>

#include "platform/driver/AppDriver.h"
#include "platform/uikit/UITextView.h"

double benchTypeInto(const std::shared_ptr<UITextView>& view, int keystrokes) {
    if (!view->becomeFirstResponder()) return -1;
    bool arrived = true;
    auto start = std::chrono::steady_clock::now();
    // An odd count rounds down: 201 sends 200 keystrokes.
    for (int key = 0; key < keystrokes / 2; ++key) {
        // The call stands left of &&, so it still runs after an earlier failure.
        arrived = AppDriver::typeText("x") && arrived;
        arrived = AppDriver::deleteBackward() && arrived;
    }
    double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    view->resignFirstResponder();
    return arrived ? elapsed : -1;
}
