#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/foundation/FileSystemSeam.h"

// A disk that can lose its power, put in front of FileSystemSeam for its lifetime. It counts the
// calls, fails the one a test names, and at a cut puts what it saw back to what had reached the
// disk, as a real file system may leave it:
// - a file's data is what its last sync wrote (a file made since, never synced: empty; one
//   written in place or filled by a kernel copy, never synced: its old content);
// - a folder's entries are what its last sync held (or what it held when first seen), but for
//   the names changed through the seam since that the cut keeps (see keepAtCut): any subset of
//   them, as a disk may keep a later rename and lose an earlier one. A name lost comes back as
//   it was: an entry renamed, linked or made in it since is undone (a folder made in it goes
//   with all it holds) and one removed comes back. By default a cut keeps a name only where the
//   file under it holds data that was never synced, which comes back as above (the rename
//   reached the disk, the data did not: the empty file of a save renamed before its sync).
// Entries removed without it are taken as they are, and so are folders made without it (a test's
// set-up), which a cut keeps. After a cut every call fails with EIO, as on a machine that
// stopped.
class PowerCutFileSystem : public FileSystemSeam::Interposer {
public:
    // A kernel copy counts as a write; an unlink and a removal of a folder with all it holds
    // count as removals.
    enum class Call { Open, Write, Sync, Rename, MakeFolder, Link, Remove };

    PowerCutFileSystem();
    // Out of place. Calls from other threads must have ended (the run loop idle, none held).
    ~PowerCutFileSystem() override;
    PowerCutFileSystem(const PowerCutFileSystem&) = delete;
    PowerCutFileSystem& operator=(const PowerCutFileSystem&) = delete;

    // The n-th call of the kind (from 1) fails with the error and does nothing.
    void failCall(Call call, int n, int error);
    // What a call from a thread other than the one that made this disk (a background sync)
    // meets. Admitted, it goes through as any other. Held, it waits until such calls are admitted
    // again, or fails once the power goes, so that a test knows the background did nothing
    // meanwhile. Failed, it fails with EIO, uncounted, so that what a save's own calls left is
    // all that reaches the disk, whatever the background queue has done by the time it answers.
    enum class OtherThreads { Admitted, Held, Failed };
    void setOtherThreads(OtherThreads otherThreads);
    // The power goes right after the n-th call of any kind (0: now).
    void cutAfter(int n);
    void cutNow();
    bool wasCut() const;
    int calls() const;
    int calls(Call call) const;
    // The syncs that went through to the file or folder now at the path, from any thread.
    int syncs(const std::string& path) const;
    // Which of the names changed through the seam since their folder's last sync the cut keeps,
    // one flag a name in the order they were first changed, across folders (the two names of a
    // rename count as one, kept or lost together); a name past the flags is decided by default.
    void keepAtCut(std::vector<bool> kept);
    // What the cut decided, in the same order: which names it kept. Empty before a cut.
    std::vector<bool> keptAtCut() const;

    // A save and what is read back after a cut, for expectOldOrNewAfterEveryFault.
    struct Save {
        std::string name;
        // Puts the old content in place, whatever an earlier run left; no seam in front.
        std::function<void()> setUp;
        // Saves the new content; answers whether the save said it was made.
        std::function<bool()> save;
        // What the next start reads, as a text (read with no seam in front).
        std::function<std::string()> read;
        std::string before, after;
        // Further states a cut may leave, each whole (a share on the disk before its record).
        std::vector<std::string> alsoAfterCut;
        // The save answers that it is on the disk (the keychain, the app group's defaults): the
        // power is cut as soon as it has answered, with no background call let through.
        bool answersOnDisk = false;
    };
    // Runs the save undisturbed, then once with each of its opens, writes, syncs, renames,
    // folders made, links and removals failing, and with the power cut after each of its calls,
    // keeping several subsets of the names not yet synced (the default's, all, none, all but
    // one and only one, for the first few names): a failed save leaves `before` (or `after`,
    // when a sync failed after the rename), one that answered leaves `after`, and after any cut
    // the next start reads one of the two (or an `alsoAfterCut`), never a file emptied or torn.
    // Undisturbed and cut when done, it reads `after`. A save that answers it is on the disk
    // runs with the other threads' calls failing, and reads `after` whenever it answered, cut as
    // soon as it did.
    static void expectOldOrNewAfterEveryFault(const Save& save);

