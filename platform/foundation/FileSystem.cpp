/*
 * Reads, writes, copies, moves and lists files, reporting failures through an optional error
 * string. An atomic write goes to a temporary file in the target's folder, which is then renamed
 * over the target; the durability chosen decides which syncs happen here and which go to
 * BackgroundSyncQueue. Two pieces of state are shared across threads: a counter raised as each
 * changing call ends, and a table of the options each file was last written with. The forms that
 * take a folder descriptor accept a single entry name and refuse links, so they stay inside that
 * folder.
 */
#include "platform/foundation/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/foundation/BackgroundSyncQueue.h"
#include "platform/foundation/FileSystemSeam.h"
#include "platform/foundation/PathResolver.h"

namespace fs = std::filesystem;

namespace {
// Returns false so that a bool method can set the reason and leave in one statement. A null
// `error` drops the reason.
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno holds the reason and part of the data may be written.
bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = FileSystemSeam::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    return writeAll(fd, bytes.data(), bytes.size());
}

// Raised with release and read with acquire, so a thread that sees the new count also sees what
// the changing thread did before raising it.
std::atomic<std::uint64_t> changes{0};

std::string folderNotSynced(const std::string& folder, int reason) {
    return "The folder " + folder + " couldn't be synced: " + std::strerror(reason);
}

// The bytes into the temporary file of an atomic write, and, unless they can be made again, onto
// the disk before it is renamed: a rename of data that has not reached the disk is what a power
// cut turns into an empty file under the name. Closes the file; false with the reason.
bool writeTemporaryFile(int fd, const std::string& bytes, FileSystem::Durability durability,
                        std::string* reason) {
    // The chain stops at its first failure, which leaves errno describing that step for the next
    // line.
    bool written = writeAll(fd, bytes) &&
                   (durability == FileSystem::Durability::SyncedSoon || FileSystemSeam::sync(fd) == 0);
    if (!written) *reason = std::strerror(errno);
    // Some file systems report a failed write only at close. That counts as a failure too, but an
    // earlier reason is kept.
    if (::close(fd) != 0 && written) {
        written = false;
        *reason = std::strerror(errno);
    }
    return written;
}

// Counts a change to what folders hold once it is over, whether it succeeded or not: a listing
// read while it ran is stale by then.
struct CountedChange {
    CountedChange() = default;
    CountedChange(const CountedChange&) = delete;
    CountedChange& operator=(const CountedChange&) = delete;
    ~CountedChange() { changes.fetch_add(1, std::memory_order_release); }
};
}  // namespace

// A listing is still current, as far as this process's counted changes go, if the count read
// before it was made is the same now and no change is in progress.
std::uint64_t FileSystem::changeCount() {
    return changes.load(std::memory_order_acquire);
}

// The file sits beside its target because a rename can't cross file systems. For "/a/b.txt", pid
// 4242 and counter 0 the result is "/a/.b.txt.tmp4242.0"; the counter keeps threads writing the
// same target apart. atomicWriteOwner parses this form, so the two must change together.
std::string FileSystem::temporaryPathForAtomicWrite(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    fs::path target(path);
    // The writer's pid in the name tells a later start whether anyone still owns the file.
    return (target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) +
                                    "." + std::to_string(counter++)))
        .string();
}

