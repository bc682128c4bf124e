/*
 * Stands between the file system seam and the real disk and plays a power cut. Calls go on to the
 * real files, while the class remembers what the last syncs made durable: the entries of folders,
 * the contents of files and the trees of folders. An operation takes the mutex, passes admit,
 * records what it is about to change, makes the real call and ends in afterCall, which may cut.
 * The cut rewrites the real files to a state a disk could hold after losing power, and later calls
 * fail. expectOldOrNewAfterEveryFault runs a save against such disks, once for each fault and each
 * cut.
 */
#include "tests/support/PowerCutFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"

namespace {
// O_NOFOLLOW makes the open fail on a symbolic link, so walking down a tree cannot lead out of it.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string nameOf(PowerCutFileSystem::Call call) {
    switch (call) {
        case PowerCutFileSystem::Call::Open:
            return "open";
        case PowerCutFileSystem::Call::Write:
            return "write";
        case PowerCutFileSystem::Call::Sync:
            return "sync";
        case PowerCutFileSystem::Call::Rename:
            return "rename";
        case PowerCutFileSystem::Call::MakeFolder:
            return "folder making";
        case PowerCutFileSystem::Call::Link:
            return "link";
        case PowerCutFileSystem::Call::Remove:
            return "removal";
    }
    return {};
}

// Which of the names a cut decided on it kept, as "+" and "-" in their order.
std::string describeKept(const std::vector<bool>& kept) {
    std::string text;
    for (bool keeps : kept) text += keeps ? '+' : '-';
    return text.empty() ? "no name changed" : "names " + text;
}

// Written past the seam, which this disk is in front of.
bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write took nothing, so the same bytes are offered again; a short write
        // goes on from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Truncates a file that is already there and writes into it, so its inode and its other names
// stay. A file that cannot be opened is passed over.
void makeFile(int folder, const std::string& name, const std::string& bytes) {
    int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeAll(fd, bytes);
    ::close(fd);
}
}  // namespace

PowerCutFileSystem::PowerCutFileSystem() {
    FileSystemSeam::setInterposer(this);
}

PowerCutFileSystem::~PowerCutFileSystem() {
    // Unregistered first, so that calls made from here on no longer come to an object whose
    // descriptors are being closed.
    FileSystemSeam::setInterposer(nullptr);
    for (auto& [id, folder] : folders_) ::close(folder.fd);
    for (auto& [id, fd] : held_) ::close(fd);
}

// Counts calls of this kind only, from 1. One failure is held at a time: a second failCall
// replaces the first.
void PowerCutFileSystem::failCall(Call call, int n, int error) {
    std::lock_guard lock(mutex_);
    failure_ = Failure{call, n, error};
}

void PowerCutFileSystem::setOtherThreads(OtherThreads otherThreads) {
    {
        std::lock_guard lock(mutex_);
        otherThreads_ = otherThreads;
    }
    // Notified after the lock is released, since the threads waiting in admit need the mutex to
    // look at the new setting.
    letThrough_.notify_all();
}

void PowerCutFileSystem::cutAfter(int n) {
    std::lock_guard lock(mutex_);
    cutAfter_ = n;
    // Checked at once, so that a count already reached cuts now: cutAfter(0) on a fresh disk cuts
    // before the first call.
    afterCall();
}

void PowerCutFileSystem::cutNow() {
    std::lock_guard lock(mutex_);
    if (!cut_) cutLocked();
}

bool PowerCutFileSystem::wasCut() const {
    std::lock_guard lock(mutex_);
    return cut_;
}

int PowerCutFileSystem::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Looked up by device and inode, not by path, so the count follows a file through a rename. A path
// that leads nowhere answers 0.
int PowerCutFileSystem::syncs(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    std::lock_guard lock(mutex_);
    auto found = syncs_.find(Id{info.st_dev, info.st_ino});
    return found == syncs_.end() ? 0 : found->second;
}

void PowerCutFileSystem::keepAtCut(std::vector<bool> kept) {
    std::lock_guard lock(mutex_);
    keep_ = std::move(kept);
}

std::vector<bool> PowerCutFileSystem::keptAtCut() const {
    std::lock_guard lock(mutex_);
    return keptAtCut_;
}

