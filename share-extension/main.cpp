// CapturelyExtension: the share extension. Plays one share request, described in a JSON file,
// through the extension's principal controller the way the system does, with the app home as
// the app group's home. Standard output holds the controller's lines only. Exits 0 when the
// request was completed, 1 when it was cancelled (or never ended), 2 on bad arguments.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/AppContainer.h"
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

extern char** environ;

namespace {
// The class the system makes for the extension, by name.
constexpr const char* kPrincipalClass = "ShareViewController";

void usage() {
    std::fprintf(stderr,
                 "usage: CapturelyExtension --home DIR --share FILE [--open-app-with PATH]\n"
                 "  --home DIR            the app home shared with the app\n"
                 "  --share FILE          the share request, as JSON (see the README)\n"
                 "  --open-app-with PATH  start the app at PATH, same home, when the extension opens it\n");
}

// Starts the app with the opened URLs played as events and waits for it to finish. Its output
// goes to standard error, so that standard output keeps the extension's lines only.
int openApp(const std::string& program, const std::string& home, const std::vector<std::string>& urls) {
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::vector<std::string> arguments = {program, "--home", home, "--events", "-", "--exit-when-idle"};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
        ::close(input[1]);
        std::fprintf(stderr, "CapturelyExtension: cannot start %s\n", program.c_str());
        return -1;
    }
    std::string events;
    for (const std::string& url : urls) events += "open-url " + url + "\n";
    for (std::size_t written = 0; written < events.size();) {
        ssize_t n = ::write(input[1], events.data() + written, events.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ::close(input[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
            return 2;
        }
    }
    if (home.empty() || sharePath.empty()) {
        usage();
        return 2;
    }
    auto description = FileSystem::readFile(sharePath);
    if (!description) {
        std::fprintf(stderr, "CapturelyExtension: cannot read %s\n", sharePath.c_str());
        return 2;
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
        return 2;
    }
    auto controller =
        std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(kPrincipalClass));
    if (!controller) {
        std::fprintf(stderr, "CapturelyExtension: no class %s\n", kPrincipalClass);
        return 2;
    }
    controller->setExtensionContext(context);
    context->setRequestEndedHandler([](NSExtensionContext::Outcome) { RunLoop::main().stop(); });
    auto window = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    // Ends when the request does, or when nothing is left to do.
    RunLoop::main().run(true);

    bool completed = context->outcome() == NSExtensionContext::Outcome::Completed;
    const auto& opened = UIApplication::sharedApplication().openedURLs();
    if (!appProgram.empty() && !opened.empty()) openApp(appProgram, home, opened);
    return completed ? 0 : 1;
}
