#pragma once

#include <functional>
#include <string>
#include <vector>

// Observers of an object's named properties: each is told the key after that property was set.
// An observer is known by its address and registers once per key. Main thread only.
class PropertyObservers {
public:
    using Handler = std::function<void(const std::string& key)>;

    void add(const void* observer, const std::string& key, Handler handler);
    void remove(const void* observer, const std::string& key);
    // Calls the key's observers, registered at the time of the call, in order of registration.
    void notify(const std::string& key) const;
    std::size_t count(const std::string& key) const;

private:
    struct Entry {
        const void* observer;
        std::string key;
        Handler handler;
    };
    std::vector<Entry> entries_;
};