int PowerCutFileSystem::calls(Call call) const {
    std::lock_guard lock(mutex_);
    auto found = callsOf_.find(call);
    return found == callsOf_.end() ? 0 : found->second;
}

// Decides whether a call may reach the disk; on false, errno says why and the caller returns its
// error at once. The lock must be held on entry. It is given up while a call of another thread
// waits, so other calls can run and the cut can come meanwhile.
bool PowerCutFileSystem::admit(Call call, std::unique_lock<std::mutex>& lock) {
    if (std::this_thread::get_id() != owner_) {
        letThrough_.wait(lock, [this] { return otherThreads_ != OtherThreads::Held || cut_; });
        if (otherThreads_ == OtherThreads::Failed) {
            errno = EIO;
            return false;
        }
    }
    // Counted before the checks below, so a call made to fail still takes its number, while one
    // failed above for its thread takes none.
    ++calls_;
    int n = ++callsOf_[call];
    if (cut_) {
        errno = EIO;
        return false;
    }
    if (failure_ && failure_->call == call && failure_->n == n) {
        errno = failure_->error;
        return false;
    }
    return true;
}

void PowerCutFileSystem::afterCall() {
    // Compared with >= because calls that fail in admit never get here: with cutAfter(3) and call
    // 3 made to fail, the cut comes after call 4.
    if (!cut_ && cutAfter_ && calls_ >= *cutAfter_) cutLocked();
}

int PowerCutFileSystem::openAt(int folder, const char* name, int flags, mode_t mode) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Open, lock)) return -1;
    // An open that neither creates nor truncates leaves the disk as it is; it counts as a call,
    // but nothing is recorded for it.
    bool changes = (flags & (O_CREAT | O_TRUNC)) != 0;
    if (changes) {
        auto [parent, leaf] = folderOf(folder, name);
        if (parent >= 0) {
            see(parent);
            keep(parent, leaf);  // a file there holds what reached the disk, truncated or not
            // The name may exist already, as O_CREAT allows; the cut skips noted names whose entry
            // did not change.
            if (flags & O_CREAT) noteChange(parent, leaf);
            ::close(parent);
        }
    }
    int fd = ::openat(folder, name, flags, mode);
    // The bookkeeping and the cut make system calls of their own, so the reason of the real call
    // is set aside and put back before returning.
    int reason = errno;
    if (fd >= 0 && changes) {
        if (auto id = idOf(fd)) {
            // Not seen before: made by this open, and none of it on the disk yet.
            auto [file, made] = files_.try_emplace(*id, File{"", true});
            if (flags & O_TRUNC) file->second.dirty = true;
            hold(fd);
        }
    }
    afterCall();
    errno = reason;
    return fd;
}

// Must run before the bytes change: a file not met before is taken to be on the disk as it reads
// now, and that content is what a cut brings back. Descriptors of anything but files and folders
// are ignored.
void PowerCutFileSystem::dirty(int fd) {
    auto id = idOf(fd);
    if (!id) return;
    auto file = files_.find(*id);
    if (file == files_.end()) {
        files_[*id] = File{contentOf(fd).value_or(""), true};
        hold(fd);
    } else {
        file->second.dirty = true;
    }
}

ssize_t PowerCutFileSystem::write(int fd, const void* data, std::size_t size) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Write, lock)) return -1;
    dirty(fd);
    ssize_t written = ::write(fd, data, size);
    int reason = errno;
    afterCall();
    errno = reason;
    return written;
}

ssize_t PowerCutFileSystem::copyFileRange(int in, int out, std::size_t size) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Write, lock)) return -1;
    dirty(out);
    // Null offsets make the copy use and advance the positions of both descriptors. Only the
    // target was marked dirty, as the source is just read.
    ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, size, 0);
    int reason = errno;
    afterCall();
    errno = reason;
    return copied;
}

