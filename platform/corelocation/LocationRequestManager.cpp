/*
 * Keeps the running requests in a map by ID and feeds them the fixes and failures the device
 * delivers. A one-shot request leaves the map through finish, whether by a good enough fix, a
 * timeout, a failure or a refusal, and its block is called once it is out. A subscription stays
 * until it is cancelled or everything is reset. Fixes, failures and refusals are handled in work
 * posted to the main queue, so blocks may add or cancel requests, and IDs are looked up again
 * before use.
 */
#include "platform/corelocation/LocationRequestManager.h"

#include <algorithm>
#include <vector>

#include "platform/corelocation/CLLocationManager.h"
#include "platform/foundation/DispatchQueue.h"

namespace {
struct Limit {
    LocationRequestManager::Accuracy level;
    double radius;  // metres
    double age;     // seconds
};
// Ordered from strictest to loosest, because the search takes the first row that fits.
constexpr Limit kLimits[] = {
    {LocationRequestManager::Accuracy::Room, 5, 5},
    {LocationRequestManager::Accuracy::House, 15, 15},
    {LocationRequestManager::Accuracy::Block, 100, 60},
    {LocationRequestManager::Accuracy::Neighborhood, 1000, 300},
    {LocationRequestManager::Accuracy::City, 5000, 600},
};
}  // namespace

LocationRequestManager& LocationRequestManager::shared() {
    static LocationRequestManager manager;
    return manager;
}

// Judges the fix as of now, so the same fix drops to lower levels as it ages. With a radius of 10
// m and an age of 20 s it fails Room on both limits and House on age (20 > 15), and comes out as
// Block.
LocationRequestManager::Accuracy LocationRequestManager::achievedAccuracyOfLocation(
    const CLLocation& location) {
    double radius = location.horizontalAccuracy();
    double age = location.age();
    // A negative radius means unknown accuracy and would otherwise pass every radius limit.
    if (radius < 0) return Accuracy::None;
    for (const Limit& limit : kLimits) {
        if (radius <= limit.radius && age <= limit.age) return limit.level;
    }
    return Accuracy::None;
}

// Undecided authorization is no refusal: such a request keeps waiting, as the user may still
// answer the prompt.
std::optional<LocationRequestManager::Status> LocationRequestManager::refusal() {
    if (!CLLocationManager::locationServicesEnabled()) return Status::ServicesDisabled;
    switch (CLLocationManager::authorizationStatus()) {
        case CLAuthorizationStatus::Denied:
            return Status::ServicesDenied;
        case CLAuthorizationStatus::Restricted:
            return Status::ServicesRestricted;
        default:
            return std::nullopt;
    }
}

LocationRequestManager::RequestID LocationRequestManager::add(Request request) {
    RequestID requestID = nextID_++;
    requests_.emplace(requestID, std::move(request));
    if (auto status = refusal()) {
        // Posted rather than called here, so that the caller has the ID before its block runs and
        // can still cancel. A refused subscription is told so but stays registered for later
        // updates.
        DispatchQueue::main().async([this, requestID, status = *status] {
            auto found = requests_.find(requestID);
            if (found == requests_.end()) return;
            if (!found->second.subscription) {
                finish(requestID, status);
            } else {
                Block block = found->second.block;
                block(std::nullopt, Accuracy::None, status);
            }
        });
    }
    return requestID;
}

LocationRequestManager::RequestID LocationRequestManager::requestLocationWithDesiredAccuracy(Accuracy desired,
                                                                                             double timeout,
                                                                                             Block block) {
    RequestID requestID = add({desired, false, std::move(block), 0, std::nullopt});
    // The entry is still there even when access is refused, since the refusal is only queued at
    // this point.
    auto found = requests_.find(requestID);
    found->second.timeout = RunLoop::main().after(timeout, [this, requestID] {
        // Read when the timer fires, so an answer given during the wait counts.
        bool undecided = CLLocationManager::authorizationStatus() == CLAuthorizationStatus::NotDetermined;
        finish(requestID, undecided ? Status::ServicesNotDetermined : Status::TimedOut);
    });
    return requestID;
}

