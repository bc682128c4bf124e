#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/corelocation/CLLocation.h"
#include "platform/corelocation/CLPlacemark.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

// Turns a point into the places there. The answer arrives on the main queue, never inside the
// call. What the geocoding service answers is scripted by the host or a test through the
// responder; without one it finds nothing and reports no error. Main thread only.
class CLGeocoder : public NSObject {
public:
    using CompletionHandler =
        std::function<void(const std::vector<CLPlacemark>& placemarks, const std::optional<NSError>& error)>;
    struct Answer {
        std::vector<CLPlacemark> placemarks;
        std::optional<NSError> error;
    };
    using Responder = std::function<Answer(const CLLocation& location)>;

    void reverseGeocodeLocation(const CLLocation& location, CompletionHandler completion);

    static void setResponder(Responder responder);
    // No responder.
    static void reset();
};