// Syncing a folder makes its entries durable but not the contents of its files, and syncing a file
// makes its content durable but not its name. A failed sync changes neither record.
int PowerCutFileSystem::sync(int fd) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Sync, lock)) return -1;
    int result = ::fsync(fd);
    int reason = errno;
    bool isFolder = false;
    if (auto id = idOf(fd, &isFolder); id && result == 0) {
        ++syncs_[*id];
        if (isFolder) {
            // A folder not seen yet needs no record here: see takes its listing just before its
            // first change.
            if (auto folder = folders_.find(*id); folder != folders_.end())
                folder->second.durable = listing(fd);
        } else if (auto file = files_.find(*id); file != files_.end()) {
            // When the content cannot be read back, the file stays dirty with its former durable
            // content.
            if (auto content = contentOf(fd)) file->second = File{*content, false};
        }
    }
    afterCall();
    errno = reason;
    return result;
}

int PowerCutFileSystem::renameAt(int fromFolder, const char* from, int toFolder, const char* to,
                                 unsigned int flags) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Rename, lock)) return -1;
    // Both names are recorded before the rename, because afterwards the source name is gone and
    // the file that stood at the target may be gone too.
    for (auto [folder, name] : {folderOf(fromFolder, from), folderOf(toFolder, to)}) {
        if (folder < 0) continue;
        see(folder);
        keep(folder, name);
        ::close(folder);
    }
    noteRename(fromFolder, from, toFolder, to);
    int result = ::renameat2(fromFolder, from, toFolder, to, flags);
    int reason = errno;
    afterCall();
    errno = reason;
    return result;
}

int PowerCutFileSystem::makeFolderAt(int folder, const char* name, mode_t mode) {
    std::unique_lock lock(mutex_);
    // No comment
    if (!admit(Call::MakeFolder, lock)) return -1;
    // Seen before the folder is made, so that the new entry is not yet on the disk.
    auto [parent, leaf] = folderOf(folder, name);
    if (parent >= 0) {
        see(parent);
        noteChange(parent, leaf);
        ::close(parent);
    }
    int result = ::mkdirat(folder, name, mode);
    int reason = errno;
    afterCall();
    errno = reason;
    return result;
}

int PowerCutFileSystem::linkAt(int fromFolder, const char* from, int toFolder, const char* to) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Link, lock)) return -1;
    // Only the target's folder gains an entry; the source's folder stays as it was.
    changing(toFolder, to);
    int result = ::linkat(fromFolder, from, toFolder, to, 0);
    int reason = errno;
    afterCall();
    errno = reason;
    return result;
}

int PowerCutFileSystem::unlinkAt(int folder, const char* name, int flags) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Remove, lock)) return -1;
    changing(folder, name);  // what comes back when the removal is lost
    int result = ::unlinkat(folder, name, flags);
    int reason = errno;
    afterCall();
    errno = reason;
    return result;
}

// Counts as a single removal however many entries go, so a cut falls before or after the whole of
// it, not in between.
std::uintmax_t PowerCutFileSystem::removeAll(const std::string& path, std::error_code& error) {
    std::unique_lock lock(mutex_);
    if (!admit(Call::Remove, lock)) {
        error = std::error_code(errno, std::generic_category());
        return static_cast<std::uintmax_t>(-1);
    }
    changing(AT_FDCWD, path.c_str());
    std::uintmax_t removed = std::filesystem::remove_all(path, error);
    afterCall();
    return removed;
}

// Device and inode identify a file whatever its name. Pipes, devices and other kinds get no
// identity and so are not tracked; isFolder is then left as the caller set it.
std::optional<PowerCutFileSystem::Id> PowerCutFileSystem::idOf(int fd, bool* isFolder) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))) return std::nullopt;
    if (isFolder) *isFolder = S_ISDIR(info.st_mode);
    return Id{info.st_dev, info.st_ino};
}

std::optional<std::string> PowerCutFileSystem::contentOf(int fd) {
    // A file open for writing only is read through a link of its own.
    return FileSystem::readFile("/proc/self/fd/" + std::to_string(fd));
}

std::optional<std::string> PowerCutFileSystem::contentAt(int folder, const std::string& name) {
    return FileSystem::readFile(folder, name, nullptr);
}

