// The copy the large share is weighed against: std::filesystem::copy_file of one file, in a
// program that holds nothing else, so that its peak resident size is the copy's own and its start
// costs about what the launcher's does (the benchmark program, with the whole app linked in, read
// about 40 MB before it copied a byte). The share answers once its file's data and its folder
// are on the disk, so the copy ends only once its data and then its folder are synced too: both
// sides pay the disk's flush.
//
//   tallyvane_copy_file SOURCE TARGET
//
// The exit status is 0 once it copied, 1 with why on standard error when it could not.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
// Opens the path read-only (a folder too) and syncs what it holds to the disk.
bool synced(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int reason = errno;
    ::close(fd);
    errno = reason;
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE TARGET\n", argv[0]);
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::copy_file(argv[1], argv[2], ec)) {
        std::fprintf(stderr, "cannot copy %s to %s: %s\n", argv[1], argv[2], ec.message().c_str());
        return 1;
    }
    std::filesystem::path target = std::filesystem::absolute(argv[2]);
    for (const std::string& path : {target.string(), target.parent_path().string()}) {
        if (!synced(path)) {
            std::fprintf(stderr, "cannot sync %s: %s\n", path.c_str(), std::strerror(errno));
            return 1;
        }
    }
    return 0;
}
