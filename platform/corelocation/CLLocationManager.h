#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"

enum class CLAuthorizationStatus { NotDetermined, Restricted, Denied, AuthorizedAlways, AuthorizedWhenInUse };

class CLLocationManager;

class CLLocationManagerDelegate {
public:
    virtual ~CLLocationManagerDelegate() = default;
    virtual void locationManagerDidChangeAuthorizationStatus(CLLocationManager& manager,
                                                             CLAuthorizationStatus status) {}
};

// The location service: the app's authorization and whether location services are on at all,
// both device-wide. A manager with a delegate reports the authorization on the main queue: the
// current state soon after the delegate is set, then every change while the manager lives.
// The state is the device's, set by the host or a test; the user's answer to the system prompt
// comes in through answerAuthorizationPrompt. Main thread only; make managers with make_shared.
class CLLocationManager : public NSObject, public std::enable_shared_from_this<CLLocationManager> {
public:
    static CLAuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled();

    std::shared_ptr<CLLocationManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CLLocationManagerDelegate>& delegate);
    // While undecided (and services are on), shows the system prompt.
    void requestWhenInUseAuthorization();

    // The device's state (host, tests) and the user at the prompt (driver).
    static void setAuthorizationStatus(CLAuthorizationStatus status);
    static void setLocationServicesEnabled(bool enabled);
    static bool isShowingAuthorizationPrompt();
    // False when no prompt shows.
    static bool answerAuthorizationPrompt(CLAuthorizationStatus status);
    // Undecided, services on, no prompt.
    static void reset();

private:
    void report();

    std::weak_ptr<CLLocationManagerDelegate> delegate_;
};
