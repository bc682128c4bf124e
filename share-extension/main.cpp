// CapturelyExtension: the share extension. Plays one share request, described in a JSON file,
// through the extension's principal controller the way the system does, with the app home as
// the app group's home. Standard output holds the controller's lines only. The exit status says
// how it ended (see Status).

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSExtensionContext.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "share-extension/ShareRequestReader.h"
#include "share-extension/ShareViewController.h"

namespace {
// The class the system makes for the extension, by name.
constexpr const char* kPrincipalClass = "ShareViewController";

// The exit statuses, the first that applies.
enum Status {
    kCompleted = 0,      // the share was stored and recorded, and the app opened (and ran well)
    kCancelled = 1,      // the request was cancelled, or never ended
    kBadArguments = 2,   // bad arguments or a bad FILE
    kShareFailed = 3,    // the share was not stored or not recorded; the app was still opened
    kAppNotStarted = 4,  // the app could not be started
    kAppFailed = 5,      // the app ran and failed
};

void usage() {
    std::fprintf(stderr,
                 "usage: CapturelyExtension --home DIR --share FILE [--open-app-with PATH]\n"
                 "  --home DIR            the app home shared with the app\n"
                 "  --share FILE          the share request, as JSON (see the README)\n"
                 "  --open-app-with PATH  start the app at PATH, same home, when the extension opens it\n");
}

// Starts the app with the opened URLs played as events and waits for it to finish. Its output
// goes to standard error, so that standard output keeps the extension's lines only. Answers how
// it ended, as a shell tells it (128 and the signal for one that a signal stopped); nothing when
// it could not be started, which is said on standard error.
std::optional<int> openApp(const std::string& program, const std::string& home,
                           const std::vector<std::string>& urls) {
    ChildProcess::Options options;
    options.output = ChildProcess::Output::StandardError;
    options.input = "";
    for (const std::string& url : urls) *options.input += "open-url " + url + "\n";
    ChildProcess::Result app =
        ChildProcess::run({program, "--home", home, "--events", "-", "--exit-when-idle"}, options);
    if (!app.started) {
        std::fprintf(stderr, "CapturelyExtension: cannot start %s\n", program.c_str());
        return std::nullopt;
    }
    return app.signal != 0 ? 128 + app.signal : app.status;
}
}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string sharePath;
    std::string appProgram;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (argument == "--share" && i + 1 < argc) {
            sharePath = argv[++i];
        } else if (argument == "--open-app-with" && i + 1 < argc) {
            appProgram = argv[++i];
        } else {
            usage();
            return kBadArguments;
        }
    }
    if (home.empty() || sharePath.empty()) {
        usage();
        return kBadArguments;
    }
    auto description = FileSystem::readFile(sharePath);
    if (!description) {
        std::fprintf(stderr, "CapturelyExtension: cannot read %s\n", sharePath.c_str());
        return kBadArguments;
    }

    // An app that stops reading its events must not end the extension.
    std::signal(SIGPIPE, SIG_IGN);
    RunLoop::main().adoptCurrentThread();
    AppContainer::configure(home);
    // The extension's bundle sits inside the app's, as the system installs it.
    NSBundle::mainBundle().setResourcePath(home + "/Bundle/PlugIns/CapturelyExtension.appex");
    AppContainer::setApplicationGroupIdentifiers({ShareViewController::appGroupIdentifier()});
    // The app that the extension opens is installed.
    if (auto wakeUp = NSURL::URLWithString(ShareViewController::wakeUpURL()))
        UIApplication::sharedApplication().setOpenableURLSchemes({wakeUp->scheme()});

    std::string error;
    std::string folder = std::filesystem::absolute(sharePath).parent_path().string();
    auto context = ShareRequestReader::read(*description, folder, &error);
    if (!context) {
        std::fprintf(stderr, "CapturelyExtension: %s: %s\n", sharePath.c_str(), error.c_str());
        return kBadArguments;
    }
    auto controller =
        std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(kPrincipalClass));
    if (!controller) {
        std::fprintf(stderr, "CapturelyExtension: no class %s\n", kPrincipalClass);
        return kBadArguments;
    }
    controller->setExtensionContext(context);
    context->setRequestEndedHandler([](NSExtensionContext::Outcome) { RunLoop::main().stop(); });
    auto window = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    // Ends when the request does, or when nothing is left to do.
    RunLoop::main().run(true);

    bool completed = context->outcome() == NSExtensionContext::Outcome::Completed;
    auto share = std::dynamic_pointer_cast<ShareViewController>(controller);
    bool shareFailed = share && share->shareFailed();
    std::optional<int> app = 0;
    const auto& opened = UIApplication::sharedApplication().openedURLs();
    if (!appProgram.empty() && !opened.empty()) app = openApp(appProgram, home, opened);
    if (app && *app != 0) std::fprintf(stderr, "CapturelyExtension: the app exited with status %d\n", *app);
    if (!completed) return kCancelled;
    if (shareFailed) return kShareFailed;
    if (!app) return kAppNotStarted;
    return *app == 0 ? kCompleted : kAppFailed;
}
