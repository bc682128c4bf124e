/*
 * Holds a folder open by descriptor and works on its entries relative to that descriptor, so
 * renaming the folder or putting a link at its old path does not redirect later calls. A handle
 * starts in open, which walks down from the root, or in openFolder, which goes one level below an
 * existing handle. Names are checked to be single entries before they reach the system. The stored
 * path serves messages and the paths of child handles, while the optional lock has its own
 * descriptor and lasts no longer than the handle that owns it.
 */
#include "platform/foundation/FolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FileSystemSeam.h"
#include "platform/foundation/NSUUID.h"

namespace {
// O_NOFOLLOW guards only the last component of what is opened, which is why these flags are used
// with one name at a time.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Names tried for a unique folder before giving up: a clash is already all but impossible.
constexpr int kUniqueNameTries = 8;

// Answers false so that bool methods can return it directly; those returning an optional call it
// and then return nullopt.
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

bool refuseName(const std::string& name, std::string* error) {
    return fail(error, "The name " + name + " is not a file name.");
}

// Why a folder could not be opened at `path`, a link or a file standing there said as such.
std::string openFailure(int error, const std::string& path) {
    if (error == ELOOP) return "The file " + path + " is a link, not a folder.";
    if (error == ENOTDIR) return "The file " + path + " is not a folder.";
    return std::strerror(error);
}
}  // namespace

FolderHandle::FolderHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : fd_(other.fd_), lockFd_(other.lockFd_), path_(std::move(other.path_)) {
    // The source is left with -1, which the destructor skips, so each descriptor is closed by one
    // owner.
    other.fd_ = -1;
    other.lockFd_ = -1;
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this test a self-move would close the handle's own descriptors and then forget them.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        if (lockFd_ >= 0) ::close(lockFd_);
        fd_ = other.fd_;
        lockFd_ = other.lockFd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
        other.lockFd_ = -1;
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    // Closing this descriptor gives up the lock taken by lockExclusively, unless a forked child
    // still shares it.
    if (lockFd_ >= 0) ::close(lockFd_);
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FolderHandle> FolderHandle::open(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // The system reads a name up to its first NUL, so a path holding one would open something
    // other than what was asked.
    if (ec || path.find('\0') != std::string::npos) {
        fail(error, "The path " + path + " cannot be opened.");
        return std::nullopt;
    }
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail(error, std::strerror(errno));
        return std::nullopt;
    }
    std::filesystem::path walked = "/";
    // For "/var/data/" this opens "var" in the root, then "data" in that, and skips the empty last
    // component. A link at any level stops the walk, not just one at the end.
    for (const auto& component : absolute.relative_path()) {
        std::string name = component.string();
        if (name.empty()) continue;  // a trailing slash
        walked /= component;
        // O_NOFOLLOW does not stop "..", which would step back out of the folder reached, so paths
        // such as "a/../b" are refused rather than resolved.
        if (name == "." || name == "..") {
            ::close(fd);
            fail(error, "The path " + path + " is not a plain path.");
            return std::nullopt;
        }
        int next = ::openat(fd, name.c_str(), kFolderFlags);
        // Kept before the close, which may change errno.
        int reason = errno;
        ::close(fd);
        if (next < 0) {
            fail(error, openFailure(reason, walked.string()));
            return std::nullopt;
        }
        fd = next;
    }
    return FolderHandle(fd, path);
}

// The name check matters here: with a slash in the name, openat would follow links in the
// components before the last.
std::optional<FolderHandle> FolderHandle::openFolder(const std::string& name, std::string* error) const {
    if (!FileSystem::isEntryName(name)) {
        refuseName(name, error);
        return std::nullopt;
    }
    int fd = ::openat(fd_, name.c_str(), kFolderFlags);
    if (fd < 0) {
        fail(error, openFailure(errno, path_ + "/" + name));
        return std::nullopt;
    }
    return FolderHandle(fd, path_ + "/" + name);
}

std::optional<FolderHandle> FolderHandle::openOrMakeFolder(const std::string& name,
                                                           std::string* error) const {
    // Another process may make it meanwhile: only a folder still missing afterwards fails.
    if (kindOf(name) == EntryKind::None && !makeFolder(name, error) && kindOf(name) == EntryKind::None)
        return std::nullopt;
    // Opening also settles what stands there: a link or a file under the name counts as present
    // above and is refused here.
    return openFolder(name, error);
}