std::map<std::string, PowerCutFileSystem::Entry> PowerCutFileSystem::listing(int folder) {
    std::map<std::string, Entry> entries;
    // Opened anew because closedir closes the descriptor it was given and reading moves its
    // position; the caller's descriptor keeps both.
    int listed = ::openat(folder, ".", kFolderFlags);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        // fdopendir takes the descriptor over only when it succeeds.
        if (listed >= 0) ::close(listed);
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        struct stat info {};
        if (name == "." || name == ".." || ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
            entries[name] = Entry{Id{info.st_dev, info.st_ino}, S_ISDIR(info.st_mode)};
    }
    ::closedir(dir);
    return entries;
}

// Splits a path into an open descriptor of its parent folder and the last name: "/data/a/b.txt"
// gives "/data/a" and "b.txt", "/b" gives "/" and "b". The caller closes the descriptor, which is
// -1 when the parent cannot be opened.
std::pair<int, std::string> PowerCutFileSystem::folderOf(int folder, const char* name) {
    std::string path = name;
    auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        // A descriptor of its own, not a duplicate, which would share the locks taken through
        // the caller's (user defaults lock their folder).
        return {::openat(folder, ".", kFolderFlags), path};
    }
    std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    return {::openat(folder, parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path.substr(slash + 1)};
}

// The listing at first sight is taken as what the disk holds, so this must come before the folder
// changes. Later calls return early; from then on only a sync moves the durable listing. The
// descriptor of its own lets the cut reach the folder even after it was renamed.
void PowerCutFileSystem::see(int folder) {
    auto id = idOf(folder);
    if (!id || folders_.contains(*id)) return;
    folders_[*id] = Folder{::openat(folder, ".", kFolderFlags), listing(folder)};
}

// Remembers what stands at a name before a change may take it away. A file not met before counts
// as wholly on the disk. One that cannot be read is not recorded, and the cut then leaves its name
// as it finds it.
void PowerCutFileSystem::keep(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    Id id{info.st_dev, info.st_ino};
    if (S_ISREG(info.st_mode) && !files_.contains(id)) {
        // O_NONBLOCK keeps the open from waiting for a writer should a pipe have taken the name
        // since the check above.
        int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        if (auto content = contentOf(fd)) {
            files_[id] = File{*content, false};
            hold(fd);
        }
        ::close(fd);
    } else if (S_ISDIR(info.st_mode) && !trees_.contains(id)) {
        int inner = ::openat(folder, name.c_str(), kFolderFlags);
        if (inner < 0) return;
        trees_[id] = treeOf(inner);
        hold(inner);
        ::close(inner);
    }
}

// Keeps the file or folder open for the life of this disk. While it is open its inode is not
// freed, so the number cannot pass to a new file and mix up the records kept under it.
void PowerCutFileSystem::hold(int fd) {
    auto id = idOf(fd);
    if (!id || held_.contains(*id)) return;
    // Opened anew rather than duplicated, so that it shares no lock taken through `fd`.
    int own = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (own >= 0) held_[*id] = own;
}

// Must be called before the real change: it records the folder's entries and what stands at the
// name, then notes the name.
void PowerCutFileSystem::changing(int folder, const char* name) {
    auto [parent, leaf] = folderOf(folder, name);
    if (parent < 0) return;
    see(parent);
    keep(parent, leaf);
    noteChange(parent, leaf);
    ::close(parent);
}

PowerCutFileSystem::Name PowerCutFileSystem::noteChange(int folder, const std::string& name) {
    Name changed{idOf(folder).value_or(Id{}), name};
    // A name keeps the place of its first change, which fixes the order in which the cut decides.
    if (std::find(changed_.begin(), changed_.end(), changed) == changed_.end()) changed_.push_back(changed);
    // A new change of its own unties the name from an earlier rename; noteRename ties it again
    // where the change is a rename.
    renamedWith_.erase(changed);
    return changed;
}

void PowerCutFileSystem::noteRename(int fromFolder, const char* from, int toFolder, const char* to) {
    auto [source, sourceName] = folderOf(fromFolder, from);
    auto [target, targetName] = folderOf(toFolder, to);
    if (source >= 0 && target >= 0) {
        Name moved = noteChange(source, sourceName);
        Name arrived = noteChange(target, targetName);
        // Ties the source to the target so that a cut keeps or undoes both halves of the rename
        // together. A name renamed onto itself gets no tie.
        if (moved != arrived) renamedWith_[moved] = arrived;
    }
    if (source >= 0) ::close(source);
    if (target >= 0) ::close(target);
}

