#include "platform/foundation/BackgroundSyncQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FileSystemSeam.h"

namespace {
// Runs a sync on a background queue, once for every request under the same key made before it
// starts, and once more when any is made while it runs. `makeSync` is asked for the sync only by
// the request that queues it, and may answer none. Never destroyed, as a sync may still run while
// the process exits.
void syncOnceInBackground(const std::string& key, const std::function<std::function<void()>()>& makeSync) {
    struct Queued {
        bool running = false;
        bool again = false;
    };
    static auto* mutex = new std::mutex;
    static auto* queued = new std::map<std::string, Queued>;
    {
        std::lock_guard lock(*mutex);
        auto [entry, isNew] = queued->try_emplace(key);
        if (!isNew) {
            if (entry->second.running) entry->second.again = true;
            return;
        }
    }
    std::function<void()> sync = makeSync();
    if (!sync) {
        std::lock_guard lock(*mutex);
        queued->erase(key);
        return;
    }
    DispatchQueue::global(DispatchQueue::Priority::Background).async([key, sync = std::move(sync)]() mutable {
        for (bool again = true; again;) {
            {
                std::lock_guard lock(*mutex);
                auto& entry = (*queued)[key];
                entry.running = true;
                entry.again = false;
            }
            sync();
            std::lock_guard lock(*mutex);
            auto entry = queued->find(key);
            again = entry->second.again;
            if (!again) queued->erase(entry);
        }
        sync = nullptr;  // what it holds goes before the work is counted as done
    });
}

// The folders that hold a folder made in them and have not been synced since, by device and
// inode, each with a descriptor of its own and its path for messages. Never destroyed, as a sync
// may still run while the process exits.
struct FoldersWithNewEntries {
    std::mutex mutex;
    // Held through a whole round of syncs, so that one round waits for another under way: a
    // folder the other took is on the disk, or waiting again, once it is over.
    std::mutex round;
    std::map<std::pair<dev_t, ino_t>, std::pair<int, std::string>> waiting;
    bool queued = false;
};

FoldersWithNewEntries& foldersWithNewEntries() {
    static auto* folders = new FoldersWithNewEntries;
    return *folders;
}

bool anyFolderWithNewEntries() {
    auto& folders = foldersWithNewEntries();
    std::lock_guard lock(folders.mutex);
    return !folders.waiting.empty();
}

// A descriptor of a folder's own, closed once the last sync through it is done.
std::shared_ptr<int> keepDescriptor(int fd) {
    int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) return nullptr;
    return std::shared_ptr<int>(new int(kept), [](int* held) {
        ::close(*held);
        delete held;
    });
}

std::string keyOf(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) return {};
    return "folder " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

// The data of the file under `name` in `folder` (a descriptor, or AT_FDCWD for a path), following
// no link.
void syncFileAt(int folder, const std::string& name) {
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    FileSystemSeam::sync(fd);
    ::close(fd);
}
}  // namespace

bool BackgroundSyncQueue::syncFoldersWithNewEntries(std::string* unsynced) {
    auto& folders = foldersWithNewEntries();
    std::lock_guard round(folders.round);
    std::map<std::pair<dev_t, ino_t>, std::pair<int, std::string>> taken;
    {
        std::lock_guard lock(folders.mutex);
        taken.swap(folders.waiting);
    }
    int reason = 0;
    for (auto& [id, folder] : taken) {
        struct stat info {};
        // A folder removed since holds nothing that could last.
        bool gone = ::fstat(folder.first, &info) == 0 && info.st_nlink == 0;
        if (gone || FileSystemSeam::sync(folder.first) == 0) {
            ::close(folder.first);
            continue;
        }
        if (!reason) {
            reason = errno;
            if (unsynced) *unsynced = folder.second;
        }
        std::lock_guard lock(folders.mutex);
        if (!folders.waiting.try_emplace(id, folder).second) ::close(folder.first);
    }
    errno = reason;
    return reason == 0;
}

void BackgroundSyncQueue::syncFolder(const std::string& path) {
    syncOnceInBackground("path " + path, [path] {
        return [path] {
            if (anyFolderWithNewEntries()) syncFoldersWithNewEntries();
            FileSystem::syncFolder(path);
        };
    });
}

void BackgroundSyncQueue::syncFolder(int folder) {
    std::string key = keyOf(folder);
    if (key.empty()) return;
    syncOnceInBackground(key, [folder]() -> std::function<void()> {
        auto kept = keepDescriptor(folder);
        if (!kept) return {};
        return [kept] {
            if (anyFolderWithNewEntries()) syncFoldersWithNewEntries();
            FileSystemSeam::sync(*kept);
        };
    });
}

void BackgroundSyncQueue::syncWrittenFile(const std::string& file, const std::string& folder) {
    syncOnceInBackground("path " + file, [file, folder] {
        return [file, folder] {
            syncFileAt(AT_FDCWD, file);
            syncFolder(folder);
        };
    });
}

void BackgroundSyncQueue::syncWrittenFile(int folder, const std::string& name) {
    std::string key = keyOf(folder);
    if (key.empty()) return;
    syncOnceInBackground(key + " " + name, [folder, name]() -> std::function<void()> {
        auto kept = keepDescriptor(folder);
        if (!kept) return {};
        return [kept, name] {
            syncFileAt(*kept, name);
            syncFolder(*kept);
        };
    });
}

void BackgroundSyncQueue::noteFolderMadeIn(int folder, const std::string& path) {
    int kept = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) return;
    struct stat info {};
    if (::fstat(kept, &info) != 0) {
        ::close(kept);
        return;
    }
    auto& folders = foldersWithNewEntries();
    bool queue = false;
    {
        std::lock_guard lock(folders.mutex);
        if (!folders.waiting.try_emplace({info.st_dev, info.st_ino}, kept, path).second) ::close(kept);
        queue = !folders.queued;
        folders.queued = true;
    }
    if (!queue) return;
    DispatchQueue::global(DispatchQueue::Priority::Background).async([] {
        {
            auto& folders = foldersWithNewEntries();
            std::lock_guard lock(folders.mutex);
            folders.queued = false;
        }
        syncFoldersWithNewEntries();
    });
}
