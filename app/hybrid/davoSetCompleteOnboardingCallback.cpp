/*
 * Registers the command; its behaviour comes from HybridCallbackCommand and the setter passed in
 * the constructor.
 */
#include "app/hybrid/davoSetCompleteOnboardingCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetCompleteOnboardingCallback);
