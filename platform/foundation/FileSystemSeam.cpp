/*
 * Forwards each file system call either to the interposer a test has installed or to the matching
 * system call, with arguments and result passed on untouched. The choice is made afresh on each
 * call from one shared atomic pointer, so a test can switch it while other threads are writing.
 * Failures keep the convention of the call replaced: -1 with errno, or the error code for
 * removeAll.
 */
#include "platform/foundation/FileSystemSeam.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace {
std::atomic<FileSystemSeam::Interposer*> interposer{nullptr};

// Callers load the pointer once and use that same value, so a switch between the test and the call
// cannot leave them with null.
FileSystemSeam::Interposer* current() {
    return interposer.load(std::memory_order_acquire);
}
}  // namespace

int FileSystemSeam::openAt(int folder, const char* name, int flags, mode_t mode) {
    if (auto* in = current()) return in->openAt(folder, name, flags, mode);
    return ::openat(folder, name, flags, mode);
}

ssize_t FileSystemSeam::write(int fd, const void* data, std::size_t size) {
    if (auto* in = current()) return in->write(fd, data, size);
    return ::write(fd, data, size);
}

int FileSystemSeam::sync(int fd) {
    if (auto* in = current()) return in->sync(fd);
    return ::fsync(fd);
}

int FileSystemSeam::renameAt(int fromFolder, const char* from, int toFolder, const char* to,
                             unsigned int flags) {
    if (auto* in = current()) return in->renameAt(fromFolder, from, toFolder, to, flags);
    return ::renameat2(fromFolder, from, toFolder, to, flags);
}

int FileSystemSeam::makeFolderAt(int folder, const char* name, mode_t mode) {
    if (auto* in = current()) return in->makeFolderAt(folder, name, mode);
    return ::mkdirat(folder, name, mode);
}

int FileSystemSeam::linkAt(int fromFolder, const char* from, int toFolder, const char* to) {
    if (auto* in = current()) return in->linkAt(fromFolder, from, toFolder, to);
    return ::linkat(fromFolder, from, toFolder, to, 0);
}

ssize_t FileSystemSeam::copyFileRange(int in, int out, std::size_t size) {
    if (auto* interposer = current()) return interposer->copyFileRange(in, out, size);
    // Null offsets make the system read and advance each descriptor's own position, so repeated
    // calls carry on where the last one stopped.
    return ::copy_file_range(in, nullptr, out, nullptr, size, 0);
}

int FileSystemSeam::unlinkAt(int folder, const char* name, int flags) {
    if (auto* in = current()) return in->unlinkAt(folder, name, flags);
    return ::unlinkat(folder, name, flags);
}

std::uintmax_t FileSystemSeam::removeAll(const std::string& path, std::error_code& error) {
    if (auto* in = current()) return in->removeAll(path, error);
    return std::filesystem::remove_all(path, error);
}

void FileSystemSeam::setInterposer(Interposer* replacement) {
    // The release pairs with the acquire in current(): a thread that sees the pointer also sees
    // the interposer fully built.
    interposer.store(replacement, std::memory_order_release);
}
