// Runs a program as the child of this small process and reports the child's own peak resident
// size, as the kernel counts it for the child when it is reaped. A process started straight from
// the benchmark cannot report it: the kernel carries the high-water mark of the memory a child
// replaces at its exec into the child's figure, and a spawned child replaces the benchmark's, so
// it reads the benchmark's peak whenever that is the larger. Here it replaces this program's,
// which is smaller than anything measured.
//
//   tallyvane_resident_peak_launcher REPORT PROGRAM [ARGUMENT...]
//
// The program keeps this process's standard streams and environment. Before it starts, REPORT
// holds "pid N" (its process id, for reading its /proc files while it runs); once it has ended,
// also "peak_kb N". The exit status is the program's, or 127 when it could not be started; a
// program ended by a signal ends this process by the same signal.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
bool appendLine(const char* path, const char* key, long value, int flags) {
    char line[64];
    int length = std::snprintf(line, sizeof line, "%s %ld\n", key, value);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) return false;
    bool written = ::write(fd, line, static_cast<std::size_t>(length)) == length;
    return ::close(fd) == 0 && written;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPORT PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const char* report = argv[1];
    // This process has one thread, so the forked child may write before it replaces itself; it
    // writes its id before its exec, so the id is there before the program prints anything.
    pid_t child = ::fork();
    if (child == 0) {
        if (!appendLine(report, "pid", static_cast<long>(::getpid()), O_TRUNC)) {
            std::fprintf(stderr, "cannot write %s: %s\n", report, std::strerror(errno));
            _exit(127);
        }
        ::execv(argv[2], argv + 2);
        std::fprintf(stderr, "cannot run %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    if (child < 0) {
        std::fprintf(stderr, "cannot start a process: %s\n", std::strerror(errno));
        return 127;
    }
    int status = 0;
    struct rusage usage {};
    while (::wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "cannot wait for %s: %s\n", argv[2], std::strerror(errno));
            return 127;
        }
    }
    if (!appendLine(report, "peak_kb", usage.ru_maxrss, O_APPEND)) {
        std::fprintf(stderr, "cannot write %s: %s\n", report, std::strerror(errno));
        return 127;
    }
    if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
