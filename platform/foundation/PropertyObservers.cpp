/*
 * Keeps handlers in a flat list in order of registration; notify() picks out those of its key.
 */
#include "platform/foundation/PropertyObservers.h"

#include <algorithm>

void PropertyObservers::add(const void* observer, const std::string& key, Handler handler) {
    // Registering a pair again replaces its handler and moves it to the end of the order.
    remove(observer, key);
    entries_.push_back({observer, key, std::move(handler)});
}

void PropertyObservers::remove(const void* observer, const std::string& key) {
    std::erase_if(entries_,
                  [&](const Entry& entry) { return entry.observer == observer && entry.key == key; });
}

void PropertyObservers::notify(const std::string& key) const {
    // A copy, since a handler may add or remove observers while the loop runs.
    auto entries = entries_;
    for (const auto& entry : entries) {
        if (entry.key == key && entry.handler) entry.handler(key);
    }
}

std::size_t PropertyObservers::count(const std::string& key) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const Entry& entry) { return entry.key == key; }));
}
