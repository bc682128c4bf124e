/*
 * Runs a snackbar as an asynchronous operation driven by one guarded state. start shows the bar
 * and returns at once; the operation finishes later, when the bar calls snackbarDidDismiss. Each
 * state change is announced so that observers of the four status flags look again.
 */
#include "app/uikit/SnackbarOperation.h"

#include <mutex>

std::optional<SnackbarOperation::State> SnackbarOperation::stateFromRawValue(int rawValue) {
    // The bounds match the first and last State values, so 4 gives cancelled and 5 gives no value.
    if (rawValue < 0 || rawValue > 4) return std::nullopt;
    return static_cast<State>(rawValue);
}

SnackbarOperation::SnackbarOperation(MakeToken, std::shared_ptr<Snackbar> snackbar)
    : snackbar_(std::move(snackbar)) {}

std::shared_ptr<SnackbarOperation> SnackbarOperation::make(std::shared_ptr<Snackbar> snackbar) {
    auto operation = std::make_shared<SnackbarOperation>(MakeToken{}, std::move(snackbar));
    // The delegate needs a shared pointer to the operation, which does not exist yet inside the
    // constructor.
    if (operation->snackbar_) operation->snackbar_->setDelegate(operation);
    return operation;
}

SnackbarOperation::State SnackbarOperation::state() const {
    std::shared_lock lock(stateQueue_);
    return rawState_;
}

void SnackbarOperation::setState(State state) {
    willChangeValueForKey("state");
    {
        // The lock covers only the write. An observer called by the hooks may read state(), which
        // would block if this thread still held the lock.
        std::unique_lock lock(stateQueue_);
        rawState_ = state;
    }
    didChangeValueForKey("state");
}

bool SnackbarOperation::isReady() const {
    State current = state();
    return current == State::initial ? Operation::isReady() : current == State::ready;
}

bool SnackbarOperation::isExecuting() const {
    State current = state();
    return current == State::initial ? Operation::isExecuting() : current == State::executing;
}

bool SnackbarOperation::isFinished() const {
    State current = state();
    return current == State::initial ? Operation::isFinished() : current == State::finished;
}

bool SnackbarOperation::isCancelled() const {
    State current = state();
    return current == State::initial ? Operation::isCancelled() : current == State::cancelled;
}

void SnackbarOperation::start() {
    // An operation cancelled before it starts still has to finish, or its queue would keep
    // waiting; the bar is not shown.
    if (isCancelled()) {
        setState(State::finished);
        return;
    }
    // Set before show, so that even an immediate dismissal finds the state executing and is
    // counted.
    setState(State::executing);
    if (snackbar_) snackbar_->show();
}

std::set<std::string> SnackbarOperation::keyPathsForValuesAffectingValueForKey(const std::string& key) const {
    if (key == "isReady" || key == "isFinished" || key == "isExecuting" || key == "isCancelled")
        return {"state"};
    return Operation::keyPathsForValuesAffectingValueForKey(key);
}

void SnackbarOperation::snackbarDidDismiss(Snackbar&) {
    // A dismissal before start, or a repeated one, changes nothing.
    if (state() == State::executing) setState(State::finished);
}
