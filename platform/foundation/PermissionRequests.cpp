/*
 * Settles requests for one service's permission, from the kept answer when it is a decided one and
 * otherwise through a single prompt. Handlers that must wait gather in waiting_; the tapped button
 * leads to answered, which keeps the answer and then calls them all. mutex_ guards that list and
 * is released before handlers run, so a handler may make a new request.
 */
#include "platform/foundation/PermissionRequests.h"

#include <algorithm>
#include <utility>

#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"

PermissionRequests::PermissionRequests(std::string service, std::vector<std::string> decided,
                                       std::vector<Button> buttons, std::function<Texts()> texts)
    : service_(std::move(service)),
      decided_(std::move(decided)),
      buttons_(std::move(buttons)),
      texts_(std::move(texts)) {}

void PermissionRequests::request(Handler handler) {
    // Held from reading the answer to storing the handler: answered sets the answer before it
    // takes this lock, so a handler stored on an undecided answer is still in the list it
    // collects.
    std::unique_lock lock(mutex_);
    std::string answer = PermissionAnswers::answer(service_);
    if (std::find(decided_.begin(), decided_.end(), answer) != decided_.end()) {
        lock.unlock();
        if (handler) handler(answer);
        return;
    }
    PermissionAnswers::noteNoAnswer(service_, answer);
    waiting_.push_back(std::move(handler));
    // One prompt, however many requests wait on it.
    if (PermissionPrompts::isAsking(service_)) return;
    Texts texts = texts_();
    std::vector<std::string> titles;
    for (const Button& button : buttons_) titles.push_back(button.title);
    // Titles follow the order of buttons_, so the tapped index finds its answer there. The handler
    // captures this, so the object must outlive its prompt.
    PermissionPrompts::ask({service_, std::move(texts.title), std::move(texts.message), std::move(titles),
                            [this](std::size_t button) { answered(buttons_[button].answer); }});
}

void PermissionRequests::answered(const std::string& answer) {
    // Kept before anyone hears it; a request made meanwhile still finds it undecided, and waits.
    PermissionAnswers::setAnswer(service_, answer, PermissionAnswers::Lasting::AcrossLaunches);
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        // Swapped out, so a request made by a handler joins a fresh list and not the one being
        // walked.
        handlers.swap(waiting_);
    }
    for (const Handler& handler : handlers)
        if (handler) handler(answer);
}

bool PermissionRequests::isShowingPrompt() const {
    return PermissionPrompts::isShowing(service_);
}

bool PermissionRequests::answerPrompt(const std::string& answer) const {
    for (const Button& button : buttons_)
        if (button.answer == answer) return PermissionPrompts::answer(service_, button.title);
    return false;
}

void PermissionRequests::reset() {
    PermissionPrompts::withdraw(service_);
    PermissionAnswers::forgetThisLaunch(service_);
    std::lock_guard lock(mutex_);
    // The waiting handlers are dropped without being called.
    waiting_.clear();
}
