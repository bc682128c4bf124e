#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

// The system calls through which FileSystem, FolderHandle and the keychain make folders, make,
// fill, link, sync, rename and remove files. Each goes straight to the system unless a test has
// put an interposer in front of them, which may fail a call or note what it changed: a simulated
// power cut then drops what never reached the disk. With none in place a call costs one atomic
// load more than the system call.
class FileSystemSeam {
public:
    class Interposer {
    public:
        virtual ~Interposer() = default;
        // As openat(2), for an open that may make or truncate a file (O_CREAT or O_TRUNC).
        virtual int openAt(int folder, const char* name, int flags, mode_t mode) = 0;
        virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
        // As fsync(2), of a file or of a folder.
        virtual int sync(int fd) = 0;
        // As renameat2(2), with 0, RENAME_NOREPLACE or RENAME_EXCHANGE.
        virtual int renameAt(int fromFolder, const char* from, int toFolder, const char* to,
                             unsigned int flags) = 0;
        // As mkdirat(2).
        virtual int makeFolderAt(int folder, const char* name, mode_t mode) = 0;
        // As linkat(2) with no flags: a second name for a file, where nothing stands yet.
        virtual int linkAt(int fromFolder, const char* from, int toFolder, const char* to) = 0;
        // As copy_file_range(2) from and to each file's own offset.
        virtual ssize_t copyFileRange(int in, int out, std::size_t size) = 0;
        // As unlinkat(2), with 0 or AT_REMOVEDIR.
        virtual int unlinkAt(int folder, const char* name, int flags) = 0;
        // As std::filesystem::remove_all: a file, or a folder with all it holds.
        virtual std::uintmax_t removeAll(const std::string& path, std::error_code& error) = 0;
    };

    static int openAt(int folder, const char* name, int flags, mode_t mode);
    static ssize_t write(int fd, const void* data, std::size_t size);
    static int sync(int fd);
    static int renameAt(int fromFolder, const char* from, int toFolder, const char* to,
                        unsigned int flags = 0);
    static int makeFolderAt(int folder, const char* name, mode_t mode);
    static int linkAt(int fromFolder, const char* from, int toFolder, const char* to);
    static ssize_t copyFileRange(int in, int out, std::size_t size);
    static int unlinkAt(int folder, const char* name, int flags = 0);
    static std::uintmax_t removeAll(const std::string& path, std::error_code& error);

    // Tests: every call from now on goes to the interposer, or to the system again for nullptr.
    // It must outlive its time in place and the calls already made into it (a background sync).
    static void setInterposer(Interposer* interposer);
};
