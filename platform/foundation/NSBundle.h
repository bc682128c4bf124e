#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/foundation/Value.h"

// The app's read-only resources bundle: a folder of resources with the information
// dictionary in "Info.json" at its top.
class NSBundle {
public:
    static NSBundle& mainBundle();

    void setResourcePath(const std::string& path);
    const std::string& resourcePath() const { return resourcePath_; }

    const Value& infoDictionary() const { return info_; }
    const Value* objectForInfoDictionaryKey(const std::string& key) const { return info_.find(key); }
    // The entry when it is a non-empty text, else the fallback (a build setting it overrides).
    std::string stringForInfoDictionaryKey(const std::string& key, const std::string& fallback) const;
    // Overrides entries of the information dictionary (tests, and the host's build settings).
    void setInfoValue(const std::string& key, Value value);

    // The text of `key` in the default string table, "Localizable.json" among the resources (an
    // object of texts by key); `value` when the table or the key is absent. The comment is for
    // translators only.
    std::string localizedStringForKey(const std::string& key, const std::string& value,
                                      const std::string& comment = "") const;

    // "<resources>/<name>.<type>" when such a file exists. The bundle is read-only to the app: each
    // of its folders is listed at its first lookup and answers from then on, until this process
    // changes a file (the app never does so in its bundle; tests and tools that set one up do).
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type) const;

    // Where the system keeps the store receipt of the installed build: a setting of the install,
    // none by default.
    const std::optional<std::string>& appStoreReceiptPath() const { return appStoreReceiptPath_; }
    void setAppStoreReceiptPath(std::optional<std::string> path) { appStoreReceiptPath_ = std::move(path); }

private:
    std::string resourcePath_;
    std::optional<std::string> appStoreReceiptPath_;
    // The names in each folder of the resources looked in so far, by its path; none for a folder
    // that could not be listed. Lookups come from any queue.
    mutable std::mutex listingsMutex_;
    mutable std::map<std::string, std::optional<std::set<std::string>>> listings_;
    mutable std::uint64_t listedAtChange_ = 0;
    Value info_ = Value::Dictionary();
};
