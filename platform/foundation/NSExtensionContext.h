#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

// The request an extension serves: the items the host app handed over, and how the extension
// ended it (completed, or cancelled with an error). Only the first ending counts. Main thread.
class NSExtensionContext {
public:
    enum class Outcome { Pending, Completed, Cancelled };

    explicit NSExtensionContext(std::vector<std::shared_ptr<NSObject>> inputItems = {})
        : inputItems_(std::move(inputItems)) {}

    const std::vector<std::shared_ptr<NSObject>>& inputItems() const { return inputItems_; }

    void completeRequestReturningItems(std::vector<std::shared_ptr<NSObject>> items,
                                       std::function<void(bool expired)> completionHandler);
    void cancelRequestWithError(const NSError& error);

    Outcome outcome() const { return outcome_; }
    const std::optional<NSError>& cancellationError() const { return cancellationError_; }
    const std::vector<std::shared_ptr<NSObject>>& returnedItems() const { return returnedItems_; }
    // The host hears once when the request ends.
    void setRequestEndedHandler(std::function<void(Outcome)> handler) { endedHandler_ = std::move(handler); }

private:
    bool end(Outcome outcome);

    std::vector<std::shared_ptr<NSObject>> inputItems_;
    Outcome outcome_ = Outcome::Pending;
    std::optional<NSError> cancellationError_;
    std::vector<std::shared_ptr<NSObject>> returnedItems_;
    std::function<void(Outcome)> endedHandler_;
};
