/*
 * Holds the text of a few listed state files in memory, while reads and writes of other keys go
 * straight to DAVOFileOperations. A change to a listed key replaces its text in the map and marks
 * the key; flushCache later writes the marked keys out. One recursive mutex guards both the map
 * and the marks, because methods that hold it call others that lock it again.
 */
#include "app/runtime/DAVOFileCache.h"

#include <algorithm>

#include "app/runtime/DAVOFileOperations.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplicationNotifications.h"

DAVOFileCache& DAVOFileCache::sharedCache() {
    static auto* cache = new DAVOFileCache();  // lives for the process
    return *cache;
}

// The observers capture this and are not removed, which holds only because the single instance is
// never destroyed.
DAVOFileCache::DAVOFileCache() {
    auto& center = NSNotificationCenter::defaultCenter();
    for (const char* name :
         {UIApplicationWillTerminateNotification, UIApplicationDidEnterBackgroundNotification}) {
        center.addObserverForName(name, [this](const NSNotification&) { flushCache(); });
    }
}

// Compares the whole key: "savedState.json" matches, a longer path ending in that name does not.
bool DAVOFileCache::shouldCacheDataForKey(const std::string& key) const {
    return std::find(whitelist_.begin(), whitelist_.end(), key) != whitelist_.end();
}

std::optional<std::string> DAVOFileCache::dataForKey(const std::string& key) {
    if (!shouldCacheDataForKey(key)) return DAVOFileOperations::readContentsOfFile(key);
    // Held across the file read too, so text set meanwhile by another thread cannot be replaced by
    // the older text from disk.
    std::lock_guard lock(mutex_);
    if (auto it = fileCache_.find(key); it != fileCache_.end()) return it->second;
    auto text = DAVOFileOperations::readContentsOfFile(key);
    // A failed read is not remembered, so the next call tries the file again.
    if (text) fileCache_[key] = *text;
    return text;
}

bool DAVOFileCache::setData(const std::string& data, const std::string& key) {
    if (!shouldCacheDataForKey(key)) return DAVOFileOperations::writeContents(data, key);
    // Refused now, not at the flush: the scripts must not be told a refused write went through.
    if (!DAVOFileOperations::isWritablePath(DAVOFileOperations::DAVOPathForDataFile(key))) return false;
    setCachedData(data, key);
    return true;
}

void DAVOFileCache::setCachedData(const std::string& data, const std::string& key) {
    std::lock_guard lock(mutex_);
    fileCache_[key] = data;
    // A key is marked once and keeps its first place: setting A, B, A leaves A, B, and the flush
    // writes the latest text of A.
    if (std::find(keysToFlush_.begin(), keysToFlush_.end(), key) == keysToFlush_.end())
        keysToFlush_.push_back(key);
}

bool DAVOFileCache::doesKeyExist(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // Asked before the disk, since a newly set state file may have no file until the next
        // flush.
        if (fileCache_.count(key)) return true;
    }
    return DAVOFileOperations::doesFileExist(key);
}

void DAVOFileCache::removeKeyFromCache(const std::string& key) {
    std::lock_guard lock(mutex_);
    fileCache_.erase(key);
    std::erase(keysToFlush_, key);
}

bool DAVOFileCache::removeKey(const std::string& key) {
    // The mark goes before the file, or a later flush would write the deleted file back.
    removeKeyFromCache(key);
    return DAVOFileOperations::deleteFile(key);
}

void DAVOFileCache::removeAllKeys() {
    {
        std::lock_guard lock(mutex_);
        fileCache_.clear();
        keysToFlush_.clear();
    }
    DAVOFileOperations::deleteAllFilesInDocumentsDirectory();
}

bool DAVOFileCache::renameKey(const std::string& oldKey, const std::string& newKey) {
    if (!DAVOFileOperations::renameFileAtPath(oldKey, newKey)) return false;
    std::lock_guard lock(mutex_);
    // The file has moved by now, so the old key is normally found only through its cached text.
    // That text may be newer than the moved file, so it goes to the new key and is marked for the
    // next flush.
    if (doesKeyExist(oldKey)) {
        if (auto text = dataForKey(oldKey)) {
            removeKeyFromCache(oldKey);
            setCachedData(*text, newKey);
        }
    } else {
        // The moved file is now the new key's text: an older cached one would hide it and,
        // if marked, overwrite it at the next flush.
        removeKeyFromCache(newKey);
    }
    return true;
}

bool DAVOFileCache::appendToKey(const std::string& key, const std::string& text) {
    if (shouldCacheDataForKey(key)) {
        if (!DAVOFileOperations::isWritablePath(DAVOFileOperations::DAVOPathForDataFile(key))) return false;
        std::lock_guard lock(mutex_);
        if (auto it = fileCache_.find(key); it != fileCache_.end()) {
            // With "ab" cached, appending "c" caches "abc" and marks the key. A state file not yet
            // cached is appended to on disk, where the next read picks it up whole.
            setCachedData(it->second + text, key);
            return true;
        }
    }
    return DAVOFileOperations::appendContentsToFile(key, text);
}

void DAVOFileCache::flushCache() {
    // Texts are copied under the lock and written after it is released, so slow disk writes do not
    // block other callers. Clearing the marks before writing lets a change made meanwhile mark its
    // key again.
    std::vector<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& key : keysToFlush_) {
            if (auto it = fileCache_.find(key); it != fileCache_.end()) pending.emplace_back(key, it->second);
        }
        keysToFlush_.clear();
    }
    for (const auto& [key, text] : pending) {
        if (DAVOFileOperations::writeContents(text, key)) continue;
        // Still newer than its file: the next flush writes it, or the state would be lost
        // with the process.
        std::lock_guard lock(mutex_);
        if (fileCache_.contains(key) &&
            std::find(keysToFlush_.begin(), keysToFlush_.end(), key) == keysToFlush_.end())
            keysToFlush_.push_back(key);
    }
}

std::vector<std::string> DAVOFileCache::keysToFlush() const {
    std::lock_guard lock(mutex_);
    return keysToFlush_;
}

void DAVOFileCache::reset() {
    std::lock_guard lock(mutex_);
    fileCache_.clear();
    keysToFlush_.clear();
}
