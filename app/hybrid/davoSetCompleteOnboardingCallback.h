#pragma once

#include "app/hybrid/HybridCallbackCommand.h"

// davoCall("davoSetCompleteOnboardingCallback", fn): the function that receives the new app's onboarding
// flag.
class davoSetCompleteOnboardingCallback : public HybridCallbackCommand {
public:
    davoSetCompleteOnboardingCallback()
        : HybridCallbackCommand(&ReactNativeManager::setCompleteOnboardingCallback,
                                "davoSetCompleteOnboardingCallback") {}
};
