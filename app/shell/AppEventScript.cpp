#include "app/shell/AppEventScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/pagecore/TabBarControllerContainer.h"
#include "app/pagecore/TabPage.h"
#include "app/pagecore/TallyvaneRootViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/GenericTabViewController.h"
#include "app/shell/NavigationManager.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/shell/SlidingMenuViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSUserActivity.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/PermissionAlertPresenter.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UISplitViewController.h"
#include "platform/uikit/UIViewVisibility.h"
#include "platform/uikit/UIWindow.h"
#include "platform/usernotifications/UNNotificationDelivery.h"
#include "platform/usernotifications/UNNotificationRequest.h"

namespace {
// What follows an event's name.
enum class Argument { None, Text, Return, Keys, PickRow, Scroll, Payload, Seconds, Page, Pasteboard, Now };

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

// "wait <seconds>": a finite number, 0 or more ("inf" and an overflowing "1e309" read as numbers
// but would never end).
std::optional<double> secondsOf(const std::string& argument) {
    char* end = nullptr;
    double seconds = std::strtod(argument.c_str(), &end);
    if (end == argument.c_str() || *end != '\0' || !(seconds >= 0) || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

bool accepts(Argument kind, const std::string& argument) {
    switch (kind) {
        case Argument::None:
            return argument.empty();
        case Argument::Text:
            return !argument.empty();
        case Argument::Return:
            return argument == "return";
        case Argument::Keys:
            return keysOf(argument).has_value();
        case Argument::PickRow:
            return argument.find(' ') != std::string::npos;
        case Argument::Scroll:
            return scrollOf(argument).has_value();
        case Argument::Payload:
            return payloadOf(argument).has_value();
        case Argument::Seconds:
            return secondsOf(argument).has_value();
        case Argument::Page:
            return argument == "page";
        case Argument::Pasteboard:
            return argument == "pasteboard";
        case Argument::Now:
            return argument == "now";
    }
    return false;
}

// What a written form leaves unsaid about its argument.
const char* noteOn(Argument kind) {
    switch (kind) {
        case Argument::Keys:
            return " (the flags a whole number, 0 or more)";
        case Argument::Scroll:
            return " (dy a finite number of points)";
        case Argument::Payload:
            return " (a JSON object)";
        case Argument::Seconds:
            return " (a finite number, 0 or more)";
        default:
            return "";
    }
}

// The last page of the presentations that start at `page`; `page` itself when it presents none.
std::shared_ptr<UIViewController> lastPresented(std::shared_ptr<UIViewController> page) {
    while (page && page->presentedViewController() && page->presentedViewController() != page)
        page = page->presentedViewController();
    return page;
}

// The page laid over `page` (or over nothing else shown, when `page` is null) as a child page
// rather than presented, a dialog or a menu; else `page`.
std::shared_ptr<UIViewController> laidOver(const std::shared_ptr<UIViewController>& page) {
    auto laid = NavigationManager::instance().modalWithoutAnimation();
    if (!laid || !laid->isViewLoaded() || !laid->view()->window()) return page;
    if (!page) return laid;
    if (!page->isViewLoaded()) return page;
    // A closed drop-down menu the scripts have yet to remove lies above the page's top edge, out
    // of sight: it shows nothing, and the page under it is what a person reads.
    if (auto target = std::dynamic_pointer_cast<OutsideTapTarget>(laid)) {
        auto content = target->outsideTapContent();
        if (content && !UIViewVisibility::shownRect(*content)) return page;
    }
    auto host = laid->parentViewController();
    auto hostView = host && host->isViewLoaded() ? host->view() : nullptr;
    bool over = laid->view()->isDescendantOfView(page->view().get()) ||
                (hostView && page->view()->isDescendantOfView(hostView.get()));
    return over ? laid : page;
}

// The page in front of the user: what is presented over the page tree (by its root, or by the
// split view host, as the camera is), else the side menu while it is open, else the top page of
// the main navigation (the selected tab's page while the tab bar is on top); then a page laid
// over that one, or laid over the root before the page tree stands.
std::shared_ptr<UIViewController> frontPage() {
    auto root = ViewManager::getRootViewController();
    std::shared_ptr<UIViewController> front = lastPresented(root);
    if (front == std::shared_ptr<UIViewController>(root)) {
        auto split = ViewManager::getSplitViewController();
        if (auto presented = lastPresented(split); presented != split) front = presented;
    }
    if (front && front != std::shared_ptr<UIViewController>(root)) {
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(front);
        return laidOver(navigation ? navigation->visibleViewController() : front);
    }
    auto menu =
        std::dynamic_pointer_cast<SlidingMenuViewController>(ViewManager::getSlidingMenuViewController());
    if (menu && menu->isLeftPanelOpen()) return menu->navigationMenu();
    auto main = ViewManager::getMainNavigationController();
    std::shared_ptr<UIViewController> top = main ? main->topViewController() : nullptr;
    if (std::dynamic_pointer_cast<TabBarControllerContainer>(top))
        top = std::dynamic_pointer_cast<UIViewController>(ViewManager::selectedTabPage());
    return laidOver(top);
}

// What lies over the page on the view of the controller new pages show on (a date element's
// panel, its toolbar and its wheel): the views in front of the one that holds the page, but its
// navigation bar.
std::string dumpLaidOnActiveView(UIViewController& page) {
    auto active = ViewManager::getActiveViewController();
    if (!active || !active->isViewLoaded()) return "";
    auto pageView = page.view();
    auto navigation = page.navigationController();
    auto bar = navigation ? navigation->navigationBar() : nullptr;
    std::string text;
    bool inFront = false;
    for (const auto& subview : active->view()->subviews()) {
        if (inFront && subview != bar) {
            text += AppDriver::dumpShown(subview);
        } else if (subview == pageView || pageView->isDescendantOfView(subview.get())) {
            inFront = true;
        }
    }
    return text;
}

// What the user reads of the page in front: the navigation bar over it, the page, then what is
// laid over it, then the edit menu shown over them; while the system's permission prompt shows in
// front of the app, that prompt.
std::optional<std::string> dumpFrontPage() {
    if (auto prompt = PermissionAlertPresenter::shownWindow()) return AppDriver::dumpShown(prompt);
    auto page = frontPage();
    if (!page || !page->isViewLoaded()) return std::nullopt;
    std::string text;
    auto navigation = page->navigationController();
    if (navigation && !navigation->isNavigationBarHidden())
        text = AppDriver::dumpShown(navigation->navigationBar());
    text += AppDriver::dumpShown(page->view()) + dumpLaidOnActiveView(*page);
    if (auto menu = UIMenuController::sharedMenuController().window()) text += AppDriver::dumpShown(menu);
    return text;
}

// Why a gesture did nothing, as the driver says it; nothing when it was performed.
std::optional<std::string> refusal(const std::string& verb, const GestureOutcome& outcome) {
    if (outcome) return std::nullopt;
    return verb + ": " + outcome.reason;
}

using Perform = std::optional<std::string> (*)(const AppEventScript::Event& event,
                                               const AppEventScript::Output& output);

// What a played event did not do; nothing when it was done.
constexpr std::optional<std::string> done() {
    return std::nullopt;
}

std::optional<std::string> performPick(const AppEventScript::Event& event, const AppEventScript::Output&) {
    // "<picker label> <row>": the longest leading words that name something shown.
    const std::string& argument = event.argument;
    GestureOutcome picked;
    for (auto space = argument.rfind(' '); space != std::string::npos && space > 0;
         space = argument.rfind(' ', space - 1)) {
        picked = AppDriver::pick(trimmed(argument.substr(0, space)), trimmed(argument.substr(space + 1)));
        if (picked.kind != GestureOutcome::Kind::NothingNamed) break;
    }
    if (picked.kind == GestureOutcome::Kind::NothingNamed)
        picked.reason = "nothing shown is named " + argument;
    return refusal(event.verb, picked);
}

// Hands the notification of the event's payload to the driver: presented or opened.
template <std::shared_ptr<UNNotificationDelivery> (*deliver)(UNNotificationRequest)>
std::optional<std::string> performPush(const AppEventScript::Event& event, const AppEventScript::Output&) {
    auto payload = payloadOf(event.argument);
    if (!payload) return event.verb + ": not a JSON object: " + event.argument;
    deliver(UNNotificationRequest::remoteNotification(std::move(*payload)));
    return done();
}

std::optional<std::string> performKeys(const AppEventScript::Event& event, const AppEventScript::Output&) {
    auto keys = keysOf(event.argument);
    if (!keys) return "keys: no key command takes " + event.argument;
    std::string refused;
    if (!AppDriver::pressKeys(keys->first, keys->second, &refused)) return "keys: " + refused;
    return done();
}

std::optional<std::string> performDumpPage(const AppEventScript::Event&,
                                           const AppEventScript::Output& output) {
    if (!output) return done();
    auto page = dumpFrontPage();
    if (!page) return "dump: no page is shown";
    output(*page);
    return done();
}

// Writes what `dump` gives to the output, when there is one.
template <std::string (*dump)()>
std::optional<std::string> performDump(const AppEventScript::Event&, const AppEventScript::Output& output) {
    if (output) output(dump());
    return done();
}

// One kind of event: its name, what follows it, how it is written, what it does, how it is
// played and how it stands to the clock. Parsing, the events' help and playing all read this one
// table.
struct EventKind {
    const char* verb;
    Argument argument;
    const char* form;
    const char* effect;
    Perform perform;
    // Holds the next event back by its seconds on the run loop's clock.
    bool waitsOnClock = false;
    // Meets the screen at rest, as a person sees it: played once no transition or animation runs.
    bool settles = true;
};
const EventKind kKinds[] = {
    {"tap", Argument::Text, "tap <identifier or label>", "taps the view of that identifier or label",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         return refusal(event.verb, AppDriver::tapNamed(event.argument));
     }},
    {"tap-outside", Argument::None, "tap-outside", "taps beside the dialog or menu in front, closing it",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         return refusal(event.verb, AppDriver::tapOutside());
     }},
    {"type", Argument::Text, "type <text>", "types the text into the focused input",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) -> std::optional<std::string> {
         // Key by key, through the input's delegate questions and editing events.
         std::string refused;
         if (!AppDriver::typeText(event.argument, &refused)) return "type: " + refused;
         return done();
     }},
    {"key", Argument::Return, "key return", "presses return in the focused input",
     [](const AppEventScript::Event&, const AppEventScript::Output&) -> std::optional<std::string> {
         std::string refused;
         if (!AppDriver::pressReturn(&refused)) return "key: " + refused;
         return done();
     }},
    {"keys", Argument::Keys, "keys <input> <modifier flags>", "a hardware key and its modifier bits",
     performKeys},
    {"background", Argument::None, "background", "sends the app to the background, out of reach",
     [](const AppEventScript::Event&, const AppEventScript::Output&) {
         AppDriver::enterBackground();
         return done();
     }},
    {"foreground", Argument::None, "foreground", "brings the app back to the front",
     [](const AppEventScript::Event&, const AppEventScript::Output&) {
         AppDriver::enterForeground();
         return done();
     }},
    {"open-url", Argument::Text, "open-url <url>", "another app opens the URL in the app",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) -> std::optional<std::string> {
         auto url = NSURL::URLWithString(event.argument);
         if (!url) return "open-url: not a URL: " + event.argument;
         AppDriver::openURL(url);
         return done();
     }},
    {"activity", Argument::Text, "activity <url>", "the URL handed over as a universal link",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         // Text that is no URL gives an activity without one, as the system would hand it over.
         auto activity = std::make_shared<NSUserActivity>(NSUserActivityTypeBrowsingWeb);
         activity->setWebpageURL(NSURL::URLWithString(event.argument));
         AppDriver::continueUserActivity(activity);
         return done();
     }},
    {"shortcut", Argument::Text, "shortcut <type>", "the home screen quick action of that type",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         AppDriver::performShortcutItem(UIApplicationShortcutItem(event.argument, event.argument));
         return done();
     }},
    {"swipe-delete", Argument::Text, "swipe-delete <row>", "swipes the row open and taps its Delete",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         return refusal(event.verb, AppDriver::swipeDelete(event.argument));
     }},
    {"toggle", Argument::Text, "toggle <switch>", "flips the switch, or the one in the row named",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) {
         return refusal(event.verb, AppDriver::toggle(event.argument));
     }},
    {"pick", Argument::PickRow, "pick <picker> <row>", "turns a picker to a row (title or index), a date",
     performPick},
    {"scroll", Argument::Scroll, "scroll <view> <dy>", "drags the view's scroll view by dy points",
     [](const AppEventScript::Event& event, const AppEventScript::Output&) -> std::optional<std::string> {
         auto scroll = scrollOf(event.argument);
         if (!scroll) return "scroll: expected <view> <dy>, not " + event.argument;
         return refusal(event.verb, AppDriver::scroll(scroll->first, scroll->second));
     }},
    {"push", Argument::Payload, "push <json>", "a remote notification arrives while in front",
     performPush<AppDriver::presentNotification>},
    {"open-push", Argument::Payload, "open-push <json>", "the user opens a remote notification",
     performPush<AppDriver::openNotification>},
    {"wait", Argument::Seconds, "wait <seconds>", "holds the next event back that long",
     [](const AppEventScript::Event&, const AppEventScript::Output&) { return done(); },
     /*waitsOnClock=*/true},
    {"dump", Argument::None, "dump", "prints the view tree of every shown window",
     performDump<AppDriver::dumpViewTree>},
    {"dump", Argument::Page, "dump page", "prints what the user reads of the page in front", performDumpPage},
    {"dump", Argument::Pasteboard, "dump pasteboard", "prints what the pasteboard holds",
     performDump<AppDriver::dumpPasteboard>},
    {"dump", Argument::Now, "dump now", "prints the view tree at once, moving or not",
     performDump<AppDriver::dumpViewTree>, /*waitsOnClock=*/false, /*settles=*/false},
};

