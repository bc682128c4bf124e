#include "platform/foundation/PermissionAnswers.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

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
    // The kept answers of no state that the system log has told of, since they were read.
    std::set<std::pair<std::string, std::string>> toldOfNoAnswer;
};

State& state() {
    static State s;
    return s;
}

// Caller holds the lock: the answers kept in the home, as it holds them now.
void readKeptLocked(State& s) {
    s.kept.clear();
    s.toldOfNoAnswer.clear();
    std::string path = PermissionAnswers::path();
    std::string error;
    auto text = FileSystem::readFile(path, &error);
    if (!text) {
        if (!error.empty())
            SystemLog::write(path + " cannot be read as the permissions' answers: " + error +
                             "; every permission is undecided");
        return;
    }
    auto parsed = Value::parseJSON(*text, &error);
    if (!parsed || !parsed->isDictionary()) {
        SystemLog::write(path + " is not a JSON object of answers" + (error.empty() ? "" : ": " + error) +
                         "; every permission is undecided");
        return;
    }
    for (const auto& [service, answer] : parsed->asDictionary()) {
        if (answer.isString()) {
            s.kept[service] = answer.asString();
        } else {
            SystemLog::write(path + ": the answer for " + service + " is skipped: it is not a text; " +
                             service + " is undecided");
        }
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

std::string PermissionAnswers::path() {
    return AppContainer::libraryDirectory() + "/Privacy.json";
}

std::string PermissionAnswers::answer(const std::string& service) {
    std::lock_guard lock(state().mutex);
    State& s = currentLocked();
    if (auto found = s.thisLaunch.find(service); found != s.thisLaunch.end()) return found->second;
    auto found = s.kept.find(service);
    return found == s.kept.end() ? kNotDetermined : found->second;
}

void PermissionAnswers::setAnswer(const std::string& service, const std::string& answer, Lasting lasting) {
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

void PermissionAnswers::forgetThisLaunch(const std::string& service) {
    std::lock_guard lock(state().mutex);
    State& s = currentLocked();
    s.thisLaunch.erase(service);
    // Read from the home again: an earlier run on it may have answered since.
    readKeptLocked(s);
}

void PermissionAnswers::noteNoAnswer(const std::string& service, const std::string& said) {
    if (said == kNotDetermined) return;
    {
        std::lock_guard lock(state().mutex);
        State& s = currentLocked();
        auto found = s.kept.find(service);
        // Only an answer read from the home can be of no state: the frameworks set their own.
        if (found == s.kept.end() || found->second != said || s.thisLaunch.count(service)) return;
        if (!s.toldOfNoAnswer.emplace(service, said).second) return;
    }
    SystemLog::write(path() + ": the answer for " + service + " is skipped: \"" + said +
                     "\" is no answer the system gives; " + service + " is undecided");
}
