#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/corelocation/CLLocation.h"
#include "platform/foundation/RunLoop.h"

// Location requests with blocks over the device's location updates: one-shot requests that end
// at a desired accuracy or a timeout, and subscriptions that hear every update until cancelled.
// Every block runs on the main queue. Fixes and failures come from the device (the host or a
// test) through deliverLocation and deliverStatus. Main thread only.
class LocationRequestManager {
public:
    // A fix achieves the highest level whose radius and age limits it meets.
    enum class Accuracy { None = 0, City = 1, Neighborhood = 2, Block = 3, House = 4, Room = 5 };
    enum class Status {
        Success = 0,
        TimedOut = 1,
        ServicesNotDetermined = 2,  // the user has not answered the permission prompt
        ServicesDenied = 3,
        ServicesRestricted = 4,
        ServicesDisabled = 5,  // location services are off for every app
        Error = 6,
    };
    using RequestID = std::int64_t;
    using Block =
        std::function<void(const std::optional<CLLocation>& location, Accuracy achieved, Status status)>;

    static LocationRequestManager& shared();

    // Ends with success at the first fix that meets the level, else at the timeout (seconds from
    // now) with the best fix seen and the status timed out (not determined while the user has
    // not answered the prompt), or at once when location access is off or refused.
    RequestID requestLocationWithDesiredAccuracy(Accuracy desired, double timeout, Block block);
    // Hears every update: each fix with its level and success, each failure with no fix.
    RequestID subscribeToLocationUpdatesWithDesiredAccuracy(Accuracy desired, Block block);
    // An unknown or finished request is ignored.
    void cancelLocationRequest(RequestID requestID);

    static Accuracy achievedAccuracyOfLocation(const CLLocation& location);
    // What the device is asked for: the highest level among the running requests.
    Accuracy desiredAccuracy() const;
    std::size_t activeRequestCount() const { return requests_.size(); }

    // The device reports a fix or a failure.
    void deliverLocation(const CLLocation& location);
    void deliverStatus(Status status);
    // No requests.
    void reset();

private:
    struct Request {
        Accuracy desired;
        bool subscription;
        Block block;
        RunLoop::TimerID timeout = 0;
        std::optional<CLLocation> best;
    };

    RequestID add(Request request);
    void finish(RequestID requestID, Status status);
    static std::optional<Status> refusal();

    std::map<RequestID, Request> requests_;
    RequestID nextID_ = 1;
};
