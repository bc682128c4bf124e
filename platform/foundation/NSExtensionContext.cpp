#include "platform/foundation/NSExtensionContext.h"

#include "platform/foundation/RunLoop.h"

bool NSExtensionContext::end(Outcome outcome) {
    if (outcome_ != Outcome::Pending) return false;
    outcome_ = outcome;
    if (auto handler = std::move(endedHandler_))
        RunLoop::main().async([handler, outcome] { handler(outcome); });
    return true;
}

void NSExtensionContext::completeRequestReturningItems(std::vector<std::shared_ptr<NSObject>> items,
                                                       std::function<void(bool expired)> completionHandler) {
    if (!end(Outcome::Completed)) return;
    returnedItems_ = std::move(items);
    if (completionHandler) RunLoop::main().async([completionHandler] { completionHandler(false); });
}

void NSExtensionContext::cancelRequestWithError(const NSError& error) {
    if (!end(Outcome::Cancelled)) return;
    cancellationError_ = error;
}
