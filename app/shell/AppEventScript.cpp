#include "app/shell/AppEventScript.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/TabPage.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplicationDriver.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITextInputDriver.h"
#include "platform/uikit/UIViewTreeDumper.h"

namespace {
// Verbs and whether they take an argument.
struct Verb {
    const char* name;
    bool takesArgument;
};
constexpr Verb kVerbs[] = {{"tap", true},      {"type", true},        {"key", true},
                           {"keys", true},     {"background", false}, {"foreground", false},
                           {"open-url", true}, {"activity", true},    {"shortcut", true},
                           {"wait", true},     {"dump", false}};

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "keys <input> <modifier flags>": the input and the flags as a whole decimal number.
std::optional<std::pair<std::string, std::int64_t>> keysOf(const std::string& argument) {
    auto space = argument.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    std::string input = trimmed(argument.substr(0, space));
    std::string flags = argument.substr(space + 1);
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(flags.c_str(), &end, 10);
    if (input.empty() || end == flags.c_str() || *end != '\0' || errno != 0 || value < 0) return std::nullopt;
    return std::make_pair(input, static_cast<std::int64_t>(value));
}

// The page in front of the user: what is presented over the page tree, else the side menu while
// it is open, else the top page of the main navigation (the selected tab's page while the tab bar
// is on top). Nothing before the page tree stands.
std::shared_ptr<UIViewController> frontPage() {
    auto root = ViewManager::getRootViewController();
    std::shared_ptr<UIViewController> front = root;
    while (front && front->presentedViewController() && front->presentedViewController() != front)
        front = front->presentedViewController();
    if (front && front != std::shared_ptr<UIViewController>(root)) {
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(front);
        return navigation ? navigation->visibleViewController() : front;
    }
    auto menu =
        std::dynamic_pointer_cast<SlidingMenuViewController>(ViewManager::getSlidingMenuViewController());
    if (menu && menu->isLeftPanelOpen()) return menu->navigationMenu();
    auto main = ViewManager::getMainNavigationController();
    auto top = main ? main->topViewController() : nullptr;
    if (std::dynamic_pointer_cast<TabBarControllerContainer>(top))
        return std::dynamic_pointer_cast<UIViewController>(ViewManager::selectedTabPage());
    return top;
}

// What the user reads of the page in front: the navigation bar over it, then the page.
std::optional<std::string> dumpFrontPage() {
    auto page = frontPage();
    if (!page || !page->isViewLoaded()) return std::nullopt;
    std::string text;
    auto navigation = page->navigationController();
    if (navigation && !navigation->isNavigationBarHidden())
        text = UIViewTreeDumper::dumpShown(navigation->navigationBar());
    return text + UIViewTreeDumper::dumpShown(page->view());
}

void playFrom(std::shared_ptr<std::vector<AppEventScript::Event>> events, std::size_t index,
              AppEventScript::Output output, std::function<void()> done) {
    if (index >= events->size()) {
        if (done) done();
        return;
    }
    const AppEventScript::Event& event = (*events)[index];
    AppEventScript::perform(event, output);
    auto next = [events, index, output, done] { playFrom(events, index + 1, output, done); };
    if (event.verb == "wait") {
        RunLoop::main().after(std::strtod(event.argument.c_str(), nullptr), next);
    } else {
        RunLoop::main().async(next);
    }
}
}  // namespace

std::optional<std::vector<AppEventScript::Event>> AppEventScript::parse(const std::string& text,
                                                                        std::string* error) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty()) continue;
        auto space = line.find(' ');
        Event event{line.substr(0, space), space == std::string::npos ? "" : trimmed(line.substr(space + 1))};
        bool known = false;
        for (const Verb& verb : kVerbs) {
            if (event.verb == verb.name && event.argument.empty() != verb.takesArgument) known = true;
        }
        if (event.verb == "dump" && event.argument == "page") known = true;
        if (event.verb == "key" && event.argument != "return") known = false;
        if (event.verb == "keys" && !keysOf(event.argument)) known = false;
        if (event.verb == "wait") {
            char* end = nullptr;
            double seconds = std::strtod(event.argument.c_str(), &end);
            // "inf" and an overflowing "1e309" read as numbers but would never end.
            if (end == event.argument.c_str() || *end != '\0' || !(seconds >= 0) || !std::isfinite(seconds))
                known = false;
        }
        if (!known) {
            if (error) *error = line;
            return std::nullopt;
        }
        events.push_back(std::move(event));
    }
    return events;
}

void AppEventScript::play(std::vector<Event> events, Output output, std::function<void()> done) {
    auto shared = std::make_shared<std::vector<Event>>(std::move(events));
    RunLoop::main().async(
        [shared, output = std::move(output), done = std::move(done)] { playFrom(shared, 0, output, done); });
}

void AppEventScript::perform(const Event& event, const Output& output) {
    const std::string& verb = event.verb;
    if (verb == "tap") {
        if (!UIApplicationDriver::tap(event.argument))
            SystemLog::write("tap: nothing shown is named " + event.argument);
    } else if (verb == "type") {
        // Key by key, through the input's delegate questions and editing events.
        if (!UITextInputDriver::typeText(event.argument))
            SystemLog::write("type: no text input has the focus");
    } else if (verb == "key") {
        if (!UITextInputDriver::pressReturn()) SystemLog::write("key: no text input has the focus");
    } else if (verb == "keys") {
        auto keys = keysOf(event.argument);
        if (!keys || !UIApplicationDriver::pressKeys(keys->first, keys->second))
            SystemLog::write("keys: no key command takes " + event.argument);
    } else if (verb == "background") {
        UIApplicationDriver::enterBackground();
    } else if (verb == "foreground") {
        UIApplicationDriver::enterForeground();
    } else if (verb == "open-url") {
        if (auto url = NSURL::URLWithString(event.argument)) {
            UIApplicationDriver::openURL(url);
        } else {
            SystemLog::write("open-url: not a URL: " + event.argument);
        }
    } else if (verb == "activity") {
        // Text that is no URL gives an activity without one, as the system would hand it over.
        auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
        activity->setWebpageURL(NSURL::URLWithString(event.argument));
        UIApplicationDriver::continueUserActivity(activity);
    } else if (verb == "shortcut") {
        UIApplicationDriver::performShortcutItem(UIApplicationShortcutItem(event.argument, event.argument));
    } else if (verb == "dump") {
        if (!output) return;
        if (event.argument != "page") return output(UIApplicationDriver::dumpViewTree());
        auto page = dumpFrontPage();
        if (!page) return SystemLog::write("dump: no page is shown");
        output(*page);
    }
}
