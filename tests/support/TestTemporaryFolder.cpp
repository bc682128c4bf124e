/*
 * Hands out uniquely named folders below one root per process, which is inherited through the
 * environment or made at the first request. The process that makes a root is the one that removes
 * it.
 */
#include "tests/support/TestTemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/foundation/FolderHandle.h"

namespace fs = std::filesystem;

namespace {
// Inherited by child processes, which then nest their folders in this one.
constexpr const char* kRootVariable = "TALLYVANE_TEST_TMP";

std::string& ownRoot() {
    static std::string path;
    return path;
}

void removeOwnRoot() {
    std::error_code ec;
    // With an error code the removal does not throw on a file system error, which would end the
    // process from inside an exit handler.
    fs::remove_all(ownRoot(), ec);
}

std::string makeFolder(const fs::path& parent, const std::string& prefix) {
    std::string why;
    auto made = FolderHandle::makeUniqueFolderIn(parent.string(), prefix, &why);
    if (!made) throw std::runtime_error("cannot make a temporary folder in " + parent.string() + ": " + why);
    return *made;
}

const std::string& root() {
    static const std::string path = [] {
        const char* inherited = std::getenv(kRootVariable);
        if (inherited && fs::is_directory(inherited)) return std::string(inherited);
        // ownRoot() is first called before std::atexit, so its static string is destroyed after
        // the handler that reads it.
        ownRoot() = makeFolder(fs::temp_directory_path(), "tallyvane-test.");
        setenv(kRootVariable, ownRoot().c_str(), 1);
        std::atexit(removeOwnRoot);
        return ownRoot();
    }();
    return path;
}
}  // namespace

std::string TestTemporaryFolder::make(const std::string& prefix) {
    return makeFolder(root(), prefix + ".");
}
