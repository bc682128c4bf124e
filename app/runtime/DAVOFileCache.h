#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The cache through which scripts and data files are read and written, keyed by the
// scripts' paths. Five state files are kept in memory and reach the disk when the app goes
// to the background or ends; everything else goes straight to the file. Thread-safe.
class DAVOFileCache {
public:
    static DAVOFileCache& sharedCache();

    bool shouldCacheDataForKey(const std::string& key) const;
    std::optional<std::string> dataForKey(const std::string& key);
    bool setData(const std::string& data, const std::string& key);
    void setCachedData(const std::string& data, const std::string& key);
    bool doesKeyExist(const std::string& key);
    void removeKeyFromCache(const std::string& key);
    bool removeKey(const std::string& key);
    void removeAllKeys();
    bool renameKey(const std::string& oldKey, const std::string& newKey);
    // Appends to a data file; a cached state file is appended to in memory, so the next
    // flush keeps the appended text.
    bool appendToKey(const std::string& key, const std::string& text);
    // Writes every key to flush; one whose write fails stays to flush for the next time.
    void flushCache();

    // Keys with text newer than their file, oldest change first.
    std::vector<std::string> keysToFlush() const;
    // Forgets everything held in memory (a new app home in tests).
    void reset();

private:
    DAVOFileCache();

    mutable std::recursive_mutex mutex_;
    std::unordered_map<std::string, std::string> fileCache_;
    std::vector<std::string> keysToFlush_;
    const std::vector<std::string> whitelist_{"savedState.json", "lastFiveCurrency.json",
                                              "lastFiveCategory.json", "lastFiveTag.json",
                                              "lastFiveIndependentTags.json"};
};
