#include "platform/foundation/PrivacyConsent.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"

namespace {
struct State {
    // Held across a kept answer's write, taken before `mutex`: the writes go one at a time, so
    // that the last one holds every answer. Readers wait only for `mutex`, never for the disk.
    std::mutex writing;
    std::mutex mutex;
    // The answers of the home they were given on, or read from: another home is another device.
    std::optional<std::string> home;
    std::map<std::string, std::string> thisLaunch;
    std::map<std::string, std::string> kept;
};

State& state() {
    static State s;
    return s;
}

// Caller holds the lock: the answers kept in the home, as it holds them now.
void readKeptLocked(State& s) {
    s.kept.clear();
    auto text = FileSystem::readFile(PrivacyConsent::path());
    if (!text) return;
    std::string error;
    auto parsed = Value::parseJSON(*text, &error);
    if (!parsed || !parsed->isDictionary()) {
        SystemLog::write(PrivacyConsent::path() + " is not a JSON object of answers" +
                         (error.empty() ? "" : ": " + error) + "; every permission is undecided");
        return;
    }
    for (const auto& [service, answer] : parsed->asDictionary()) {
        if (answer.isString()) s.kept[service] = answer.asString();
    }
}

// Caller holds the lock: the answers of the home in use, read from it when it is new.
State& currentLocked() {
    State& s = state();
    std::string home = AppContainer::home();
    if (s.home == home) return s;
    s.home = home;
    s.thisLaunch.clear();
    readKeptLocked(s);
    return s;
}
}  // namespace

std::string PrivacyConsent::path() {
    return AppContainer::libraryDirectory() + "/Privacy.json";
}

std::string PrivacyConsent::answer(const std::string& service) {
    std::lock_guard lock(state().mutex);
    State& s = currentLocked();
    if (auto found = s.thisLaunch.find(service); found != s.thisLaunch.end()) return found->second;
    auto found = s.kept.find(service);
    return found == s.kept.end() ? kNotDetermined : found->second;
}

void PrivacyConsent::setAnswer(const std::string& service, const std::string& answer, Lasting lasting) {
    if (lasting == Lasting::ThisLaunch) {
        std::lock_guard lock(state().mutex);
        currentLocked().thisLaunch[service] = answer;
        return;
    }
    std::lock_guard writing(state().writing);
    std::string home;
    std::string file;
    std::string json;
    {
        std::lock_guard lock(state().mutex);
        State& s = currentLocked();
        home = *s.home;
        file = path();
        auto kept = s.kept;
        kept[service] = answer;
        Value::Dictionary answers;
        for (const auto& [name, value] : kept) answers.set(name, value);
        json = Value(std::move(answers)).toJSON(true);
    }
    std::string error;
    if (!FileSystem::writeAtomically(file, json, &error))
        SystemLog::write("The answer for " + service + " could not be kept in " + file + ": " + error);
    std::lock_guard lock(state().mutex);
    State& s = currentLocked();
    // Another home since is another device, which has not been asked.
    if (s.home != home) return;
    s.thisLaunch.erase(service);
    s.kept[service] = answer;
}

void PrivacyConsent::forgetThisLaunch(const std::string& service) {
    std::lock_guard lock(state().mutex);
    State& s = currentLocked();
    s.thisLaunch.erase(service);
    // Read from the home again: an earlier run on it may have answered since.
    readKeptLocked(s);
}
