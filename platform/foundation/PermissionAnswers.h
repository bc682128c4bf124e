#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What the user allowed this app, service by service ("contacts", "camera", "location",
// "photos", "notifications"), as the system keeps it: an answer given at a prompt lasts from then on, for
// this launch and for the next launches on the same home, in the home's "Library/Privacy.json" (an object of
// answers by service, such as {"contacts": "authorized", "location": "denied"}); an answer for this launch
// only (location's "Allow Once", the device's settings as the host or a test sets them) lasts until the next
// launch. Each framework keeps its own words for its states; a service nobody answered for is
// "notDetermined". Another home is another device, with the answers it keeps. Thread-safe.
class PermissionAnswers {
public:
    static constexpr const char* kNotDetermined = "notDetermined";
    enum class Lasting { ThisLaunch, AcrossLaunches };

    // This launch's answer, else the one kept in the home, else kNotDetermined.
    static std::string answer(const std::string& service);
    // An answer across launches is written to the home first (a failed write says so on the
    // system log), then it stands, in place of this launch's: whoever reads it can count on its
    // being kept. One such write at a time, each with every answer kept.
    static void setAnswer(const std::string& service, const std::string& answer, Lasting lasting);
    // Forgets this launch's answer for the service, as a new launch on the same home: the kept
    // one stands, read from the home again.
    static void forgetThisLaunch(const std::string& service);
    // Where the home keeps the answers.
    static std::string path();

    // A framework's states by their words, its undecided state first (with kNotDetermined).
    template <class Status, std::size_t N>
    using Words = std::pair<Status, const char*>[N];
    // The state an answer names; the undecided one for an answer of no state.
    template <class Status, std::size_t N>
    static Status statusNamed(const std::string& said, const Words<Status, N>& words) {
        for (const auto& [status, word] : words)
            if (said == word) return status;
        return words[0].first;
    }
    // The state the service's answer names. One kept in the home that names none of the
    // framework's states is no answer the system gives: the service is undecided, and the
    // system log says so (once for each such answer read).
    template <class Status, std::size_t N>
    static Status status(const std::string& service, const Words<Status, N>& words) {
        std::string said = answer(service);
        Status named = statusNamed(said, words);
        if (named == words[0].first) noteNoAnswer(service, said);
        return named;
    }
    // The words of a framework's decided states (all but the undecided one, which comes first).
    template <class Status, std::size_t N>
    static std::vector<std::string> decidedWords(const Words<Status, N>& words) {
        std::vector<std::string> decided;
        for (std::size_t at = 1; at < N; ++at) decided.push_back(words[at].second);
        return decided;
    }
    // Says on the system log, once for each answer read from the home, that the service's
    // answer there is none that its framework gives, so the service is undecided.
    static void noteNoAnswer(const std::string& service, const std::string& said);
    // The word of a state (kNotDetermined for one of no word).
    template <class Status, std::size_t N>
    static std::string wordOf(Status status, const Words<Status, N>& words) {
        for (const auto& [each, word] : words)
            if (each == status) return word;
        return kNotDetermined;
    }
    template <class Status, std::size_t N>
    static void setStatus(const std::string& service, Status status, const Words<Status, N>& words,
                          Lasting lasting) {
        setAnswer(service, wordOf(status, words), lasting);
    }
};