// Takes a file already tracked with its durable content, not its live one, so a rebuilt tree holds
// only what had reached the disk. Untracked files are read as they are, and unreadable ones left
// out.
PowerCutFileSystem::Tree PowerCutFileSystem::treeOf(int folder) {
    Tree tree;
    for (const auto& [name, entry] : listing(folder)) {
        if (entry.folder) {
            int inner = ::openat(folder, name.c_str(), kFolderFlags);
            if (inner < 0) continue;
            tree.folders.emplace_back(name, treeOf(inner));
            ::close(inner);
        } else if (auto file = files_.find(entry.id); file != files_.end()) {
            tree.files.emplace_back(name, file->second.durable);
        } else if (auto content = contentAt(folder, name)) {
            tree.files.emplace_back(name, *content);
        }
    }
    return tree;
}

void PowerCutFileSystem::restoreFile(int folder, const std::string& name, const Id& id) {
    auto file = files_.find(id);
    // Clean files already hold their durable bytes, and for unknown ones there is nothing to go
    // back to.
    if (file == files_.end() || !file->second.dirty) return;
    makeFile(folder, name, file->second.durable);
}

void PowerCutFileSystem::rebuild(int folder, const std::string& name, const Tree& tree) {
    // Gives up when the name is taken, which is why the cut removes what stands there first.
    if (::mkdirat(folder, name.c_str(), 0700) != 0) return;
    int inner = ::openat(folder, name.c_str(), kFolderFlags);
    if (inner < 0) return;
    for (const auto& [file, content] : tree.files) makeFile(inner, file, content);
    for (const auto& [sub, subtree] : tree.folders) rebuild(inner, sub, subtree);
    ::close(inner);
}

// Empties a folder from the inside out, since AT_REMOVEDIR takes only an empty one. It calls the
// system directly, so it still works once the cut fails every call through the seam.
void PowerCutFileSystem::remove(int folder, const std::string& name) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlinkat(folder, name.c_str(), 0);
        return;
    }
    int inner = ::openat(folder, name.c_str(), kFolderFlags);
    if (inner >= 0) {
        for (const auto& [entry, kind] : listing(inner)) remove(inner, entry);
        ::close(inner);
    }
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

