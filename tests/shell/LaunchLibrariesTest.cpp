// Libraries most runs never use are loaded when first needed: a launch that talks to no server,
// opens no realtime socket, reads no PNG, GIF or EXIF block, lays out no text with the shaping
// stack, seals nothing in the keychain, opens no object store and renders no HTML maps none of them
// (the platform's tests check that the first use of each still works).
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/FileSystem.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
// Parts of the file names of what is loaded on first use, and what pulls each one in.
const std::vector<std::string> kLoadedOnFirstUse = {
    "libcurl.",      "libnghttp2.",   "libssh2.",    "libssl.",   "libsodium.",   "libgif.",
    "libpango-1.0.", "libpangocairo", "libpangoft2", "libcairo.", "libharfbuzz.", "libfontconfig.",
    "libavformat.",  "libcrypto.",    "libsqlite3.", "libxml2.",  "libexif.",     "libpng16.",
};

std::string mapsOf(const std::string& pid) {
    std::ifstream maps("/proc/" + pid + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

std::vector<std::string> loadedAmong(const std::string& maps, const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& name : names) {
        if (maps.find("/" + name) != std::string::npos) found.push_back(name);
    }
    return found;
}

// The app on the example's scripts, its maps read when it prints its first view tree. It then
// waits a minute, far longer than reading them takes, so it is still there, and is ended once
// they are read.
struct Launch {
    ChildProcess::Result run;
    bool printedTree = false;
    std::string maps;
};

Launch launchExample() {
    Launch launch;
    std::string folder = TestTemporaryFolder::make("launch");
    std::string events = folder + "/events";
    FileSystem::writeAtomically(events, "dump\nwait 60\n");
    std::vector<std::string> arguments = {TALLYVANE_APP_BINARY,
                                          "--scripts",
                                          std::string(TALLYVANE_SOURCE_DIR) + "/examples/classic",
                                          "--home",
                                          folder + "/home",
                                          "--events",
                                          events,
                                          "--exit-when-idle"};
    ChildProcess::Options options;
    options.onLine = [&](const std::string& line, pid_t child) {
        if (launch.printedTree || !AppDriver::isDumpLine(line)) return true;
        launch.printedTree = true;
        launch.maps = mapsOf(std::to_string(child));
        return false;  // read: the child is ended
    };
    launch.run = ChildProcess::run(arguments, options);
    return launch;
}

}  // namespace

TEST(LaunchLibrariesTest,
     ALaunchWithoutNetworkRealtimePNGsGIFsShapedTextKeychainStoreOrHTMLMapsNoneOfTheirLibraries) {
    Launch launch = launchExample();
    ASSERT_TRUE(launch.run.started);
    ASSERT_TRUE(launch.printedTree);
    EXPECT_EQ(launch.run.signal, SIGKILL);  // ended here, not by its own exit or a crash
    // The maps were read: the engine and the libraries the launch does use are there.
    EXPECT_NE(launch.maps.find("libjavascriptcoregtk"), std::string::npos);
    EXPECT_NE(launch.maps.find("libjpeg."), std::string::npos);
    EXPECT_EQ(loadedAmong(launch.maps, kLoadedOnFirstUse), std::vector<std::string>{});
}
