/*
 * Finds resources by name and answers lookups in the bundle's information dictionary and string
 * table. Setting the resource path starts afresh: it drops the cached folder listings and reloads
 * the dictionary. Resource lookups go through those listings, which a mutex guards, and the string
 * table is found by the same lookup.
 */
#include "platform/foundation/NSBundle.h"

#include "platform/foundation/FileSystem.h"

NSBundle& NSBundle::mainBundle() {
    static NSBundle bundle;
    return bundle;
}

void NSBundle::setResourcePath(const std::string& path) {
    resourcePath_ = FileSystem::resolvedPath(path);
    {
        std::lock_guard lock(listingsMutex_);
        listings_.clear();
    }
    // Emptied first, so a missing or malformed Info.json leaves no entries of the former bundle.
    // Values put in by setInfoValue go too, so overrides must follow this call.
    info_ = Value::Dictionary();
    if (auto text = FileSystem::readFile(resourcePath_ + "/Info.json")) {
        auto parsed = Value::parseJSON(*text);
        if (parsed && parsed->isDictionary()) info_ = *parsed;
    }
}

std::string NSBundle::stringForInfoDictionaryKey(const std::string& key, const std::string& fallback) const {
    const Value* value = info_.find(key);
    return value && value->isString() && !value->asString().empty() ? value->asString() : fallback;
}

void NSBundle::setInfoValue(const std::string& key, Value value) {
    info_.asDictionary().set(key, std::move(value));
}

std::optional<std::string> NSBundle::pathForResource(const std::string& name, const std::string& type) const {
    // With name "img/a" and type "png" the folder is "<resources>/img" and the leaf "a.png"; an
    // empty type adds no dot.
    std::string path = resourcePath_ + "/" + name + (type.empty() ? "" : "." + type);
    std::size_t slash = path.rfind('/');
    std::string folder = slash == 0 ? "/" : path.substr(0, slash), leaf = path.substr(slash + 1);
    // A name that ends in a folder is asked of the system as it stands.
    if (leaf.empty() || leaf == "." || leaf == "..") {
        if (FileSystem::exists(path)) return path;
        return std::nullopt;
    }
    std::lock_guard lock(listingsMutex_);
    // One count serves all listings, so a change to any file drops them all. It is taken before a
    // folder is read: a change counted later makes the next lookup list again.
    if (std::uint64_t now = FileSystem::changeCount(); now != listedAtChange_) {
        listings_.clear();
        listedAtChange_ = now;
    }
    auto listing = listings_.find(folder);
    if (listing == listings_.end()) {
        // A folder that cannot be listed is remembered as none, so it is not tried again until the
        // count moves.
        std::optional<std::set<std::string>> names;
        if (auto contents = FileSystem::contentsOfDirectory(folder))
            names.emplace(contents->begin(), contents->end());
        listing = listings_.emplace(folder, std::move(names)).first;
    }
    if (listing->second && listing->second->contains(leaf)) return path;
    return std::nullopt;
}

std::string NSBundle::localizedStringForKey(const std::string& key, const std::string& value,
                                            const std::string&) const {
    auto path = pathForResource("Localizable", "json");
    auto text = path ? FileSystem::readFile(*path) : std::nullopt;
    auto table = text ? Value::parseJSON(*text) : std::nullopt;
    // An entry that is not a text counts as absent.
    const Value* entry = table && table->isDictionary() ? table->find(key) : nullptr;
    return entry && entry->isString() ? entry->asString() : value;
}