bool FileSystem::writeAtomically(const std::string& path, const std::string& bytes, std::string* error,
                                 Durability durability) {
    CountedChange counted;
    fs::path target(path);
    // A bare file name has an empty parent, which stands for the current folder.
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return fail(error, "The folder " + folder.string() + " doesn't exist.");
    }
    std::string reason;
    // Folders made earlier are synced first, since a synced file is of no use if the entry of a
    // folder above it is lost. Nothing has been created yet, so a failure needs no clean-up.
    if (durability == Durability::BeforeReturning && !BackgroundSyncQueue::syncFoldersWithNewEntries(&reason))
        return fail(error, folderNotSynced(reason, errno));
    fs::path temp = temporaryPathForAtomicWrite(path);
    int fd = FileSystemSeam::openAt(AT_FDCWD, temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, std::strerror(errno));
    if (!writeTemporaryFile(fd, bytes, durability, &reason)) {
        FileSystemSeam::unlinkAt(AT_FDCWD, temp.c_str());
        return fail(error, reason);
    }
    // Readers see either the old file or the whole new one, never a part. The reason is saved
    // before the unlink, which may change errno.
    if (FileSystemSeam::renameAt(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str()) != 0) {
        reason = std::strerror(errno);
        FileSystemSeam::unlinkAt(AT_FDCWD, temp.c_str());
        return fail(error, reason);
    }
    // SyncedSoon leaves both data and folder to the queue. DataBeforeRename has synced the data
    // already and leaves the folder. BeforeReturning syncs the folder here, and if that fails the
    // call answers false although the new file already stands under its name.
    switch (durability) {
        case Durability::SyncedSoon:
            BackgroundSyncQueue::syncWrittenFile(target.string(), folder.string());
            break;
        case Durability::DataBeforeRename:
            BackgroundSyncQueue::syncFolder(folder.string());
            break;
        case Durability::BeforeReturning:
            if (!syncFolder(folder.string())) return fail(error, folderNotSynced(folder.string(), errno));
            break;
    }
    return true;
}

