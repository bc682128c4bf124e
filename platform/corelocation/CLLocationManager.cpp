/*
 * Keeps the list of managers to notify and turns prompt answers and scripted settings into
 * authorization changes. The status itself lives in PermissionAnswers under one service name, and
 * the prompt in PermissionPrompts under the same name. Both a tapped button and
 * setAuthorizationStatus go through changeStatus, which stores the status and queues one report
 * per living manager. A manager joins the list when its delegate is set, not when it is made.
 */
#include "platform/corelocation/CLLocationManager.h"

#include <vector>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"

namespace {
constexpr const char* kService = "location";
constexpr const char* kAllowOnce = "Allow Once";
constexpr const char* kAllowWhileUsing = "Allow While Using App";
constexpr const char* kDontAllow = "Don't Allow";

const PermissionAnswers::Words<CLAuthorizationStatus, 5> kStatusWords = {
    {CLAuthorizationStatus::NotDetermined, PermissionAnswers::kNotDetermined},
    {CLAuthorizationStatus::Restricted, "restricted"},
    {CLAuthorizationStatus::Denied, "denied"},
    {CLAuthorizationStatus::AuthorizedAlways, "authorizedAlways"},
    {CLAuthorizationStatus::AuthorizedWhenInUse, "authorizedWhenInUse"},
};

struct State {
    bool servicesEnabled = true;
    // Managers that report changes; a manager that is gone reports nothing.
    std::vector<std::weak_ptr<CLLocationManager>> managers;
};

State& state() {
    static State s;
    return s;
}

// Stores the status, and reports it to the managers only if it differs from the one before.
void changeStatus(CLAuthorizationStatus status, PermissionAnswers::Lasting lasting) {
    // Compared before the store, since afterwards the two would be equal and no change would be
    // seen. The store happens even for an equal status, because how long it lasts may differ.
    bool changed = CLLocationManager::authorizationStatus() != status;
    PermissionAnswers::setStatus(kService, status, kStatusWords, lasting);
    if (!changed) return;
    std::erase_if(state().managers, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : state().managers) {
        // The report carries the status of this change, not the one in force when it runs, so two
        // quick changes arrive as two reports. The weak pointer lets the manager go in the
        // meantime, and the delegate is the one set at delivery.
        DispatchQueue::main().async([weak, status] {
            if (auto manager = weak.lock(); manager && manager->delegate()) {
                manager->delegate()->locationManagerDidChangeAuthorizationStatus(*manager, status);
            }
        });
    }
}
}  // namespace

CLAuthorizationStatus CLLocationManager::authorizationStatus() {
    return PermissionAnswers::status(kService, kStatusWords);
}

bool CLLocationManager::locationServicesEnabled() {
    return state().servicesEnabled;
}

void CLLocationManager::setDelegate(const std::shared_ptr<CLLocationManagerDelegate>& delegate) {
    delegate_ = delegate;
    auto self = weak_from_this();
    // Managers that are gone are dropped first, so that the list does not grow with dead entries
    // and the search below compares living managers.
    std::erase_if(state().managers, [](const auto& weak) { return weak.expired(); });
    bool known = false;
    for (const auto& weak : state().managers) known = known || weak.lock() == self.lock();
    // Setting a second delegate must not list the manager twice, or it would report each change
    // twice. Setting a null delegate leaves it listed, but its reports then find nobody to call.
    if (!known) state().managers.push_back(self);
    if (delegate) report();
}

void CLLocationManager::report() {
    DispatchQueue::main().async([weak = weak_from_this(), status = authorizationStatus()] {
        if (auto manager = weak.lock(); manager && manager->delegate()) {
            manager->delegate()->locationManagerDidChangeAuthorizationStatus(*manager, status);
        }
    });
}

void CLLocationManager::requestWhenInUseAuthorization() {
    // Once there is an answer the user is not asked again, and a second request while the question
    // is pending adds no second prompt.
    if (authorizationStatus() != CLAuthorizationStatus::NotDetermined || !state().servicesEnabled ||
        PermissionPrompts::isAsking(kService))
        return;
    PermissionPrompts::ask({kService,
                            "Allow " + PermissionPrompts::quotedAppName() + " to use your location?",
                            PermissionPrompts::usageDescription("NSLocationWhenInUseUsageDescription"),
                            {kAllowOnce, kAllowWhileUsing, kDontAllow},
                            [](std::size_t button) {
                                // Allowed once, the app may use the location until it next launches.
                                if (button == 0)
                                    changeStatus(CLAuthorizationStatus::AuthorizedWhenInUse,
                                                 PermissionAnswers::Lasting::ThisLaunch);
                                // The numbers follow the order of the titles above, so reordering
                                // those means changing these tests too. This button gives the same
                                // status as the first and differs only in how long it lasts.
                                if (button == 1)
                                    changeStatus(CLAuthorizationStatus::AuthorizedWhenInUse,
                                                 PermissionAnswers::Lasting::AcrossLaunches);
                                if (button == 2)
                                    changeStatus(CLAuthorizationStatus::Denied,
                                                 PermissionAnswers::Lasting::AcrossLaunches);
                            }});
}

void CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus status) {
    changeStatus(status, PermissionAnswers::Lasting::ThisLaunch);
}

void CLLocationManager::setLocationServicesEnabled(bool enabled) {
    state().servicesEnabled = enabled;
}

bool CLLocationManager::isShowingAuthorizationPrompt() {
    return PermissionPrompts::isShowing(kService);
}

bool CLLocationManager::answerAuthorizationPrompt(const std::string& button) {
    return PermissionPrompts::answer(kService, button);
}

// The managers are forgotten as well: one that outlives the reset hears of later changes only
// after its delegate is set again.
void CLLocationManager::reset() {
    PermissionPrompts::withdraw(kService);
    PermissionAnswers::forgetThisLaunch(kService);
    state().servicesEnabled = true;
    state().managers.clear();
}
