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
#include "platform/driver/AppDriver.h"
#include "platform/driver/TextInputDriver.h"
#include "platform/driver/ViewTreeDumper.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/usernotifications/UNNotificationDeliveryDriver.h"

namespace {
// Verbs and whether they take an argument.
struct Verb {
    const char* name;
    bool takesArgument;
};
constexpr Verb kVerbs[] = {{"tap", true},      {"type", true},        {"key", true},
                           {"keys", true},     {"background", false}, {"foreground", false},
                           {"open-url", true}, {"activity", true},    {"shortcut", true},
                           {"wait", true},     {"dump", false},       {"swipe-delete", true},
                           {"toggle", true},   {"pick", true},        {"scroll", true},
                           {"push", true},     {"open-push", true}};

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

// "scroll <label> <dy>": the label and a finite number of points.
std::optional<std::pair<std::string, double>> scrollOf(const std::string& argument) {
    auto space = argument.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    std::string key = trimmed(argument.substr(0, space));
    std::string distance = argument.substr(space + 1);
    char* end = nullptr;
    double dy = std::strtod(distance.c_str(), &end);
    if (key.empty() || end == distance.c_str() || *end != '\0' || !std::isfinite(dy)) return std::nullopt;
    return std::make_pair(key, dy);
}

// "push <json>": the notification's payload, a JSON object.
std::optional<Value> payloadOf(const std::string& argument) {
    auto payload = Value::parseJSON(argument);
    if (!payload || !payload->isDictionary()) return std::nullopt;
    return payload;
}

// A remote notification as the system builds it from its payload: the alert of "aps" (a text,
// or a title and a body) is what it shows.
UNNotificationRequest remoteNotification(Value payload) {
    static int delivered = 0;
    UNNotificationContent content;
    if (const Value* aps = payload.find("aps"); aps && aps->isDictionary()) {
        if (const Value* alert = aps->find("alert")) {
            if (alert->isString()) content.body = alert->asString();
            for (auto [key, text] : {std::pair{"title", &content.title}, std::pair{"body", &content.body}}) {
                const Value* part = alert->isDictionary() ? alert->find(key) : nullptr;
                if (part && part->isString()) *text = part->asString();
            }
        }
    }
    content.userInfo = std::move(payload);
    return UNNotificationRequest{"push-" + std::to_string(++delivered), std::move(content)};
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
        text = ViewTreeDumper::dumpShown(navigation->navigationBar());
    return text + ViewTreeDumper::dumpShown(page->view());
}

// Says on the system log why a gesture aimed at the view named `key` did nothing.
void report(const std::string& verb, const std::string& key, const AppDriver::GestureOutcome& outcome) {
    using Kind = AppDriver::GestureOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Performed:
            return;
        case Kind::NothingNamed:
            return SystemLog::write(verb + ": nothing shown is named " + key);
        case Kind::Covered:
            return SystemLog::write(verb + ": " + key + " is covered by " +
                                    AppDriver::describe(*outcome.cover));
        case Kind::NotTaken:
            return SystemLog::write(verb + ": " + key + " takes no " + verb);
    }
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
        if (event.verb == "scroll" && !scrollOf(event.argument)) known = false;
        if (event.verb == "pick" && event.argument.find(' ') == std::string::npos) known = false;
        if ((event.verb == "push" || event.verb == "open-push") && !payloadOf(event.argument)) known = false;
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
    // An event meets the screen as it is shown, laid out, even one posted before the launch
    // whose layout pass is still to come.
    AppDriver::layOutShownWindows();
    const std::string& verb = event.verb;
    if (verb == "tap") {
        report(verb, event.argument, AppDriver::tapNamed(event.argument));
    } else if (verb == "swipe-delete") {
        report(verb, event.argument, AppDriver::swipeDelete(event.argument));
    } else if (verb == "toggle") {
        report(verb, event.argument, AppDriver::toggle(event.argument));
    } else if (verb == "pick") {
        // "<picker label> <row>": the longest leading words that name something shown.
        const std::string& argument = event.argument;
        AppDriver::GestureOutcome picked;
        std::string key = argument.substr(0, argument.rfind(' '));
        for (auto space = argument.rfind(' '); space != std::string::npos && space > 0;
             space = argument.rfind(' ', space - 1)) {
            key = trimmed(argument.substr(0, space));
            picked = AppDriver::pick(key, trimmed(argument.substr(space + 1)));
            if (picked.kind != AppDriver::GestureOutcome::Kind::NothingNamed) break;
        }
        if (picked.kind == AppDriver::GestureOutcome::Kind::NothingNamed) key = argument;
        report(verb, key, picked);
    } else if (verb == "scroll") {
        auto scroll = scrollOf(event.argument);
        if (scroll) report(verb, scroll->first, AppDriver::scroll(scroll->first, scroll->second));
    } else if (verb == "push" || verb == "open-push") {
        auto payload = payloadOf(event.argument);
        if (!payload) return;
        if (verb == "push") {
            UNNotificationDeliveryDriver::presentInForeground(remoteNotification(std::move(*payload)));
        } else {
            UNNotificationDeliveryDriver::open(remoteNotification(std::move(*payload)));
        }
    } else if (verb == "type") {
        // Key by key, through the input's delegate questions and editing events.
        if (!TextInputDriver::typeText(event.argument)) SystemLog::write("type: no text input has the focus");
    } else if (verb == "key") {
        if (!TextInputDriver::pressReturn()) SystemLog::write("key: no text input has the focus");
    } else if (verb == "keys") {
        auto keys = keysOf(event.argument);
        if (!keys || !AppDriver::pressKeys(keys->first, keys->second))
            SystemLog::write("keys: no key command takes " + event.argument);
    } else if (verb == "background") {
        AppDriver::enterBackground();
    } else if (verb == "foreground") {
        AppDriver::enterForeground();
    } else if (verb == "open-url") {
        if (auto url = NSURL::URLWithString(event.argument)) {
            AppDriver::openURL(url);
        } else {
            SystemLog::write("open-url: not a URL: " + event.argument);
        }
    } else if (verb == "activity") {
        // Text that is no URL gives an activity without one, as the system would hand it over.
        auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
        activity->setWebpageURL(NSURL::URLWithString(event.argument));
        AppDriver::continueUserActivity(activity);
    } else if (verb == "shortcut") {
        AppDriver::performShortcutItem(UIApplicationShortcutItem(event.argument, event.argument));
    } else if (verb == "dump") {
        if (!output) return;
        if (event.argument != "page") return output(AppDriver::dumpViewTree());
        auto page = dumpFrontPage();
        if (!page) return SystemLog::write("dump: no page is shown");
        output(*page);
    }
}
