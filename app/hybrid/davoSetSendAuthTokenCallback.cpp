/*
 * Registers the command; HybridCallbackCommand supplies the handling, using the auth-token setter.
 */
#include "app/hybrid/davoSetSendAuthTokenCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetSendAuthTokenCallback);
