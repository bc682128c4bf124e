#pragma once

#include <string>

// The syncs that FileSystem leaves to a background queue once a save has returned, and the ledger
// of folders holding a folder made in them whose entry has not reached the disk yet. Every sync
// runs one at a time per key (a folder's path, the folder itself, a file's name), once for all
// that was asked before it started and once more for what was asked while it ran: one sync covers
// everything written before it began, so a burst of saves syncs its folder once or twice.
class BackgroundSyncQueue {
public:
    // The folder at the path, for the entries renamed into it meanwhile, after the folders of
    // the ledger (the save's may be one of them).
    static void syncFolder(const std::string& path);
    // The same for a folder open as `folder` (a descriptor), whatever its path names by the time
    // the sync runs: by the folder itself (device and inode), through a descriptor of its own
    // taken only by the request that queues the sync.
    static void syncFolder(int folder);
    // The data of a file just renamed into its folder, then the folder (as syncFolder), by the
    // name it was written under: a later write to the same name is what gets synced, which is
    // what should last.
    static void syncWrittenFile(const std::string& file, const std::string& folder);
    // The same for the file `name` in a folder open as `folder`.
    static void syncWrittenFile(int folder, const std::string& name);

    // A folder was just made in the folder open as `folder` (at `path`, for messages): the
    // ledger keeps a descriptor of its own until that folder is synced, which a background sync
    // does a moment later.
    static void noteFolderMadeIn(int folder, const std::string& path);
    // Syncs every folder of the ledger now. False when one could not be, which stays in the
    // ledger: `unsynced` names the first such folder and errno says why.
    static bool syncFoldersWithNewEntries(std::string* unsynced = nullptr);
};
