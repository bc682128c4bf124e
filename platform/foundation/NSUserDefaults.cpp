/*
 * Keeps key-value stores in memory and mirrors each to a JSON file. Reads and changes both pass
 * through loadIfNeeded(), which compares the file's stamp with the remembered one and rereads the
 * file when they differ. A change edits values_, is recorded in unwritten_, and is then merged
 * with the file and written by save(). The private steps that touch this state take no lock
 * themselves: their public callers and change() hold mutex_ throughout.
 */
#include "platform/foundation/NSUserDefaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/SystemLog.h"

namespace {
std::mutex suitesMutex;
// Built at first use; callers hold suitesMutex while they touch the map.
std::map<std::string, std::shared_ptr<NSUserDefaults>>& suites() {
    static std::map<std::string, std::shared_ptr<NSUserDefaults>> map;
    return map;
}

constexpr const char* kLibrary = "Library";
constexpr const char* kPreferences = "Preferences";
}  // namespace

NSUserDefaults::NSUserDefaults(std::string name) : name_(std::move(name)) {}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    // Never deleted, so it stays usable while other statics are destroyed at exit. The empty name
    // is what location() recognises as the standard store.
    static auto* defaults = new NSUserDefaults("");
    return *defaults;
}

std::shared_ptr<NSUserDefaults> NSUserDefaults::suite(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return nullptr;
    std::lock_guard lock(suitesMutex);
    // One object per name, so users of a suite share its mutex_ and its unwritten changes.
    auto& slot = suites()[name];
    if (!slot) slot = std::make_shared<NSUserDefaults>(name);
    return slot;
}

void NSUserDefaults::reloadAll() {
    {
        std::lock_guard lock(standardUserDefaults().mutex_);
        // The next loadIfNeeded() then starts afresh, which also drops changes that were not yet
        // written.
        standardUserDefaults().loaded_ = false;
    }
    std::lock_guard lock(suitesMutex);
    suites().clear();
}

std::string NSUserDefaults::Location::path() const {
    return container + "/" + kLibrary + "/" + kPreferences + "/" + fileName;
}

NSUserDefaults::Location NSUserDefaults::location() const {
    if (name_.empty()) return {AppContainer::home(), "standard.json", false};
    auto container = AppContainer::containerForApplicationGroup(name_);
    // Without a group container the suite lives in the app home under its own name, so "abc"
    // becomes "abc.json", and save() uses the durability of an unshared file.
    return {container.value_or(AppContainer::home()), name_ + ".json", container.has_value()};
}

std::optional<FolderHandle> NSUserDefaults::openPreferences(const Location& where, bool create,
                                                            std::string* refusal) {
    if (where.container.empty()) {
        *refusal = "There is no app home.";
        return std::nullopt;
    }
    auto folder = FolderHandle::open(where.container, refusal);
    for (const char* name : {kLibrary, kPreferences}) {
        // When only reading, a missing folder ends the walk with `refusal` untouched, so
        // readFile() treats it as an empty store and logs nothing.
        if (!folder || (!create && folder->kindOf(name) == FolderHandle::EntryKind::None))
            return std::nullopt;
        // Each folder is opened relative to the handle before it, not by a full path, so the walk
        // stays below the container.
        folder = create ? folder->openOrMakeFolder(name, refusal) : folder->openFolder(name, refusal);
    }
    return folder;
}

