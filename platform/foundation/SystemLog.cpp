/*
 * Keeps written lines in one process-wide state under a single mutex, echoes them to standard
 * error, and passes each line to copies of the observers once the mutex is released.
 */
#include "platform/foundation/SystemLog.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {
struct State {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool echo = true;
    std::map<int, SystemLog::Observer> observers;
    int nextToken = 1;
};

State& state() {
    static State* s = new State();  // used from static destructors' time too
    return *s;
}
}  // namespace

void SystemLog::write(const std::string& line) {
    State& s = state();
    std::vector<Observer> observers;
    {
        std::lock_guard lock(s.mutex);
        s.lines.push_back(line);
        if (s.lines.size() > 10000) s.lines.erase(s.lines.begin(), s.lines.begin() + 5000);
        if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        // Copied so that the calls run unlocked: an observer may add or remove observers without
        // deadlock, and one removed meanwhile can still get this line.
        for (const auto& [token, observer] : s.observers) observers.push_back(observer);
    }
    for (const auto& observer : observers) observer(line);
}

std::vector<std::string> SystemLog::lines() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

void SystemLog::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void SystemLog::setEchoToStandardError(bool echo) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int SystemLog::addObserver(Observer observer) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.observers.emplace(token, std::move(observer));
    return token;
}

void SystemLog::removeObserver(int token) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.observers.erase(token);
}