// Needs the mutex held and must run once per disk. It compares each seen folder with its durable
// listing, decides for each changed name whether the change survived, and rewrites the real files
// to match.
void PowerCutFileSystem::cutLocked() {
    cut_ = true;
    letThrough_.notify_all();  // the calls held fail now
    // Every name whose entry is not what its folder's last sync held, in a folder still there.
    struct Difference {
        // Borrowed from folders_, which closes it.
        int fd;
        std::optional<Entry> was, now;
    };
    std::map<Name, Difference> differences;
    for (auto& [id, folder] : folders_) {
        struct stat info {};
        // A folder removed meanwhile holds nothing a reader finds.
        if (::fstat(folder.fd, &info) != 0 || info.st_nlink == 0) continue;
        auto current = listing(folder.fd);
        // The names of both listings, so that entries added and entries removed are both found.
        std::set<std::string> names;
        for (const auto& [name, entry] : folder.durable) names.insert(name);
        for (const auto& [name, entry] : current) names.insert(name);
        for (const std::string& name : names) {
            auto was = folder.durable.find(name);
            auto now = current.find(name);
            Difference difference{folder.fd, std::nullopt, std::nullopt};
            if (was != folder.durable.end()) difference.was = was->second;
            if (now != current.end()) difference.now = now->second;
            // The same inode under the same name: the entry is unchanged, and only the content of
            // a file may have to go back to its durable bytes.
            if (difference.now && difference.was && difference.was->id == difference.now->id) {
                if (!difference.now->folder) restoreFile(folder.fd, name, difference.now->id);
                continue;
            }
            differences.emplace(Name{id, name}, difference);
        }
    }
    // The names changed through the seam, a rename's source with its target, in their order.
    auto decidedBy = [&](Name name) {
        // Follows a chain of renames to its last name that still differs: after a to b and b to c,
        // all three are decided by c. A target without a difference ends the walk, and seen allows
        // each name one visit.
        for (std::set<Name> seen; renamedWith_.contains(name) && seen.insert(name).second;) {
            const Name& target = renamedWith_.at(name);
            if (!differences.contains(target)) break;
            name = target;
        }
        return name;
    };
    std::vector<Name> order;
    for (const Name& name : changed_) {
        // A file created as "a.tmp" and renamed over "a" between two syncs of the folder leaves no
        // difference at "a.tmp", so only "a" needs a decision.
        if (!differences.contains(name)) continue;
        Name decider = decidedBy(name);
        if (std::find(order.begin(), order.end(), decider) == order.end()) order.push_back(decider);
    }
    // By default only a name over data that never reached the disk is kept.
    auto overUnsyncedData = [&](const Difference& difference) {
        if (!difference.now || difference.now->folder) return false;
        auto file = files_.find(difference.now->id);
        return file != files_.end() && file->second.dirty;
    };
    std::map<Name, bool> kept;
    keptAtCut_.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A given choice wins as far as it reaches; names beyond its length go by the default.
        bool keeps = keep_ && i < keep_->size() ? (*keep_)[i] : overUnsyncedData(differences.at(order[i]));
        kept[order[i]] = keeps;
        keptAtCut_.push_back(keeps);
    }
    for (const auto& [name, difference] : differences) {
        const auto& [fd, was, now] = difference;
        auto decider = kept.find(decidedBy(name));
        // A name changed without the seam: a removal stays, anything else is undone unless it
        // is over data that never reached the disk.
        bool keeps = decider != kept.end() ? decider->second : !now || overUnsyncedData(difference);
        if (keeps) {
            // The name survived, but its data only as far as the last sync of the file.
            if (now && !now->folder) restoreFile(fd, name.name, now->id);
            continue;
        }
        // The change never reached the disk: what stood there before comes back, where it is
        // known.
        if (was && !(was->folder ? trees_.contains(was->id) : files_.contains(was->id))) continue;
        // Cleared first because rebuild refuses a taken name, and makeFile would write into the
        // file standing there, which may have another name as well.
        if (now) remove(fd, name.name);
        // Nothing stood there before, so removing the new entry undoes the change.
        if (!was) continue;
        if (was->folder) {
            rebuild(fd, name.name, trees_[was->id]);
        } else {
            makeFile(fd, name.name, files_[was->id].durable);
        }
    }
}

