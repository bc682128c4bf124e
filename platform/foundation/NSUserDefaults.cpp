#include "platform/foundation/NSUserDefaults.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"

namespace {
std::mutex suitesMutex;
std::map<std::string, std::shared_ptr<NSUserDefaults>>& suites() {
    static std::map<std::string, std::shared_ptr<NSUserDefaults>> map;
    return map;
}
}  // namespace

NSUserDefaults::NSUserDefaults(std::string name) : name_(std::move(name)) {}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    static auto* defaults = new NSUserDefaults("");
    return *defaults;
}

std::shared_ptr<NSUserDefaults> NSUserDefaults::suite(const std::string& name) {
    if (name.empty()) return nullptr;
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
    return AppContainer::containerForApplicationGroup(name_) + "/Library/Preferences/" + name_ + ".json";
}

void NSUserDefaults::loadIfNeeded() {
    std::string path = filePath();
    if (loaded_ && loadedFrom_ == path) return;
    loaded_ = true;
    loadedFrom_ = path;
    values_ = Value::Dictionary();
    if (auto text = FileSystem::readFile(path)) {
        auto parsed = Value::parseJSON(*text);
        if (parsed && parsed->isDictionary()) values_ = *parsed;
    }
}

void NSUserDefaults::save() {
    std::string path = filePath();
    FileSystem::createDirectories(path.substr(0, path.rfind('/')));
    try {
        FileSystem::writeAtomically(path, values_.toJSON(true));
    } catch (const JSONWriteError&) {
        // Values that JSON cannot hold are kept in memory only.
    }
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

void NSUserDefaults::setObject(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    values_.asDictionary().set(key, std::move(value));
    save();
}

void NSUserDefaults::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    values_.asDictionary().erase(key);
    save();
}
