/*
 * Settles an extension request once and tells the host. Both public endings pass through end(),
 * which refuses a second one, so the first outcome and its items or error stay.
 */
#include "platform/foundation/NSExtensionContext.h"

#include "platform/foundation/DispatchQueue.h"

bool NSExtensionContext::end(Outcome outcome) {
    if (outcome_ != Outcome::Pending) return false;
    outcome_ = outcome;
    // Queued rather than called, so the caller has stored its items or error before the host
    // looks.
    if (auto handler = std::move(endedHandler_))
        DispatchQueue::main().async([handler, outcome] { handler(outcome); });
    return true;
}

void NSExtensionContext::completeRequestReturningItems(std::vector<std::shared_ptr<NSObject>> items,
                                                       std::function<void(bool expired)> completionHandler) {
    if (!end(Outcome::Completed)) return;
    returnedItems_ = std::move(items);
    if (completionHandler) DispatchQueue::main().async([completionHandler] { completionHandler(false); });
}

void NSExtensionContext::cancelRequestWithError(const NSError& error) {
    if (!end(Outcome::Cancelled)) return;
    cancellationError_ = error;
}
