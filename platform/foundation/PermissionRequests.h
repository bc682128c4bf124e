#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The requests for one permission of a framework ("camera", "photos", "contacts",
// "notifications"): each finds the answer the user gave (PermissionAnswers), or waits on the
// service's one prompt (PermissionPrompts), which every request made while it asks shares. The
// user's answer is kept first, then the waiting requests are taken, under the lock a request
// reads the answer and waits under: a request made on any thread while the answer is recorded
// either waits and is taken, or finds the answer. None is left waiting, none hears twice.
// Thread-safe.
class PermissionRequests {
public:
    // Called once with the answer's word, as PermissionAnswers keeps it, outside the lock: at once
    // on the requesting thread when the answer is known, else on the main thread once the user
    // has answered.
    using Handler = std::function<void(const std::string& answer)>;
    // A button of the prompt and the answer that tapping it gives, lasting across launches.
    struct Button {
        std::string title;
        std::string answer;
    };
    // The prompt's title and message, made when it is asked for (the usage text read then).
    struct Texts {
        std::string title;
        std::string message;
    };

    // `decided`: the words of the framework's decided states (PermissionAnswers::decidedWords); an
    // answer of none of them leaves the service undecided.
    PermissionRequests(std::string service, std::vector<std::string> decided, std::vector<Button> buttons,
                       std::function<Texts()> texts);
    PermissionRequests(const PermissionRequests&) = delete;
    PermissionRequests& operator=(const PermissionRequests&) = delete;

    void request(Handler handler);
    bool isShowingPrompt() const;
    // The user at the prompt: a tap on the button that gives the answer. False when the
    // service's prompt is not in front or no button gives it.
    bool answerPrompt(const std::string& answer) const;
    // As a new launch on this home: the answer the user left, no prompt, nobody waiting.
    void reset();

private:
    void answered(const std::string& answer);

    const std::string service_;
    const std::vector<std::string> decided_;
    const std::vector<Button> buttons_;
    const std::function<Texts()> texts_;
    std::mutex mutex_;
    std::vector<Handler> waiting_;
};