// Each step goes through the descriptor, so the write lands in the folder that was opened even if
// its path has since been renamed or replaced.
bool FileSystem::writeAtomically(int folder, const std::string& name, const std::string& bytes,
                                 std::string* error, Durability durability) {
    CountedChange counted;
    if (!isEntryName(name)) return fail(error, "The name " + name + " is not a file name.");
    struct stat existing {};
    // A missing file passes, as the stat fails. A link is examined itself rather than followed,
    // and refused, because the rename would replace the link and not the file it leads to.
    if (::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        return fail(error, S_ISLNK(existing.st_mode) ? "The file " + name + " is a link, not a file."
                                                     : "The file " + name + " is not a file.");
    }
    std::string reason;
    if (durability == Durability::BeforeReturning && !BackgroundSyncQueue::syncFoldersWithNewEntries(&reason))
        return fail(error, folderNotSynced(reason, errno));
    std::string temp = temporaryPathForAtomicWrite(name);
    // O_EXCL refuses a temporary name that already exists, links included. That entry belongs to
    // someone else, so this failure does not unlink it.
    int fd = FileSystemSeam::openAt(folder, temp.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(error, errno == EEXIST ? "The file " + temp + " already exists." : std::strerror(errno));
    if (!writeTemporaryFile(fd, bytes, durability, &reason)) {
        FileSystemSeam::unlinkAt(folder, temp.c_str());
        return fail(error, reason);
    }
    if (FileSystemSeam::renameAt(folder, temp.c_str(), folder, name.c_str()) != 0) {
        reason = std::strerror(errno);
        FileSystemSeam::unlinkAt(folder, temp.c_str());
        return fail(error, reason);
    }
    if (durability == Durability::BeforeReturning) {
        if (FileSystemSeam::sync(folder) != 0) return fail(error, folderNotSynced("holding " + name, errno));
        return true;
    }
    // The folder as opened, and first the file by its name in it when its data waited too.
    if (durability == Durability::SyncedSoon) {
        BackgroundSyncQueue::syncWrittenFile(folder, name);
    } else {
        BackgroundSyncQueue::syncFolder(folder);
    }
    return true;
}

namespace {
// A written file's options, by the file itself (device and inode), with the modification time
// its last write left: a later file that reuses the inode, or a write that records nothing,
// does not pass for the recorded one.
struct RecordedWrite {
    unsigned long options;
    timespec modified;
};
// Guards the table below, which any thread that writes or asks may reach.
std::mutex writeOptionsMutex;
std::map<std::pair<dev_t, ino_t>, RecordedWrite>& writeOptions() {
    static std::map<std::pair<dev_t, ino_t>, RecordedWrite> map;
    return map;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Once the bytes are written, before the descriptor is closed.
void recordWriteOptions(int fd, unsigned long options) {
    // The time is read from the open descriptor after the last write, so it is the one a later
    // stat of the untouched file will show. If the stat fails, nothing is recorded and the write
    // still counts as done.
    struct stat written {};
    if (::fstat(fd, &written) != 0) return;
    std::lock_guard lock(writeOptionsMutex);
    writeOptions()[{written.st_dev, written.st_ino}] = {options, written.st_mtim};
}

// Opens the target of an in-place write, replacing what was there.
int openForWriting(const std::string& path, std::string* error) {
    // The old contents are gone as soon as this succeeds, so a write that fails later leaves a
    // short file.
    int fd = FileSystemSeam::openAt(AT_FDCWD, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail(error, std::strerror(errno));
    return fd;
}

// Opens a new file inside an open folder; the name is one entry of it.
int openNewFile(int folder, const std::string& name, std::string* error) {
    if (!FileSystem::isEntryName(name)) {
        fail(error, "The name " + name + " is not a file name.");
        return -1;
    }
    // O_EXCL makes the check for an existing entry and the creation one step, so two writers can't
    // both believe they made the file.
    int fd = FileSystemSeam::openAt(folder, name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail(error, errno == EEXIST ? "The file " + name + " already exists." : std::strerror(errno));
    return fd;
}

// The whole of one file into another by the kernel; nullopt when it cannot copy between these
// two before anything was copied.
std::optional<bool> copyInKernel(int in, int out) {
    bool started = false;
    for (;;) {
        // Asks for up to 1 GiB at a time and repeats until a call copies nothing, which marks the
        // end. A file of 2.5 GiB needs at least three copying calls and one more that returns 0;
        // an empty file succeeds on its first call.
        ssize_t n = FileSystemSeam::copyFileRange(in, out, std::size_t{1} << 30);
        if (n > 0) {
            started = true;
        } else if (n == 0) {
            return true;
        } else if (errno != EINTR) {
            bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
            // Only a refusal before the first byte lets the caller fall back to a buffer. Later,
            // part of the data is already in the output, and starting again could duplicate it.
            if (!started && unsupported) return std::nullopt;
            return false;
        }
    }
}

bool copyThroughBuffer(int in, int out) {
    std::string chunk(1 << 20, '\0');
    for (;;) {
        ssize_t n = ::read(in, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        if (!writeAll(out, chunk.data(), static_cast<std::size_t>(n))) return false;
    }
}

// Closes the descriptor whatever happened. errno is read before the close, which could overwrite
// the reason of the step that failed.
bool closeWritten(int fd, bool ok, std::string* error) {
    std::string reason = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    return ok ? true : fail(error, reason);
}
}  // namespace

bool FileSystem::writeFile(const std::string& path, const std::string& bytes, unsigned long options,
                           std::string* error) {
    CountedChange counted;
    if (options & NSDataWritingAtomic) {
        if (!writeAtomically(path, bytes, error)) return false;
        // writeAtomically has closed its own descriptor, so the file is opened again by name to
        // record its options. If that fails only the record is missing; the write itself
        // succeeded.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            recordWriteOptions(fd, options);
            ::close(fd);
        }
        return true;
    }
    int fd = openForWriting(path, error);
    if (fd < 0) return false;
    // An in-place write is not synced here.
    bool written = writeAll(fd, bytes);
    if (written) recordWriteOptions(fd, options);
    return closeWritten(fd, written, error);
}

bool FileSystem::writeNewFile(int folder, const std::string& name, const std::string& bytes,
                              unsigned long options, std::string* error) {
    CountedChange counted;
    int fd = openNewFile(folder, name, error);
    if (fd < 0) return false;
    // Success means that the data has been synced; the folder's entry is not synced by this call.
    // The options are recorded only after both steps succeed.
    bool written = writeAll(fd, bytes) && FileSystemSeam::sync(fd) == 0;
    if (written) recordWriteOptions(fd, options);
    return closeWritten(fd, written, error);
}

// Follows links, so a link answers for the file it leads to. The table lives in memory, so nothing
// is known of files written by an earlier run.
std::optional<unsigned long> FileSystem::lastWriteOptions(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return std::nullopt;
    std::lock_guard lock(writeOptionsMutex);
    auto found = writeOptions().find({file.st_dev, file.st_ino});
    // The inode alone isn't enough: a file deleted and another created may share it. A different
    // modification time, down to the nanosecond, discards the match.
    if (found == writeOptions().end() || !sameTime(found->second.modified, file.st_mtim)) return std::nullopt;
    return found->second.options;
}

namespace {
// The whole of an open file into another, recorded with the options once copied (and synced when
// asked).
bool copyContents(int in, int out, unsigned long options, bool syncData) {
    // Three outcomes: true is copied, false is a real failure that ends the copy, and nullopt
    // sends the work to the buffer.
    std::optional<bool> copied = copyInKernel(in, out);
    bool ok = copied ? *copied : copyThroughBuffer(in, out);
    if (ok && syncData) ok = FileSystemSeam::sync(out) == 0;
    if (ok) recordWriteOptions(out, options);
    return ok;
}
}  // namespace

bool FileSystem::copyToNewFile(const std::string& from, int folder, const std::string& name,
                               unsigned long options, std::string* error) {
    CountedChange counted;
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(error, std::strerror(errno));
    int out = openNewFile(folder, name, error);
    if (out < 0) {
        ::close(in);
        return false;
    }
    // The data is synced before success is reported, as in writeNewFile.
    bool ok = copyContents(in, out, options, true);
    ::close(in);
    return closeWritten(out, ok, error);
}

bool FileSystem::copyFile(const std::string& from, const std::string& to, unsigned long options,
                          std::string* error) {
    CountedChange counted;
    // The source is opened first, so a missing or unreadable one fails before the target is
    // emptied.
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(error, std::strerror(errno));
    // With the atomic option the copy goes to a temporary file, synced and then renamed over `to`.
    // Without it the target is overwritten in place and not synced.
    std::string target = (options & NSDataWritingAtomic) ? temporaryPathForAtomicWrite(to) : to;
    int out = openForWriting(target, error);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = copyContents(in, out, options, options & NSDataWritingAtomic);
    ::close(in);
    if (!closeWritten(out, ok, error)) {
        // Only a temporary file is removed. A failed in-place copy leaves the target with whatever
        // reached it.
        if (target != to) FileSystemSeam::unlinkAt(AT_FDCWD, target.c_str());
        return false;
    }
    if (target != to && FileSystemSeam::renameAt(AT_FDCWD, target.c_str(), AT_FDCWD, to.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        FileSystemSeam::unlinkAt(AT_FDCWD, target.c_str());
        return fail(error, reason);
    }
    return true;
}

namespace {
// What an entry of that mode is, as a sentence says it.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    return "no file";
}

// The whole of the file open as `fd`, which it closes; nothing, with the reason, when it is
// not a regular file after all (`notAFile`).
std::optional<std::string> readOpenFile(int fd, const std::string& notAFile, std::string* error) {
    // The check is made on the open descriptor, so no swap of the path can come between the check
    // and the read.
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        fail(error, notAFile);
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    std::string chunk(1 << 16, '\0');
    // Reads to the end rather than trusting the size from the stat, so a file that grows meanwhile
    // is not cut at its old length.
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(error, std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}
}  // namespace

std::optional<std::string> FileSystem::readFile(const std::string& path) {
    return readFile(path, nullptr);
}

std::optional<std::string> FileSystem::readFile(const std::string& path, std::string* error) {
    if (error) error->clear();
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        // A path that doesn't exist leaves the error empty, so a caller can tell "no such file"
        // from "there but unreadable". Other failures fill it in.
        if (errno != ENOENT && errno != ENOTDIR) fail(error, std::strerror(errno));
        return std::nullopt;
    }
    // When the link can be followed, the second stat overwrites `entry`, and the checks below then
    // judge the link's target.
    if (S_ISLNK(entry.st_mode) && ::stat(path.c_str(), &entry) != 0) {
        fail(error, errno == ENOENT
                        ? "it is a link to nothing"
                        : std::string("it is a link that cannot be followed: ") + std::strerror(errno));
        return std::nullopt;
    }
    // Known before it is opened, and opened without waiting: a named pipe is never opened, and
    // one put there meanwhile is met by the check of what was opened.
    if (!S_ISREG(entry.st_mode)) {
        fail(error, "it is " + kindOf(entry.st_mode) + ", not a file");
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, std::strerror(errno));
        return std::nullopt;
    }
    return readOpenFile(fd, "it is no longer a file", error);
}

std::optional<std::string> FileSystem::readFile(int folder, const std::string& name, std::string* error) {
    if (!isEntryName(name)) {
        fail(error, "The name " + name + " is not a file name.");
        return std::nullopt;
    }
    // A link at this name makes the open fail with ELOOP, which gets its own message. Unlike the
    // form that takes a path, a missing file fills in the error here.
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, errno == ELOOP ? "The file " + name + " is a link, not a file." : std::strerror(errno));
        return std::nullopt;
    }
    return readOpenFile(fd, "The file " + name + " is not a file.", error);
}

bool FileSystem::appendToFile(const std::string& path, const std::string& bytes, std::string* error) {
    CountedChange counted;
    // O_APPEND places every write at the current end of the file, even when another writer has
    // extended it since the open. No options are recorded.
    int fd = FileSystemSeam::openAt(AT_FDCWD, path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, std::strerror(errno));
    return closeWritten(fd, writeAll(fd, bytes), error);
}

// A slash or ".." would lead out of the folder the name is used in. A zero byte would cut the name
// short in the system calls: "a", zero, "b" would open "a".
bool FileSystem::isEntryName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool FileSystem::exists(const std::string& path) {
    std::error_code ec;
    // Looks at the entry itself, so a link counts as existing even when it leads nowhere.
    return fs::exists(fs::symlink_status(path, ec));
}

bool FileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::isRealDirectory(const std::string& path) {
    std::error_code ec;
    // Unlike isDirectory, a link to a folder answers false.
    return fs::is_directory(fs::symlink_status(path, ec));
}

bool FileSystem::isReadableFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) == 0;
}

