#pragma once

#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/SharedImplementation.h"

// What shows the system's permission prompts, set by the UI framework: `show` puts the prompt in
// front of the app's windows, whose buttons, when tapped, call PermissionPrompts::tapButton;
// `hide` takes it away. Main thread only.
class PermissionPromptPresenter : public SharedImplementation<PermissionPromptPresenter> {
public:
    virtual ~PermissionPromptPresenter() = default;
    virtual void show(const PermissionPrompts::Prompt& prompt) = 0;
    virtual void hide() = 0;
};
