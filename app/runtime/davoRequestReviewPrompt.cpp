/*
 * Asks StoreKit for its review prompt; true says only that it was asked, since the system decides
 * whether to show it.
 */
#include "app/runtime/davoRequestReviewPrompt.h"

#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/storekit/SKStoreReviewController.h"

TALLYVANE_REGISTER_CLASS(davoRequestReviewPrompt);

ScriptValue davoRequestReviewPrompt::handleWithArguments(const ScriptArguments& arguments) {
    SKStoreReviewController::requestReview();
    return VAVIVE::jsTrue();
}