// The kind a written event is, when it is one.
const EventKind* kindOf(const std::string& verb, const std::string& argument) {
    auto found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const EventKind& kind) {
        return verb == kind.verb && accepts(kind.argument, argument);
    });
    return found == std::end(kKinds) ? nullptr : found;
}

// Why the line is no event of that verb: the forms the verb is written in.
std::string expectedForms(const std::string& verb) {
    std::string forms;
    for (const EventKind& kind : kKinds) {
        if (verb != kind.verb) continue;
        forms += (forms.empty() ? "expected " : " or ") + std::string(kind.form) + noteOn(kind.argument);
    }
    return forms.empty() ? "no event is called " + verb : forms;
}

struct Playback {
    std::vector<AppEventScript::Event> events;
    AppEventScript::Output output;
    std::function<void()> done;
    std::shared_ptr<AppEventScript::Progress> progress;
};

// The line an event's message starts with: its line in the events text, when it has one.
std::string linePrefix(const AppEventScript::Event& event) {
    return event.line ? "line " + std::to_string(event.line) + ": " : std::string();
}

void playFrom(std::shared_ptr<Playback> playback, std::size_t index);

// Plays the event at once, then the next one: after its wait on the clock, else on the next turn.
void playNow(std::shared_ptr<Playback> playback, std::size_t index, const EventKind* kind) {
    const AppEventScript::Event& event = playback->events[index];
    playback->progress->remaining = playback->events.size() - index - 1;
    if (auto why = AppEventScript::perform(event, playback->output)) {
        playback->progress->notPlayed.push_back(event.line);
        SystemLog::write(linePrefix(event) + *why);
    }
    auto next = [playback, index] { playFrom(playback, index + 1); };
    if (kind && kind->waitsOnClock) {
        RunLoop::main().after(secondsOf(event.argument).value_or(0), next);
    } else {
        DispatchQueue::main().async(next);
    }
}

