#pragma once

#include <memory>
#include <string>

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
// The authorization is what the user answered at the system's prompt (PermissionPrompts), kept
// across launches (PermissionAnswers) but for "Allow Once", which lasts this launch, or what the host
// or a test sets. Main thread only; make managers with make_shared.
class CLLocationManager : public NSObject, public std::enable_shared_from_this<CLLocationManager> {
public:
    static CLAuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled();

    std::shared_ptr<CLLocationManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CLLocationManagerDelegate>& delegate);
    // While undecided (and services are on), shows the system prompt: "Allow Once" (authorized
    // when in use, for this launch), "Allow While Using App" (authorized when in use) and "Don't
    // Allow" (denied). The managers report the answer.
    void requestWhenInUseAuthorization();

    // The device's state for this launch (host, tests) and the user at the prompt: the answer a
    // tap on the prompt's button of that title gives (tests); false when the prompt is not in front.
    static void setAuthorizationStatus(CLAuthorizationStatus status);
    static void setLocationServicesEnabled(bool enabled);
    static bool isShowingAuthorizationPrompt();
    static bool answerAuthorizationPrompt(const std::string& button);
    // As a new launch on this home: the authorization the user left (undecided unless answered on
    // this home), services on, no prompt.
    static void reset();

private:
    void report();

    std::weak_ptr<CLLocationManagerDelegate> delegate_;
};
