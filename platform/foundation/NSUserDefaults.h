#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/FolderHandle.h"
#include "platform/foundation/Value.h"

// User defaults: the standard store and named suites, each a JSON file under
// Library/Preferences of its container (an app group's shared container when the deliverable
// belongs to that group, else the app's own), written through on every change. The file is reached
// from its container down with no link followed: a link in the place of Library, Preferences, the
// file or the temporary file of a write leads out of the container, so the file is then neither
// read (its values are none, and that is logged) nor written. Another process may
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
    // The container the store belongs to (the app home, or the app group's shared container) and
    // the file's name in its Library/Preferences.
    struct Location {
        std::string container;
        std::string fileName;
        bool sharedWithGroup = false;  // the container is an app group's
        std::string path() const;
    };
    Location location() const;
    // The container's Library/Preferences, made on the way when `create`. Nothing when it cannot
    // be opened: with the reason, unless a folder on the way is only missing.
    static std::optional<FolderHandle> openPreferences(const Location& where, bool create,
                                                       std::string* refusal);
    static std::optional<FileStamp> stampOf(const std::optional<FolderHandle>& folder,
                                            const std::string& name);

    void loadIfNeeded();
    // `refusal` says why the folder could not be opened, when it could not.
    void readFile(const std::optional<FolderHandle>& folder, const Location& where,
                  const std::string& refusal);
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
