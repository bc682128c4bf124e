#include "platform/foundation/PathResolver.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

std::string PathResolver::resolvedPath(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // A path that exists is resolved by the system in one pass over its components, with the
    // same result; the library's resolution asks for the status of every leading part first.
    // The system reads a name up to its first NUL: such a path takes the library's way.
    if (!ec && path.find('\0') == std::string::npos) {
        int failure = 0;
        auto real = [&failure](const fs::path& existing) -> std::optional<std::string> {
            char* resolved = ::realpath(existing.c_str(), nullptr);
            if (!resolved) {
                failure = errno;
                return std::nullopt;
            }
            std::string text(resolved);
            std::free(resolved);
            return text;
        };
        if (auto resolved = real(absolute)) return *resolved;
        // A file yet to be made in a folder that exists: the folder resolved, then its name.
        fs::path name = absolute.filename();
        if (failure == ENOENT && !name.empty() && name != "." && name != "..") {
            if (auto folder = real(absolute.parent_path())) return (fs::path(*folder) / name).string();
        }
    }
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    if (ec) return fs::absolute(path).lexically_normal().string();
    return resolved.string();
}

namespace {
// The component of a path that starts at or after `at`, as a path's iterator gives them: first
// the root "/" of an absolute path, then the names between slashes, where repeated slashes count
// as one and a trailing one adds nothing; empty past the last. Moves `at` past it.
std::string_view nextComponent(std::string_view text, std::size_t& at) {
    if (at == 0 && text.starts_with('/')) {
        at = std::min(text.find_first_not_of('/'), text.size());
        return text.substr(0, 1);
    }
    at = std::min(text.find_first_not_of('/', at), text.size());
    std::size_t end = std::min(text.find('/', at), text.size());
    std::string_view name = text.substr(at, end - at);
    at = end;
    return name;
}
}  // namespace

// Called for every file a script reads or writes: compared in place, without making the parts.
bool PathResolver::isWithin(const std::string& resolvedPath, const std::string& resolvedFolder) {
    std::size_t inPath = 0, inFolder = 0;
    for (;;) {
        std::string_view part = nextComponent(resolvedFolder, inFolder);
        if (part.empty()) return true;
        if (nextComponent(resolvedPath, inPath) != part) return false;
    }
}

std::optional<std::string> PathResolver::resolvedPathBelow(const std::string& path, const std::string& folder,
                                                           const std::string& resolvedFolder) {
    if (folder.empty() || resolvedFolder.empty() || path.ends_with('/') ||
        path.find('\0') != std::string::npos)
        return std::nullopt;
    std::size_t inPath = 0, inFolder = 0;
    for (std::string_view part; !(part = nextComponent(folder, inFolder)).empty();) {
        if (nextComponent(path, inPath) != part) return std::nullopt;
    }
    std::string resolved = resolvedFolder;
    // Below a name that is not there, nothing is: the rest is taken as it is written.
    bool missing = false;
    for (std::string_view name; !(name = nextComponent(path, inPath)).empty();) {
        if (name == "." || name == "..") return std::nullopt;
        if (!resolved.ends_with('/')) resolved += '/';
        resolved += name;
        if (missing) continue;
        char target;
        if (::readlink(resolved.c_str(), &target, 1) >= 0) return std::nullopt;
        if (errno == ENOENT) {
            missing = true;
        } else if (errno != EINVAL) {
            return std::nullopt;  // not a folder, or not readable: as the whole path resolves
        }
    }
    return resolved;
}
