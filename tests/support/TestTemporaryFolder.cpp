#include "tests/support/TestTemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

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
    fs::remove_all(ownRoot(), ec);
}

std::string makeFolder(const fs::path& pattern) {
    std::string text = pattern.string();
    if (!mkdtemp(text.data())) throw std::runtime_error("cannot make a temporary folder under " + text);
    return text;
}

const std::string& root() {
    static const std::string path = [] {
        const char* inherited = std::getenv(kRootVariable);
        if (inherited && fs::is_directory(inherited)) return std::string(inherited);
        ownRoot() = makeFolder(fs::temp_directory_path() / "tallyvane-test.XXXXXX");
        setenv(kRootVariable, ownRoot().c_str(), 1);
        std::atexit(removeOwnRoot);
        return ownRoot();
    }();
    return path;
}
}  // namespace

std::string TestTemporaryFolder::make(const std::string& prefix) {
    return makeFolder(fs::path(root()) / (prefix + ".XXXXXX"));
}
