#pragma once

#include <memory>

#include "platform/foundation/PermissionPromptPresenter.h"

class UIWindow;

// The system's permission prompt on screen: a window of its own in front of the app's, whose
// dimming view keeps everything under it out of reach (`UIView #privacyPrompt.dimming`), with
// the alert centred on it: the title, the message and a button for each answer, one under the
// other, as every alert shows them. It takes the keyboard from the input focused under it, which
// gets it back once the prompt has gone. Main thread only.
class PermissionAlertPresenter : public PermissionPromptPresenter {
public:
    void show(const PermissionPrompts::Prompt& prompt) override;
    void hide() override;

    // The prompt's window while a prompt shows.
    static std::shared_ptr<UIWindow> shownWindow();
};
