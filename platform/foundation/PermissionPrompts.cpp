/*
 * Holds the permission prompts in a first-come queue and has the presenter show the front one.
 * Asking into an empty queue posts showFront to the main queue; a tap hides the prompt, runs its
 * handler, removes it and shows the next. Withdrawing or resetting drops prompts without calling
 * their handlers. One mutex guards the queue and the shown id, and it is released before the
 * presenter or a handler runs, so either may call back in here.
 */
#include "platform/foundation/PermissionPrompts.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/PermissionPromptPresenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"

namespace {
struct Waiting {
    // Tells this prompt from any other even after the queue has changed around it.
    unsigned long id;
    PermissionPrompts::Prompt prompt;
};

struct State {
    std::mutex mutex;
    std::deque<Waiting> queue;
    // Starts at 1, which leaves 0 free to mean that nothing is shown.
    unsigned long nextId = 1;
    // The prompt the presenter shows; 0 for none.
    unsigned long shownId = 0;
};

State& state() {
    static State s;
    return s;
}

// Main thread: the prompt in front goes to the presenter, unless it shows it already.
void showFront() {
    PermissionPrompts::Prompt front;
    {
        std::lock_guard lock(state().mutex);
        if (state().queue.empty() || state().queue.front().id == state().shownId) return;
        // Recorded before the presenter is called, so another showFront for the same prompt
        // returns early instead of showing it twice.
        state().shownId = state().queue.front().id;
        front = state().queue.front().prompt;
    }
    PermissionPromptPresenter::callShared(&PermissionPromptPresenter::show, front);
}
}  // namespace

std::string PermissionPrompts::quotedAppName() {
    const NSBundle& bundle = NSBundle::mainBundle();
    // The display name wins, then the bundle name; with neither, the result is an empty pair of
    // quotes.
    return "\u201C" +
           bundle.stringForInfoDictionaryKey("CFBundleDisplayName",
                                             bundle.stringForInfoDictionaryKey("CFBundleName", "")) +
           "\u201D";
}

std::string PermissionPrompts::usageDescription(const std::string& key) {
    std::string text = NSBundle::mainBundle().stringForInfoDictionaryKey(key, "");
    if (text.empty()) {
        SystemLog::write(
            "This app has attempted to access privacy-sensitive data without a usage description. "
            "The app's Info.json must contain an " +
            key + " key with a string value explaining to the user how the app uses this data.");
    }
    return text;
}

void PermissionPrompts::ask(Prompt prompt) {
    {
        std::lock_guard lock(state().mutex);
        state().queue.push_back({state().nextId++, std::move(prompt)});
        // A prompt is already ahead, and answering or withdrawing it brings up the next, so
        // nothing needs posting.
        if (state().queue.size() > 1) return;
    }
    // Posted even from the main thread, so the presenter never runs inside ask, whose caller may
    // hold a lock of its own.
    DispatchQueue::main().async(showFront);
}

std::optional<PermissionPrompts::Prompt> PermissionPrompts::shownPrompt() {
    std::lock_guard lock(state().mutex);
    // The front prompt counts from the moment it is asked, even if the presenter has yet to show
    // it.
    if (state().queue.empty()) return std::nullopt;
    return state().queue.front().prompt;
}

bool PermissionPrompts::isShowing(const std::string& service) {
    auto shown = shownPrompt();
    return shown && shown->service == service;
}

bool PermissionPrompts::isAsking(const std::string& service) {
    std::lock_guard lock(state().mutex);
    return std::any_of(state().queue.begin(), state().queue.end(),
                       [&service](const Waiting& each) { return each.prompt.service == service; });
}

bool PermissionPrompts::answer(const std::string& service, const std::string& button) {
    auto shown = shownPrompt();
    if (!shown || shown->service != service) return false;
    auto found = std::find(shown->buttons.begin(), shown->buttons.end(), button);
    if (found == shown->buttons.end()) return false;
    // The position of the title is the index the handler gets: for buttons A and B, answering "B"
    // taps 1. Of two equal titles, the first is taken.
    tapButton(static_cast<std::size_t>(found - shown->buttons.begin()));
    return true;
}

void PermissionPrompts::tapButton(std::size_t button) {
    Prompt answered;
    unsigned long id = 0;
    bool wasShown = false;
    {
        std::lock_guard lock(state().mutex);
        if (state().queue.empty() || button >= state().queue.front().prompt.buttons.size()) return;
        answered = state().queue.front().prompt;
        id = state().queue.front().id;
        // False when the answer comes before the posted showFront has run; the presenter then has
        // nothing to hide.
        wasShown = id == state().shownId;
        if (wasShown) state().shownId = 0;
    }
    if (wasShown) PermissionPromptPresenter::callShared(&PermissionPromptPresenter::hide);
    // The answer stands before the prompt leaves the queue: a request made meanwhile, on any
    // thread, finds either the prompt still asking or the answer, never neither.
    if (answered.answered) answered.answered(button);
    {
        std::lock_guard lock(state().mutex);
        // Removed by id and not from the front: the handler may have withdrawn this prompt itself,
        // and another would then be lost in its place.
        std::erase_if(state().queue, [id](const Waiting& each) { return each.id == id; });
    }
    showFront();
}

void PermissionPrompts::withdraw(const std::string& service) {
    bool wasShown = false;
    {
        std::lock_guard lock(state().mutex);
        auto& queue = state().queue;
        // Worked out before the erase, which takes away the front entry it looks at.
        wasShown =
            !queue.empty() && queue.front().id == state().shownId && queue.front().prompt.service == service;
        std::erase_if(queue, [&service](const Waiting& each) { return each.prompt.service == service; });
        if (wasShown) state().shownId = 0;
    }
    // Either another service's prompt stays in front, or the front was not shown yet and a
    // showFront still to come takes whatever is first by then.
    if (!wasShown) return;
    if (auto presenter = PermissionPromptPresenter::sharedIfSet()) presenter->hide();
    // showFront belongs on the main thread: called directly there, so the next prompt follows at
    // once, and posted from any other.
    if (RunLoop::main().isMainThread()) {
        showFront();
    } else {
        DispatchQueue::main().async(showFront);
    }
}

void PermissionPrompts::reset() {
    bool wasShown = false;
    {
        std::lock_guard lock(state().mutex);
        // nextId keeps counting, so a tap still in its handler cannot remove a prompt asked after
        // the reset.
        state().queue.clear();
        wasShown = state().shownId != 0;
        state().shownId = 0;
    }
    if (auto presenter = PermissionPromptPresenter::sharedIfSet(); presenter && wasShown) presenter->hide();
}