    int openAt(int folder, const char* name, int flags, mode_t mode) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int sync(int fd) override;
    int renameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) override;
    int makeFolderAt(int folder, const char* name, mode_t mode) override;
    int linkAt(int fromFolder, const char* from, int toFolder, const char* to) override;
    ssize_t copyFileRange(int in, int out, std::size_t size) override;
    int unlinkAt(int folder, const char* name, int flags) override;
    std::uintmax_t removeAll(const std::string& path, std::error_code& error) override;

private:
    struct Id {
        dev_t device = 0;
        ino_t inode = 0;
        auto operator<=>(const Id&) const = default;
    };
    struct File {
        std::string durable;  // what a cut leaves
        bool dirty = false;   // changed since it was last synced
    };
    struct Entry {
        Id id;
        bool folder = false;
    };
    struct Folder {
        int fd = -1;
        std::map<std::string, Entry> durable;
    };
    // A name in a folder.
    struct Name {
        Id folder;
        std::string name;
        auto operator<=>(const Name&) const = default;
    };
    // A folder's files and folders as they were, for one that a rename took away.
    struct Tree {
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::pair<std::string, Tree>> folders;
    };

    // Counts a call; false (errno set) when it must fail. Holds the call, with the lock, while
    // other threads are held.
    bool admit(Call call, std::unique_lock<std::mutex>& lock);
    // Notes the file as changed since its last sync, and what it held before, when new to it.
    void dirty(int fd);
    void afterCall();
    void cutLocked();

    // A file's or a folder's; nothing for anything else.
    static std::optional<Id> idOf(int fd, bool* isFolder = nullptr);
    static std::optional<std::string> contentOf(int fd);
    static std::optional<std::string> contentAt(int folder, const std::string& name);
    static std::map<std::string, Entry> listing(int folder);
    // The folder a name lies in (a descriptor of its own, or -1) and the name's last component.
    static std::pair<int, std::string> folderOf(int folder, const char* name);

    // Notes the folder's entries as they stand, when it is new to the disk.
    void see(int folder);
    // Notes what the entry holds before a call changes it: a file's content, a folder's tree.
    void keep(int folder, const std::string& name);
    // Notes the name as changed by a call, after the names changed before it, and no longer
    // kept or lost with a rename's target.
    Name noteChange(int folder, const std::string& name);
    // The three above for the entry under `name` (of `folder`, a descriptor or AT_FDCWD), which
    // a call is about to change.
    void changing(int folder, const char* name);
    // Both names of a rename, its source kept or lost with its target from now on.
    void noteRename(int fromFolder, const char* from, int toFolder, const char* to);
    // Keeps a descriptor of the file or folder open while this disk lasts, so that its inode,
    // which the disk keeps a record under, is given to no other file meanwhile.
    void hold(int fd);
    Tree treeOf(int folder);
    void restoreFile(int folder, const std::string& name, const Id& id);
    void rebuild(int folder, const std::string& name, const Tree& tree);
    static void remove(int folder, const std::string& name);

    mutable std::mutex mutex_;
    int calls_ = 0;
    std::map<Call, int> callsOf_;
    struct Failure {
        Call call;
        int n;
        int error;
    };
    std::optional<Failure> failure_;
    std::optional<int> cutAfter_;
    bool cut_ = false;
    std::thread::id owner_ = std::this_thread::get_id();
    OtherThreads otherThreads_ = OtherThreads::Admitted;
    std::condition_variable letThrough_;
    std::map<Id, int> syncs_;
    std::map<Id, File> files_;
    std::map<Id, Folder> folders_;
    std::map<Id, Tree> trees_;
    std::map<Id, int> held_;
    std::vector<Name> changed_;
    std::map<Name, Name> renamedWith_;
    std::optional<std::vector<bool>> keep_;
    std::vector<bool> keptAtCut_;
};