// Runs the save undisturbed to count its calls, then once with each counted call failing, then
// with the power cut after each number of calls. A run starts with setUp and settle before its
// disk exists, so preparing the old content is neither counted nor disturbed.
void PowerCutFileSystem::expectOldOrNewAfterEveryFault(const Save& save) {
    auto settle = [] { RunLoop::main().runUntilIdle(); };
    auto whole = [&save](const std::string& state) {
        return state == save.before || state == save.after ||
               std::find(save.alsoAfterCut.begin(), save.alsoAfterCut.end(), state) !=
                   save.alsoAfterCut.end();
    };
    // A save that answers it is on the disk is taken at its word: the power goes as soon as it
    // has answered, before the background queue may sync anything for it.
    auto saveOn = [&save](PowerCutFileSystem& disk) {
        bool saved = save.save();
        if (save.answersOnDisk && saved) disk.cutNow();
        return saved;
    };
    auto onDisk = [&save](PowerCutFileSystem& disk) {
        // Syncs from other threads fail here, so an answer of "on the disk" has to be earned by
        // the saving thread itself.
        if (save.answersOnDisk) disk.setOtherThreads(OtherThreads::Failed);
    };
    std::map<Call, int> counts;
    int total = 0;
    save.setUp();
    settle();
    ASSERT_EQ(save.read(), save.before) << save.name << ": the old content as set up";
    {
        PowerCutFileSystem disk;
        onDisk(disk);
        EXPECT_TRUE(saveOn(disk)) << save.name << ": undisturbed";
        // Lets the work the save left on the run loop finish first, so that its calls are counted
        // too.
        settle();
        std::lock_guard lock(disk.mutex_);
        counts = disk.callsOf_;
        total = disk.calls_;
        // cutNow would lock the mutex a second time. A save that answered may already have cut the
        // disk in saveOn.
        if (!disk.cut_) disk.cutLocked();
    }
    EXPECT_EQ(save.read(), save.after) << save.name << ": undisturbed, then cut";
    for (Call call :
         {Call::Open, Call::Write, Call::Sync, Call::Rename, Call::MakeFolder, Call::Link, Call::Remove}) {
        // Numbers come from the undisturbed run: two syncs there give one run with the first
        // failing and one with the second.
        for (int n = 1; n <= counts[call]; ++n) {
            std::string fault = save.name + ": " + nameOf(call) + " " + std::to_string(n) + " failing";
            save.setUp();
            settle();
            bool saved = false;
            {
                PowerCutFileSystem disk;
                onDisk(disk);
                disk.failCall(call, n, EIO);
                saved = saveOn(disk);
                settle();
                // A save whose folder could not be synced after its rename fails with its new
                // content in place.
                std::string live = save.read();
                bool expected = saved ? live == save.after
                                      : live == save.before || (call == Call::Sync && live == save.after);
                EXPECT_TRUE(expected)
                    << fault << (saved ? ", the save answered: " : ", the save failed: ") << live;
                // Does nothing when saveOn has already cut.
                disk.cutNow();
            }
            std::string afterCut = save.read();
            EXPECT_TRUE(whole(afterCut)) << fault << ", then cut: " << afterCut;
            // Once the save has answered that it is on the disk, finding the old content is no
            // longer good enough.
            if (save.answersOnDisk && saved) {
                EXPECT_EQ(afterCut, save.after) << fault << ", answered, then cut";
            }
        }
    }
    // Each cut keeps what the disk keeps by default, then the other subsets of the names not yet
    // synced that tell most: all, none, and for the first few names all but one and one alone.
    auto subsetsAfter = [](const std::vector<bool>& byDefault) {
        constexpr std::size_t kSingles = 4;
        std::size_t names = byDefault.size();
        std::vector<std::vector<bool>> subsets = {std::vector<bool>(names, true),
                                                  std::vector<bool>(names, false)};
        // For two names with default "+-" the list is "++", "--", "-+", "+-", "+-", "-+"; without
        // the default and the repeats, "++", "--" and "-+" remain. The limit of four names holds
        // it to ten subsets.
        for (std::size_t i = 0; i < std::min(names, kSingles); ++i) {
            subsets.emplace_back(names, true);
            subsets.back()[i] = false;
            subsets.emplace_back(names, false);
            subsets.back()[i] = true;
        }
        std::set<std::vector<bool>> tried = {byDefault};
        std::erase_if(subsets,
                      [&tried](const std::vector<bool>& subset) { return !tried.insert(subset).second; });
        return subsets;
    };
    // Starts at 0, a cut before the first call, and stops short of total, since a cut after the
    // last call is the undisturbed run above.
    for (int n = 0; n < total; ++n) {
        std::optional<std::vector<bool>> kept;
        std::vector<std::vector<bool>> subsets;
        // Run 0 keeps the default, and the number of names it decided on sizes the subsets for the
        // runs after it; the bound grows once they are known.
        for (std::size_t run = 0; run == 0 || run <= subsets.size(); ++run) {
            if (run > 0) kept = subsets[run - 1];
            save.setUp();
            settle();
            bool saved = false;
            std::vector<bool> keptAtCut;
            {
                PowerCutFileSystem disk;
                onDisk(disk);
                if (kept) disk.keepAtCut(*kept);
                disk.cutAfter(n);
                saved = saveOn(disk);
                settle();
                keptAtCut = disk.keptAtCut();
            }
            if (run == 0) subsets = subsetsAfter(keptAtCut);
            std::string afterCut = save.read();
            std::string cut = save.name + ": cut after call " + std::to_string(n) + " of " +
                              std::to_string(total) + ", keeping " + describeKept(keptAtCut);
            EXPECT_TRUE(whole(afterCut)) << cut << ": " << afterCut;
            // The save answered although the power went at this call, so its new content has to be
            // there whichever names were kept.
            if (save.answersOnDisk && saved) {
                EXPECT_EQ(afterCut, save.after) << cut << ", which the save outlived";
            }
        }
    }
}