// Looks at the entry itself, never at a link's target. None also covers a refused name and any
// failure to examine the entry, not only a missing one.
FolderHandle::EntryKind FolderHandle::kindOf(const std::string& name) const {
    struct stat entry {};
    if (!FileSystem::isEntryName(name) || ::fstatat(fd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::None;
    if (S_ISDIR(entry.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(entry.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

bool FolderHandle::makeFolder(const std::string& name, std::string* error) const {
    if (!FileSystem::isEntryName(name)) return refuseName(name, error);
    if (FileSystemSeam::makeFolderAt(fd_, name.c_str(), 0755) != 0) return fail(error, std::strerror(errno));
    // What is saved in it could be lost with its entry.
    FileSystem::noteFolderMadeIn(fd_, path_);
    return true;
}

// Making the folder is what claims the name, since mkdirat fails when an entry exists; there is no
// separate check to race with. Unlike makeFolder, it does not note the new folder for a background
// sync.
std::optional<std::string> FolderHandle::makeUniqueFolder(const std::string& prefix,
                                                          std::string* error) const {
    for (int tries = 0; tries < kUniqueNameTries; ++tries) {
        std::string name = prefix + NSUUID::UUIDString();
        if (!FileSystem::isEntryName(name)) {
            refuseName(name, error);
            return std::nullopt;
        }
        if (FileSystemSeam::makeFolderAt(fd_, name.c_str(), 0700) == 0) return name;
        // Only a clash is worth another name; other errors, such as a missing permission, are
        // reported at once.
        if (errno != EEXIST) {
            fail(error, std::strerror(errno));
            return std::nullopt;
        }
    }
    fail(error, "No new folder could be named in " + path_ + ".");
    return std::nullopt;
}

std::optional<std::string> FolderHandle::makeUniqueFolderIn(const std::string& path,
                                                            const std::string& prefix, std::string* error) {
    std::error_code ec;
    // Links in the path are resolved first because open refuses them. The answer is therefore
    // below the resolved folder: with "/tmp/a" a link to "/data" and the prefix "job-", it starts
    // with "/data/job-".
    std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    if (ec) {
        fail(error, "The folder " + path + " cannot be opened: " + ec.message());
        return std::nullopt;
    }
    auto parent = open(resolved.string(), error);
    if (!parent) return std::nullopt;
    auto name = parent->makeUniqueFolder(prefix, error);
    if (!name) return std::nullopt;
    return (resolved / *name).string();
}

std::optional<std::vector<std::string>> FolderHandle::entries(std::string* error) const {
    // The listing reads through a descriptor of its own, which closing the listing closes.
    int listed = ::openat(fd_, ".", kFolderFlags);
    DIR* folder = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!folder) {
        fail(error, std::strerror(errno));
        if (listed >= 0) ::close(listed);
        return std::nullopt;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
        errno = 0;
    }
    int reason = errno;
    ::closedir(folder);
    if (reason != 0) {
        fail(error, std::strerror(reason));
        return std::nullopt;
    }
    return names;
}

// The names are all read before the first removal, so removing does not disturb the listing. It
// stops at the first failure, and what was already removed stays removed.
bool FolderHandle::removeEntries(std::string* error) const {
    auto names = entries(error);
    if (!names) return false;
    for (const std::string& name : *names) {
        if (!removeEntry(name, error)) return false;
    }
    return true;
}

// Works depth first: a folder is opened, emptied through removeEntries, which comes back here for
// each entry, and then removed. A link is unlinked itself and its target left alone. A missing
// entry is a failure. One descriptor stays open for each level of nesting.
bool FolderHandle::removeEntry(const std::string& name, std::string* error) const {
    if (!FileSystem::isEntryName(name)) return refuseName(name, error);
    if (kindOf(name) == EntryKind::Folder) {
        auto folder = openFolder(name, error);
        if (!folder || !folder->removeEntries(error)) return false;
        if (FileSystemSeam::unlinkAt(fd_, name.c_str(), AT_REMOVEDIR) != 0)
            return fail(error, std::strerror(errno));
        return true;
    }
    if (FileSystemSeam::unlinkAt(fd_, name.c_str()) != 0) return fail(error, std::strerror(errno));
    return true;
}

// Puts `from` in place as `to` in one step. When `to` is missing this is a plain rename and `from`
// is gone afterwards; otherwise the two swap, and the old content is left under `from` for the
// caller to deal with.
bool FolderHandle::exchangeEntries(const std::string& from, const std::string& to, std::string* error) const {
    if (!FileSystem::isEntryName(from)) return refuseName(from, error);
    if (!FileSystem::isEntryName(to)) return refuseName(to, error);
    if (kindOf(to) == EntryKind::None) {
        if (FileSystemSeam::renameAt(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        // An entry `to` made since it was looked for is exchanged like any other.
        if (errno != EEXIST) return fail(error, std::strerror(errno));
    }
    if (FileSystemSeam::renameAt(fd_, from.c_str(), fd_, to.c_str(), RENAME_EXCHANGE) != 0)
        return fail(error, std::strerror(errno));
    return true;
}

// Covers the entries made, renamed or removed in this folder, not the data of the files or the
// contents of folders below it.
bool FolderHandle::sync(std::string* error) const {
    if (FileSystemSeam::sync(fd_) != 0)
        return fail(error, "The folder " + path_ + " couldn't be synced: " + std::strerror(errno));
    return true;
}

// Waits until the lock is free, with no time limit, and makes the lock file when it is missing.
// flock ties a lock to each separate open, so a name this handle already holds must not be locked
// again: the call would wait for itself.
bool FolderHandle::lockExclusively(const std::string& name, std::string* error) {
    if (!FileSystem::isEntryName(name)) return refuseName(name, error);
    int fd = ::openat(fd_, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, openFailure(errno, path_ + "/" + name));
    while (::flock(fd, LOCK_EX) != 0) {
        // A signal can interrupt the wait without the lock being taken, so the wait is resumed.
        if (errno == EINTR) continue;
        std::string reason = std::strerror(errno);
        ::close(fd);
        return fail(error, reason);
    }
    // An earlier lock is let go only once the new one is held, so a failure above leaves it in
    // force.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = fd;
    return true;
}