void FileSystem::noteFolderMadeIn(int folder, const std::string& path) {
    BackgroundSyncQueue::noteFolderMadeIn(folder, path);
}

bool FileSystem::createDirectories(const std::string& path, std::string* error, unsigned int mode) {
    CountedChange counted;
    std::error_code ec;
    // The missing folders, deepest first ("a/b/" names the folder "a/b").
    std::vector<fs::path> missing;
    // Normalising is purely textual: "a/./b/../c" becomes "a/c" without asking the disk.
    fs::path at = fs::path(path).lexically_normal();
    if (!at.has_filename() && at.has_relative_path()) at = at.parent_path();
    // With only "a" present, "a/b/c" collects "a/b/c" and then "a/b"; the loop below walks them
    // backwards so that each parent exists before its child. A relative path ends the walk when
    // its parent is empty.
    for (; !at.empty() && !fs::is_directory(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        // The parent of the root is the root itself, so without this the walk would never end.
        if (at == at.root_path()) break;
    }
    int reason = 0;
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (FileSystemSeam::makeFolderAt(AT_FDCWD, folder->c_str(), mode) != 0) {
            if (errno == EEXIST) continue;  // made meanwhile, by whoever notes it
            reason = errno;
            break;
        }
        fs::path parent = folder->has_parent_path() ? folder->parent_path() : fs::path(".");
        int holder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (holder < 0) continue;
        // The ledger keeps its own descriptor, so this one can be closed straight after.
        BackgroundSyncQueue::noteFolderMadeIn(holder, parent.string());
        ::close(holder);
    }
    // The final state decides, not the single steps. If a regular file holds the name, making the
    // folder gives EEXIST, which is skipped, so `reason` stays 0 and the general message is used.
    if (fs::is_directory(path, ec)) return true;
    return fail(error, reason ? std::strerror(reason) : "The folder " + path + " couldn't be created.");
}