std::optional<NSUserDefaults::FileStamp> NSUserDefaults::stampOf(const std::optional<FolderHandle>& folder,
                                                                 const std::string& name) {
    struct stat info {};
    // A missing file and a failed stat both give nullopt. Two nullopts compare equal, so a file
    // that stays absent is not read again.
    if (!folder || ::fstatat(folder->descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileStamp{
        static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
        static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec)};
}

void NSUserDefaults::loadIfNeeded() {
    Location where = location();
    std::string refusal;
    auto folder = openPreferences(where, false, &refusal);
    std::string path = where.path();
    // The path differs when the container has changed since the last load. Pending changes
    // belonged to the former file, so they are dropped here, whereas a new stamp on the same path
    // keeps them.
    if (!loaded_ || loadedFrom_ != path) {
        loaded_ = true;
        loadedFrom_ = path;
        unwritten_.clear();
        readFile(folder, where, refusal);
    } else if (stampOf(folder, where.fileName) != stamp_) {
        readFile(folder, where, refusal);
    }
}

void NSUserDefaults::readFile(const std::optional<FolderHandle>& folder, const Location& where,
                              const std::string& refusal) {
    // The stamp first: a write that lands between the two is read again next time.
    stamp_ = stampOf(folder, where.fileName);
    // Starting from empty makes keys that have gone from the file disappear from memory too.
    values_ = Value::Dictionary();
    std::string error = refusal;
    if (folder && folder->kindOf(where.fileName) != FolderHandle::EntryKind::None) {
        if (auto text = FileSystem::readFile(folder->descriptor(), where.fileName, &error)) {
            auto parsed = Value::parseJSON(*text);
            if (parsed && parsed->isDictionary()) values_ = *parsed;
        }
    }
    if (!error.empty())
        SystemLog::write("NSUserDefaults: couldn't read " + where.path() + " (" + error +
                         "); its values are not used");
    // What this process changed since it last wrote is newer than the file.
    for (const auto& [key, value] : unwritten_) {
        // An empty optional is a removal: if the file still holds "a" and "a" was removed here, it
        // is erased again after the read.
        if (value) {
            values_.asDictionary().set(key, *value);
        } else {
            values_.asDictionary().erase(key);
        }
    }
}

bool NSUserDefaults::change(const std::string& key, std::optional<Value> value) {
    std::lock_guard lock(mutex_);
    // Loading comes before the edit because it may rebuild values_ and clear unwritten_, which
    // would lose the new change.
    loadIfNeeded();
    if (value) {
        values_.asDictionary().set(key, *value);
    } else {
        values_.asDictionary().erase(key);
    }
    // Recorded before save(), which may reread the file and then relies on unwritten_ to put this
    // change back. A removal is stored as nullopt rather than left out.
    unwritten_[key] = std::move(value);
    return save();
}

bool NSUserDefaults::save() {
    Location where = location();
    std::string error;
    auto folder = openPreferences(where, true, &error);
    // An exclusive lock on the folder while one process reads, merges and writes, so that two
    // processes saving at once cannot drop each other's keys; it goes with the folder's descriptor.
    while (folder && ::flock(folder->descriptor(), LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another process may have written between loadIfNeeded() and the lock, so the stamp is
    // checked again. If the file was {a:1}, this process set b to 2 and the other set a to 3, the
    // reread gives {a:3} and the merge writes {a:3, b:2}.
    if (folder && stampOf(folder, where.fileName) != stamp_) readFile(folder, where, "");
    std::string text;
    try {
        text = values_.toJSON(true);
    } catch (const JSONWriteError&) {
        // Values that JSON cannot hold are kept in memory only.
        return false;
    }
    // A group's suite is what another process takes, often as soon as this one has ended (the
    // share extension's record for the app): on the disk, folder and all, before the write answers.
    auto durability = where.sharedWithGroup ? FileSystem::Durability::BeforeReturning
                                            : FileSystem::Durability::DataBeforeRename;
    // On failure unwritten_ and stamp_ stay as they were, which is what lets a later save() try
    // again.
    if (!folder ||
        !FileSystem::writeAtomically(folder->descriptor(), where.fileName, text, &error, durability)) {
        SystemLog::write("NSUserDefaults: couldn't write " + where.path() + " (" + error +
                         "); the values stay in memory and are written at the next change");
        return false;
    }
    unwritten_.clear();
    // Taken while the folder is still locked, so the stamp is that of the file just written and
    // the next load does not mistake it for another process's write.
    stamp_ = stampOf(folder, where.fileName);
    return true;
}

bool NSUserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // With nothing pending no file is written; the load above has already taken in changes from
    // outside.
    return unwritten_.empty() || save();
}

std::optional<Value> NSUserDefaults::objectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // Returns a copy, because the pointer leads into values_, which a later load may replace once
    // the lock is released.
    if (const Value* v = values_.find(key)) return *v;
    return std::nullopt;
}

std::string NSUserDefaults::stringForKey(const std::string& key) {
    auto v = objectForKey(key);
    if (!v) return {};
    // A missing key gives an empty string; a value of another type gives its description.
    return v->isString() ? v->asString() : v->description();
}

bool NSUserDefaults::boolForKey(const std::string& key) {
    auto v = objectForKey(key);
    if (!v) return false;
    if (v->isNumber()) return v->asDouble() != 0;
    // The comparison is exact: "YES" and "true" count as true, "yes" and "TRUE" as false. Numbers
    // were settled above, where anything but 0 is true.
    if (v->isString()) return v->asString() == "YES" || v->asString() == "true" || v->asString() == "1";
    return v->asBool();
}

bool NSUserDefaults::setObject(const std::string& key, Value value) {
    return change(key, std::move(value));
}

bool NSUserDefaults::removeObjectForKey(const std::string& key) {
    return change(key, std::nullopt);
}
