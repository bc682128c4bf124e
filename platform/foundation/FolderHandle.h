#pragma once

#include <optional>
#include <string>
#include <vector>

// A folder opened once, with no link followed on the way to it, and then worked on by entry
// names relative to it: what is made, written, renamed or removed through it happens in that
// folder, whatever its path names by then. Nothing in it follows a link: a link among its
// entries is opened as nothing and removed as itself. Names are single entries (see
// FileSystem::isEntryName); any other is refused. Move-only; the descriptor, and a lock taken
// through it, go with the handle.
class FolderHandle {
public:
    enum class EntryKind { None, Folder, Link, Other };

    // Every component of the path, from the root down, must be a folder itself: a link anywhere
    // on the way fails the open. A relative path is taken from the working folder.
    static std::optional<FolderHandle> open(const std::string& path, std::string* error = nullptr);
    std::optional<FolderHandle> openFolder(const std::string& name, std::string* error = nullptr) const;
    // The same, the folder made first when there is no entry under the name.
    std::optional<FolderHandle> openOrMakeFolder(const std::string& name, std::string* error = nullptr) const;

    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    // The path it was opened by, for messages and for what others read by path.
    const std::string& path() const { return path_; }
    // The descriptor, for FileSystem's writes into the folder.
    int descriptor() const { return fd_; }

    EntryKind kindOf(const std::string& name) const;
    // Its entry reaches the disk as FileSystem::noteFolderMadeIn says.
    bool makeFolder(const std::string& name, std::string* error = nullptr) const;
    // A new folder that only its maker can enter, under the prefix and a random part; answers
    // its name.
    std::optional<std::string> makeUniqueFolder(const std::string& prefix,
                                                std::string* error = nullptr) const;
    // The same in the folder at `path`, a folder of the caller's own choosing (the system's
    // temporary folder, say) whose links are resolved first; answers the new folder's path.
    static std::optional<std::string> makeUniqueFolderIn(const std::string& path, const std::string& prefix,
                                                         std::string* error = nullptr);
    std::optional<std::vector<std::string>> entries(std::string* error = nullptr) const;
    // A folder goes with all it holds; a link goes as the link, what it points at stays.
    bool removeEntry(const std::string& name, std::string* error = nullptr) const;
    // Puts the entry `from` where `to` stands in one step, whatever kind of entry that is; the
    // one that stood there is then under the name `from`. Without an entry `to`, a plain rename.
    bool exchangeEntries(const std::string& from, const std::string& to, std::string* error = nullptr) const;
    // Makes the folder's entries durable: what was made, renamed or removed in it survives a
    // power cut from now on (the data of the files in it is each file's own to sync).
    bool sync(std::string* error = nullptr) const;
    // Waits for an exclusive lock on the file `name` (made when missing), held until this handle
    // goes: the lock of every process that locks the same file the same way.
    bool lockExclusively(const std::string& name, std::string* error = nullptr);

private:
    FolderHandle(int fd, std::string path);
    bool removeEntries(std::string* error) const;

    int fd_ = -1;
    int lockFd_ = -1;
    std::string path_;
};