bool FileSystem::syncFolder(const std::string& path) {
    int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    bool synced = FileSystemSeam::sync(dir) == 0;
    // Kept across the close, because writeAtomically builds its message from errno after this
    // returns.
    int reason = errno;
    ::close(dir);
    errno = reason;
    return synced;
}

bool FileSystem::removeItem(const std::string& path, std::string* error) {
    CountedChange counted;
    std::error_code ec;
    auto removed = FileSystemSeam::removeAll(path, ec);
    if (ec) return fail(error, ec.message());
    // Removing nothing is not an error to the call above, which reports a count of 0; here it
    // becomes a failure.
    if (removed == 0) return fail(error, "No such file or directory");
    return true;
}

bool FileSystem::moveItem(const std::string& from, const std::string& to, std::string* error) {
    CountedChange counted;
    if (!exists(from)) return fail(error, "The file " + from + " doesn't exist.");
    // A file already at `to` is replaced without a question, and a move to another file system
    // fails.
    if (FileSystemSeam::renameAt(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str()) != 0)
        return fail(error, std::strerror(errno));
    return true;
}

bool FileSystem::copyItem(const std::string& from, const std::string& to, std::string* error) {
    CountedChange counted;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return fail(error, "The file " + from + " doesn't exist.");
    // Unlike moveItem, an existing target is refused, even a link that leads nowhere. Links inside
    // the source are copied as links. A copy that fails midway leaves what it had made.
    if (fs::exists(fs::symlink_status(to, ec))) return fail(error, "The file " + to + " already exists.");
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) return fail(error, ec.message());
    return true;
}

