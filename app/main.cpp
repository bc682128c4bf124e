// NewTallyvane, for now the runtime host: makes the app home, loads the classic scripts
// from the resources bundle and runs the main loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/runtime/DAVO.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplicationNotifications.h"

namespace {
void usage() {
    std::fprintf(stderr,
                 "usage: NewTallyvane [--home DIR] [--scripts DIR] [--exit-when-idle]\n"
                 "  --home DIR        the app home (a fresh temporary folder by default)\n"
                 "  --scripts DIR     a folder holding app/... to use as the bundle's scripts\n"
                 "  --exit-when-idle  stop when nothing is pending\n");
}
}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string scripts;
    bool exitWhenIdle = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (argument == "--scripts" && i + 1 < argc) {
            scripts = argv[++i];
        } else if (argument == "--exit-when-idle") {
            exitWhenIdle = true;
        } else {
            usage();
            return 2;
        }
    }
    if (home.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "NewTallyvane.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        home = pattern;
    }
    RunLoop::main().adoptCurrentThread();
    AppContainer::configure(home);
    NSBundle::mainBundle().setResourcePath(scripts.empty() ? home + "/Bundle" : scripts);

    DAVOLogManager::init();
    DAVOLogManager::setEchoToStandardOutput(true);
    DAVO::instance().load();
    RunLoop::main().run(exitWhenIdle);

    NSNotificationCenter::defaultCenter().postNotificationName(UIApplicationWillTerminateNotification);
    return 0;
}
