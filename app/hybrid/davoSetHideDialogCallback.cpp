/*
 * Registers the command; HybridCallbackCommand supplies the handling, using the hide-dialog
 * setter.
 */
#include "app/hybrid/davoSetHideDialogCallback.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoSetHideDialogCallback);
