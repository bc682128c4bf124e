#include "platform/corelocation/CLLocationManager.h"

#include <vector>

#include "platform/foundation/DispatchQueue.h"

namespace {
struct State {
    CLAuthorizationStatus status = CLAuthorizationStatus::NotDetermined;
    bool servicesEnabled = true;
    bool prompting = false;
    // Managers that report changes; a manager that is gone reports nothing.
    std::vector<std::weak_ptr<CLLocationManager>> managers;
};

State& state() {
    static State s;
    return s;
}

void changeStatus(CLAuthorizationStatus status) {
    bool changed = state().status != status;
    state().status = status;
    if (!changed) return;
    std::erase_if(state().managers, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : state().managers) {
        DispatchQueue::main().async([weak, status] {
            if (auto manager = weak.lock(); manager && manager->delegate()) {
                manager->delegate()->locationManagerDidChangeAuthorizationStatus(*manager, status);
            }
        });
    }
}
}  // namespace

CLAuthorizationStatus CLLocationManager::authorizationStatus() {
    return state().status;
}

bool CLLocationManager::locationServicesEnabled() {
    return state().servicesEnabled;
}

void CLLocationManager::setDelegate(const std::shared_ptr<CLLocationManagerDelegate>& delegate) {
    delegate_ = delegate;
    auto self = weak_from_this();
    std::erase_if(state().managers, [](const auto& weak) { return weak.expired(); });
    bool known = false;
    for (const auto& weak : state().managers) known = known || weak.lock() == self.lock();
    if (!known) state().managers.push_back(self);
    if (delegate) report();
}

void CLLocationManager::report() {
    DispatchQueue::main().async([weak = weak_from_this(), status = state().status] {
        if (auto manager = weak.lock(); manager && manager->delegate()) {
            manager->delegate()->locationManagerDidChangeAuthorizationStatus(*manager, status);
        }
    });
}

void CLLocationManager::requestWhenInUseAuthorization() {
    if (state().status == CLAuthorizationStatus::NotDetermined && state().servicesEnabled)
        state().prompting = true;
}

void CLLocationManager::setAuthorizationStatus(CLAuthorizationStatus status) {
    changeStatus(status);
}

void CLLocationManager::setLocationServicesEnabled(bool enabled) {
    state().servicesEnabled = enabled;
}

bool CLLocationManager::isShowingAuthorizationPrompt() {
    return state().prompting;
}

bool CLLocationManager::answerAuthorizationPrompt(CLAuthorizationStatus status) {
    if (!state().prompting) return false;
    state().prompting = false;
    changeStatus(status);
    return true;
}

void CLLocationManager::reset() {
    state().status = CLAuthorizationStatus::NotDetermined;
    state().servicesEnabled = true;
    state().prompting = false;
    state().managers.clear();
}
