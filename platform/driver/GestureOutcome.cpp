/*
 * Builds gesture outcomes: the two ready-worded refusals go through the general one, which takes
 * its strings and obstacle by value and moves them in.
 */
#include "platform/driver/GestureOutcome.h"

#include <utility>

GestureOutcome GestureOutcome::performed() {
    return {Kind::Performed, {}, nullptr};
}

GestureOutcome GestureOutcome::refused(Kind kind, std::string reason, std::shared_ptr<UIView> obstacle) {
    return {kind, std::move(reason), std::move(obstacle)};
}

GestureOutcome GestureOutcome::nothingNamed(const std::string& name) {
    // No obstacle is passed, so the outcome's stays null.
    return refused(Kind::NothingNamed, "nothing shown is named " + name);
}

GestureOutcome GestureOutcome::taken(bool done, const std::string& name, const char* gesture) {
    // With false, "Save" and "toggle" the reason reads "Save takes no toggle"; when done, both
    // names go unused.
    return done ? performed() : refused(Kind::NotTaken, name + " takes no " + gesture);
}
