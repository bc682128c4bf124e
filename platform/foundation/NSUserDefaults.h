#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// User defaults: the standard store and named suites, each a JSON file under
// Library/Preferences of its container, written through on every change.
class NSUserDefaults {
public:
    static NSUserDefaults& standardUserDefaults();
    // A named suite (for an app group, its shared container). nullptr for an empty name.
    static std::shared_ptr<NSUserDefaults> suite(const std::string& name);
    // Forgets loaded stores so the next use reads the files of the current app home.
    static void reloadAll();

    std::optional<Value> objectForKey(const std::string& key);
    std::string stringForKey(const std::string& key);
    bool boolForKey(const std::string& key);
    void setObject(const std::string& key, Value value);
    void removeObjectForKey(const std::string& key);

    explicit NSUserDefaults(std::string name);

private:
    std::string filePath() const;
    void loadIfNeeded();
    void save();

    std::string name_;
    std::mutex mutex_;
    bool loaded_ = false;
    std::string loadedFrom_;
    Value values_ = Value::Dictionary();
};
