#pragma once

#include <optional>
#include <string>

// How FileSystem answers its questions on paths (resolvedPath, resolvedPathBelow, isWithin, which
// FileSystem.h describes): callers ask FileSystem.
class PathResolver {
public:
    static std::string resolvedPath(const std::string& path);
    static std::optional<std::string> resolvedPathBelow(const std::string& path, const std::string& folder,
                                                        const std::string& resolvedFolder);
    static bool isWithin(const std::string& resolvedPath, const std::string& resolvedFolder);
};
