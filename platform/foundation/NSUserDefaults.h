#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// User defaults: the standard store and named suites, each a JSON file under
// Library/Preferences of its container (an app group's shared container when the deliverable
// belongs to that group, else the app's own), written through on every change. Another process may
// share a suite (an app group): a read notices that the file changed on disk and takes the
// other process's values, and a write merges them first, so the last writer wins per key.
// A write that fails is logged and the change kept in memory until a later change or
// synchronize() writes it. Thread-safe.
class NSUserDefaults {
public:
    static NSUserDefaults& standardUserDefaults();
    // A named suite (for an app group, its shared container). nullptr for a name that cannot
    // name a file: empty, ".", "..", or holding "/" or NUL.
    static std::shared_ptr<NSUserDefaults> suite(const std::string& name);
    // Forgets loaded stores so the next use reads the files of the current app home.
    static void reloadAll();

    std::optional<Value> objectForKey(const std::string& key);
    std::string stringForKey(const std::string& key);
    bool boolForKey(const std::string& key);
    // Both answer whether the change reached the file.
    bool setObject(const std::string& key, Value value);
    bool removeObjectForKey(const std::string& key);
    // Writes the changes not yet on disk and reads what other processes wrote. False when
    // changes remain unwritten.
    bool synchronize();

    explicit NSUserDefaults(std::string name);

private:
    // Tells one version of the file from another: every write replaces the file.
    struct FileStamp {
        unsigned long long device = 0, inode = 0, size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> stampOf(const std::string& path);

    std::string filePath() const;
    void loadIfNeeded();
    void readFile(const std::string& path);
    bool change(const std::string& key, std::optional<Value> value);
    bool save();

    std::string name_;
    std::mutex mutex_;
    bool loaded_ = false;
    std::string loadedFrom_;
    Value values_ = Value::Dictionary();
    // Changes made here that are not on disk yet; nullopt for a removed key.
    std::map<std::string, std::optional<Value>> unwritten_;
    // The file as last read or written; nullopt when there was none.
    std::optional<FileStamp> stamp_;
};