// Gives bare names in no particular order. Temporary files of atomic writes are left out, so a
// listing doesn't show a save in progress.
std::optional<std::vector<std::string>> FileSystem::contentsOfDirectory(const std::string& path,
                                                                        std::string* error) {
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) {
        fail(error, ec.message());
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (!atomicWriteOwner(name)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<long> FileSystem::atomicWriteOwner(const std::string& fileName) {
    // "." + name + ".tmp" + pid + "." + counter
    auto digitsBetween = [&](std::size_t begin, std::size_t end) {
        // At most 18 digits, which a 64-bit long can hold, so the conversion at the end can't
        // overflow.
        return begin < end && end - begin <= 18 &&
               std::all_of(fileName.begin() + begin, fileName.begin() + end,
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (fileName.size() < 2 || fileName[0] != '.') return std::nullopt;
    auto dot = fileName.rfind('.');
    // In ".a.txt.tmp4242.7" the last dot is at 14 and ".tmp" at 6, so characters 10 to 13 give the
    // pid 4242 and "7" is the counter. Searching from before the last dot keeps the two marks
    // apart.
    auto tmp = fileName.rfind(".tmp", dot == std::string::npos || dot == 0 ? 0 : dot - 1);
    // A ".tmp" before index 2 would leave no file name between it and the leading dot.
    if (dot == std::string::npos || tmp == std::string::npos || tmp < 2) return std::nullopt;
    if (!digitsBetween(tmp + 4, dot) || !digitsBetween(dot + 1, fileName.size())) return std::nullopt;
    return std::stol(fileName.substr(tmp + 4, dot - tmp - 4));
}

std::size_t FileSystem::removeAbandonedTemporaryFiles(const std::string& folder) {
    CountedChange counted;
    auto ownerIsAlive = [](long pid) {
        if (pid <= 0) return false;  // 0 and below would name process groups, not a writer
        // Signal 0 only asks whether the process exists. EPERM means that it does but belongs to
        // another user, so its file is kept.
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    };
    std::size_t removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the loop, and the files removed until then stay counted.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        auto owner = atomicWriteOwner(it->path().filename().string());
        // The regular-file test follows links, so links are excluded separately. This process's
        // own pid counts as alive, which protects writes now running in other threads.
        if (!owner || !it->is_regular_file(ec) || it->is_symlink(ec) || ownerIsAlive(*owner)) continue;
        if (FileSystemSeam::unlinkAt(AT_FDCWD, it->path().c_str()) == 0) ++removed;
    }
    return removed;
}
std::string FileSystem::resolvedPath(const std::string& path) {
    return PathResolver::resolvedPath(path);
}

bool FileSystem::isInside(const std::string& path, const std::string& folder) {
    // Both sides are resolved first, so links and differing spellings are compared by where they
    // lead. isWithin leaves that step out for callers that hold resolved paths already.
    return PathResolver::isWithin(PathResolver::resolvedPath(path), PathResolver::resolvedPath(folder));
}

bool FileSystem::isWithin(const std::string& resolvedPath, const std::string& resolvedFolder) {
    return PathResolver::isWithin(resolvedPath, resolvedFolder);
}

std::optional<std::string> FileSystem::resolvedPathBelow(const std::string& path, const std::string& folder,
                                                         const std::string& resolvedFolder) {
    return PathResolver::resolvedPathBelow(path, folder, resolvedFolder);
}
