#pragma once

#include "platform/foundation/PrivacyPrompts.h"
#include "platform/foundation/SharedImplementation.h"

// What shows the system's permission prompts, set by the UI framework: `show` puts the prompt in
// front of the app's windows, whose buttons, when tapped, call PrivacyPrompts::tapButton;
// `hide` takes it away. Main thread only.
class PrivacyPromptPresenter : public SharedImplementation<PrivacyPromptPresenter> {
public:
    virtual ~PrivacyPromptPresenter() = default;
    virtual void show(const PrivacyPrompts::Prompt& prompt) = 0;
    virtual void hide() = 0;
};
