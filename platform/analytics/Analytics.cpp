/*
 * Keeps logged events and the latest user id in one process-wide recorder; one mutex guards both,
 * and readers get copies they can use without it.
 */
#include "platform/analytics/Analytics.h"

Analytics& Analytics::shared() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* analytics = new Analytics();
    return *analytics;
}

void Analytics::logEvent(const std::string& name, const Value& parameters) {
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters});
}

void Analytics::setUserID(const std::string& userID) {
    std::lock_guard lock(mutex_);
    userID_ = userID;
}

std::vector<Analytics::Event> Analytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::optional<std::string> Analytics::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

void Analytics::reset() {
    std::lock_guard lock(mutex_);
    events_.clear();
    userID_.reset();
}