LocationRequestManager::RequestID LocationRequestManager::subscribeToLocationUpdatesWithDesiredAccuracy(
    Accuracy desired, Block block) {
    return add({desired, true, std::move(block), 0, std::nullopt});
}

// The block is dropped without being called.
void LocationRequestManager::cancelLocationRequest(RequestID requestID) {
    auto found = requests_.find(requestID);
    if (found == requests_.end()) return;
    if (found->second.timeout) RunLoop::main().cancel(found->second.timeout);
    requests_.erase(found);
}

// Relies on the enum values rising with precision. Subscriptions count too, and with no requests
// the result is None.
LocationRequestManager::Accuracy LocationRequestManager::desiredAccuracy() const {
    Accuracy highest = Accuracy::None;
    for (const auto& [requestID, request] : requests_) highest = std::max(highest, request.desired);
    return highest;
}

void LocationRequestManager::finish(RequestID requestID, Status status) {
    auto found = requests_.find(requestID);
    if (found == requests_.end()) return;
    // Taken out of the map before the block runs, so the block may freely add or cancel requests
    // and a second finish for this ID does nothing.
    Request request = std::move(found->second);
    requests_.erase(found);
    if (request.timeout) RunLoop::main().cancel(request.timeout);
    Accuracy achieved = request.best ? achievedAccuracyOfLocation(*request.best) : Accuracy::None;
    request.block(request.best, achieved, status);
}

void LocationRequestManager::deliverLocation(const CLLocation& location) {
    DispatchQueue::main().async([this, location] {
        // Measured when the queued work runs, so time spent in the queue counts towards the age.
        Accuracy achieved = achievedAccuracyOfLocation(location);
        // The IDs are copied because blocks change the map during the loop. A request added by a
        // block is not in the copy and does not get this fix.
        std::vector<RequestID> requestIDs;
        for (const auto& [requestID, request] : requests_) requestIDs.push_back(requestID);
        // A block may cancel or add requests: each one is looked up again.
        for (RequestID requestID : requestIDs) {
            auto found = requests_.find(requestID);
            if (found == requests_.end()) continue;
            Request& request = found->second;
            if (request.subscription) {
                // A copy, since the block may cancel its own subscription and so destroy the
                // stored one while it runs.
                Block block = request.block;
                block(location, achieved, Status::Success);
                continue;
            }
            // The held fix is judged again at its present age and a tie goes to the newer one. A
            // 10 m fix that was House when fresh is Block after 20 s, so a new 80 m fix replaces
            // it.
            if (!request.best || achieved >= achievedAccuracyOfLocation(*request.best))
                request.best = location;
            if (achieved >= request.desired) finish(requestID, Status::Success);
        }
    });
}

void LocationRequestManager::deliverStatus(Status status) {
    DispatchQueue::main().async([this, status] {
        std::vector<RequestID> requestIDs;
        for (const auto& [requestID, request] : requests_) requestIDs.push_back(requestID);
        for (RequestID requestID : requestIDs) {
            auto found = requests_.find(requestID);
            if (found == requests_.end()) continue;
            if (found->second.subscription) {
                Block block = found->second.block;
                block(std::nullopt, Accuracy::None, status);
            } else {
                // The one-shot request ends with this status, and its block still gets the best
                // fix seen so far, if there is one.
                finish(requestID, status);
            }
        }
    });
}

void LocationRequestManager::reset() {
    for (const auto& [requestID, request] : requests_) {
        // IDs start again at 1, so a timer left running could end a new request that has the same
        // number.
        if (request.timeout) RunLoop::main().cancel(request.timeout);
    }
    requests_.clear();
    nextID_ = 1;
}