// Each event waits for the app to be idle before it is played, as the driver's gestures do (the
// screen at rest and the work the last event set going done), but one whose kind shows the screen
// as it is, moving or not (the first tree of a cold start, a transition midway). After the
// driver's limit the event is played all the same, and says what still holds it.
void playFrom(std::shared_ptr<Playback> playback, std::size_t index) {
    if (index >= playback->events.size()) {
        if (playback->done) playback->done();
        return;
    }
    const AppEventScript::Event& event = playback->events[index];
    const EventKind* kind = kindOf(event.verb, event.argument);
    if (kind && !kind->settles) return playNow(playback, index, kind);
    AppDriver::whenSettled([playback, index, kind](bool settled) {
        const AppEventScript::Event& event = playback->events[index];
        if (!settled) {
            SystemLog::write(linePrefix(event) + event.verb + ": " + AppDriver::whatKeepsItBusy() +
                             " after " + std::to_string(int(AppDriver::kSettleLimit)) +
                             " s; played all the same");
        }
        playNow(playback, index, kind);
    });
}
}  // namespace

std::optional<std::vector<AppEventScript::Event>> AppEventScript::parse(const std::string& text,
                                                                        ParseError* error) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string written;
    for (std::size_t number = 1; std::getline(lines, written); ++number) {
        std::string line = trimmed(written);
        if (line.empty() || line.front() == '#') continue;
        auto space = line.find(' ');
        Event event{line.substr(0, space), space == std::string::npos ? "" : trimmed(line.substr(space + 1)),
                    number};
        if (!kindOf(event.verb, event.argument)) {
            if (error) *error = ParseError{number, line, expectedForms(event.verb)};
            return std::nullopt;
        }
        events.push_back(std::move(event));
    }
    return events;
}

std::string AppEventScript::kinds() {
    std::size_t width = 0;
    for (const EventKind& kind : kKinds) width = std::max(width, std::string_view(kind.form).size());
    std::string text;
    for (const EventKind& kind : kKinds) {
        std::string form = kind.form;
        text += form + std::string(width + 2 - form.size(), ' ') + kind.effect + "\n";
    }
    return text;
}

std::shared_ptr<const AppEventScript::Progress> AppEventScript::play(std::vector<Event> events, Output output,
                                                                     std::function<void()> done) {
    auto progress = std::make_shared<Progress>();
    progress->remaining = events.size();
    auto playback =
        std::make_shared<Playback>(Playback{std::move(events), std::move(output), std::move(done), progress});
    DispatchQueue::main().async([playback] { playFrom(playback, 0); });
    return progress;
}

std::optional<std::string> AppEventScript::perform(const Event& event, const Output& output) {
    const EventKind* kind = kindOf(event.verb, event.argument);
    if (!kind) return expectedForms(event.verb);
    // An event meets the screen as it is shown, laid out, even one posted before the launch
    // whose layout pass is still to come.
    AppDriver::layOutShownWindows();
    return kind->perform(event, output);
}
