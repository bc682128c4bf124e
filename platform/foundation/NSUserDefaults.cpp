#include "platform/foundation/NSUserDefaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/SystemLog.h"

namespace {
std::mutex suitesMutex;
std::map<std::string, std::shared_ptr<NSUserDefaults>>& suites() {
    static std::map<std::string, std::shared_ptr<NSUserDefaults>> map;
    return map;
}

// Holds an exclusive lock on the defaults folder while one process reads, merges and writes,
// so that two processes saving at once cannot drop each other's keys.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};
}  // namespace

NSUserDefaults::NSUserDefaults(std::string name) : name_(std::move(name)) {}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    static auto* defaults = new NSUserDefaults("");
    return *defaults;
}

std::shared_ptr<NSUserDefaults> NSUserDefaults::suite(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return nullptr;
    std::lock_guard lock(suitesMutex);
    auto& slot = suites()[name];
    if (!slot) slot = std::make_shared<NSUserDefaults>(name);
    return slot;
}

void NSUserDefaults::reloadAll() {
    {
        std::lock_guard lock(standardUserDefaults().mutex_);
        standardUserDefaults().loaded_ = false;
    }
    std::lock_guard lock(suitesMutex);
    suites().clear();
}

std::string NSUserDefaults::filePath() const {
    if (name_.empty()) return AppContainer::libraryDirectory() + "/Preferences/standard.json";
    auto container = AppContainer::containerForApplicationGroup(name_);
    return (container ? *container + "/Library" : AppContainer::libraryDirectory()) + "/Preferences/" +
           name_ + ".json";
}

std::optional<NSUserDefaults::FileStamp> NSUserDefaults::stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{
        static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
        static_cast<unsigned long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec),
        static_cast<long long>(info.st_mtim.tv_nsec)};
}

void NSUserDefaults::loadIfNeeded() {
    std::string path = filePath();
    if (!loaded_ || loadedFrom_ != path) {
        loaded_ = true;
        loadedFrom_ = path;
        unwritten_.clear();
        readFile(path);
    } else if (stampOf(path) != stamp_) {
        readFile(path);
    }
}

void NSUserDefaults::readFile(const std::string& path) {
    // The stamp first: a write that lands between the two is read again next time.
    stamp_ = stampOf(path);
    values_ = Value::Dictionary();
    if (auto text = FileSystem::readFile(path)) {
        auto parsed = Value::parseJSON(*text);
        if (parsed && parsed->isDictionary()) values_ = *parsed;
    }
    // What this process changed since it last wrote is newer than the file.
    for (const auto& [key, value] : unwritten_) {
        if (value) {
            values_.asDictionary().set(key, *value);
        } else {
            values_.asDictionary().erase(key);
        }
    }
}

bool NSUserDefaults::change(const std::string& key, std::optional<Value> value) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    if (value) {
        values_.asDictionary().set(key, *value);
    } else {
        values_.asDictionary().erase(key);
    }
    unwritten_[key] = std::move(value);
    return save();
}

bool NSUserDefaults::save() {
    std::string path = filePath();
    std::string folder = path.substr(0, path.rfind('/'));
    FileSystem::createDirectories(folder);
    FolderLock lock(folder);
    if (stampOf(path) != stamp_) readFile(path);
    std::string text;
    try {
        text = values_.toJSON(true);
    } catch (const JSONWriteError&) {
        // Values that JSON cannot hold are kept in memory only.
        return false;
    }
    std::string error;
    if (!FileSystem::writeAtomically(path, text, &error)) {
        SystemLog::write("NSUserDefaults: couldn't write " + path + " (" + error +
                         "); the values stay in memory and are written at the next change");
        return false;
    }
    unwritten_.clear();
    stamp_ = stampOf(path);
    return true;
}

bool NSUserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    return unwritten_.empty() || save();
}

std::optional<Value> NSUserDefaults::objectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    if (const Value* v = values_.find(key)) return *v;
    return std::nullopt;
}

std::string NSUserDefaults::stringForKey(const std::string& key) {
    auto v = objectForKey(key);
    if (!v) return {};
    return v->isString() ? v->asString() : v->description();
}

bool NSUserDefaults::boolForKey(const std::string& key) {
    auto v = objectForKey(key);
    if (!v) return false;
    if (v->isNumber()) return v->asDouble() != 0;
    if (v->isString()) return v->asString() == "YES" || v->asString() == "true" || v->asString() == "1";
    return v->asBool();
}

bool NSUserDefaults::setObject(const std::string& key, Value value) {
    return change(key, std::move(value));
}

bool NSUserDefaults::removeObjectForKey(const std::string& key) {
    return change(key, std::nullopt);
}
