#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Options of a whole-file write, as the platform numbers them. Complete file protection keeps
// the file encrypted while the device is locked; this machine has no such protection, so the
// option is only recorded.
inline constexpr unsigned long NSDataWritingAtomic = 0x1;
inline constexpr unsigned long NSDataWritingFileProtectionComplete = 0x20000000;

// File helpers over std::filesystem. Whole-file writes are atomic: a temporary file in the same
// folder, renamed over the old file; a save the process is killed in leaves the old file or the
// new one, never a torn one, and what was saved before the kill is there after it (the system
// holds it). Reaching the disk matters when the machine itself stops (a power cut), and how soon
// is the writer's choice:
// - SyncedSoon, for what can be made again (the log's packets): the file's data and then its
//   folder are synced on a background queue a moment after the write has returned, so the
//   writer waits for no flush; a cut before then may leave the file empty.
// - DataBeforeRename, for what a person cannot make again (the scripts' data files, receipt
//   photos, downloads, the app's own defaults): the temporary file's data is synced before the
//   rename, so a cut leaves the old content or the new, and the folder is synced on a background
//   queue after it (a rename lost to a cut leaves the old content).
// - BeforeReturning: the same, the folder synced too before the write answers, for a writer
//   that tells its caller the save is on the disk (the keychain, the app group's defaults that
//   another process takes), and first every folder still waiting for the sync of a folder made
//   in it (see noteFolderMadeIn), so that no folder on the way to the file may be lost. A folder
//   that cannot be synced then fails the write (whose new content is in place all the same when
//   it was the write's own folder).
// Every change goes through FileSystemSeam, so tests can fail a call or cut the power.
class FileSystem {
public:
    enum class Durability { SyncedSoon, DataBeforeRename, BeforeReturning };
    static bool writeAtomically(const std::string& path, const std::string& bytes,
                                std::string* error = nullptr,
                                Durability durability = Durability::DataBeforeRename);
    // The same inside a folder open as `folder` (a descriptor, see FolderHandle), following no
    // link: a link or anything but a file under `name` is refused rather than replaced, and the
    // temporary file is made new, so an entry already under its name fails the write.
    static bool writeAtomically(int folder, const std::string& name, const std::string& bytes,
                                std::string* error = nullptr,
                                Durability durability = Durability::DataBeforeRename);
    // A fresh name, beside the path, for the temporary file of an atomic write by this process.
    static std::string temporaryPathForAtomicWrite(const std::string& path);
    // A whole-file write with data-writing options: atomic (as writeAtomically) or in place,
    // replacing an existing file. The options of the last write stay with the file, as the
    // platform keeps a file's protection in its attributes: they follow it through renames and
    // are kept for tests.
    static bool writeFile(const std::string& path, const std::string& bytes, unsigned long options,
                          std::string* error = nullptr);
    static std::optional<unsigned long> lastWriteOptions(const std::string& path);
    // Copies a file in place by streaming it (never read whole), with the same options and record.
    static bool copyFile(const std::string& from, const std::string& to, unsigned long options,
                         std::string* error = nullptr);
    // The same two into a new file, named inside a folder open as `folder` (a descriptor, see
    // FolderHandle): an entry already under that name, a link above all, is neither replaced nor
    // followed, and the write fails. The file is written in place whatever the options, which
    // are recorded as above, and its data is on the disk before the call returns: a folder of
    // such files renamed into place then needs only its own entries synced.
    static bool writeNewFile(int folder, const std::string& name, const std::string& bytes,
                             unsigned long options, std::string* error = nullptr);
    static bool copyToNewFile(const std::string& from, int folder, const std::string& name,
                              unsigned long options, std::string* error = nullptr);
    static std::optional<std::string> readFile(const std::string& path);
    // The same, with why what stands at the path was not read, as a clause about it ("it is a
    // folder, not a file", "it is a link to nothing"); nothing there leaves the error empty. What
    // the path names is known before it is opened, and only a file is opened, without waiting:
    // a named pipe never holds the reader up.
    static std::optional<std::string> readFile(const std::string& path, std::string* error);
    // The file `name` of a folder open as `folder`; a link under that name is not followed and
    // fails the read, with the reason.
    static std::optional<std::string> readFile(int folder, const std::string& name, std::string* error);
    // Appends as a file handle's write does: the text reaches the disk with the system's own
    // write-back, not before the call returns.
    static bool appendToFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // A folder itself, not a link to one.
    static bool isRealDirectory(const std::string& path);
    // The name of one entry of a folder: not empty, no slash or NUL, neither "." nor "..".
    static bool isEntryName(const std::string& name);
    static bool isReadableFile(const std::string& path);
    // The folder and any missing folders above it, each made with the mode (less the umask) and
    // noted in the folder that holds it (noteFolderMadeIn); an existing folder is no failure.
    static bool createDirectories(const std::string& path, std::string* error = nullptr,
                                  unsigned int mode = 0777);
    // A folder was just made in the folder open as `folder` (at `path`, for messages): its entry
    // reaches the disk with a sync of that folder, on a background queue a moment later, like a
    // save's folder, and before any BeforeReturning write answers. One that cannot be synced
    // waits for the next save's sync.
    static void noteFolderMadeIn(int folder, const std::string& path);
    // Makes what the folder holds durable (an fsync of the folder): the entries made, renamed
    // or removed in it. False when it cannot be opened or synced, with errno saying why.
    static bool syncFolder(const std::string& path);
    // Removes a file or a folder with its contents.
    static bool removeItem(const std::string& path, std::string* error = nullptr);
    static bool moveItem(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Copies a file, or a folder with everything below it, to a path that must not exist yet;
    // symbolic links are copied as links.
    static bool copyItem(const std::string& from, const std::string& to, std::string* error = nullptr);
    // Names of the entries at the top level of a folder, without the temporary files of atomic
    // writes; nullopt when it cannot be listed.
    static std::optional<std::vector<std::string>> contentsOfDirectory(const std::string& path,
                                                                       std::string* error = nullptr);
    // The path with "." and ".." resolved and every symbolic link that exists followed.
    static std::string resolvedPath(const std::string& path);
    // The resolved path of one that lies, as written, below a folder whose resolved form is known
    // (its components past the folder's are asked of the system, not the folder's own): nothing
    // when it does not lie there, ends in a slash, or holds ".", ".." or a symbolic link past the
    // folder, which only resolvedPath answers.
    static std::optional<std::string> resolvedPathBelow(const std::string& path, const std::string& folder,
                                                        const std::string& resolvedFolder);
    // True when `path`, resolved, is `folder` or lies below it.
    static bool isInside(const std::string& path, const std::string& folder);
    // The same for a path and a folder that are both resolved already: compares components only.
    static bool isWithin(const std::string& resolvedPath, const std::string& resolvedFolder);
    // The pid of the process that wrote the file, when the name is that of an atomic write's
    // temporary file.
    static std::optional<long> atomicWriteOwner(const std::string& fileName);
    // Removes, anywhere below the folder, the temporary files of atomic writes whose writer is
    // no longer running (a write interrupted by a kill). Answers how many went.
    static std::size_t removeAbandonedTemporaryFiles(const std::string& folder);
    // How many changes to files and folders this process has made through these helpers: a
    // listing kept from an earlier count may no longer hold.
    static std::uint64_t changeCount();
};
