#pragma once

#include <memory>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>

#include "app/uikit/Snackbar.h"
#include "app/uikit/SnackbarDelegate.h"
#include "platform/foundation/Operation.h"

// Shows one snackbar and finishes only when the snackbar reports its dismissal complete, so
// that a serial queue shows the next one after it has gone. Before start the status flags are
// the base operation's; after it they come from `state` alone. `state` may be read and written
// from any thread: reads share its guard, writes hold it alone, and the change hooks for
// "state" and the four flags run around each write on the writing thread.
class SnackbarOperation : public Operation, public SnackbarDelegate {
public:
    enum class State : int { initial = 0, ready = 1, executing = 2, finished = 3, cancelled = 4 };
    static std::optional<State> stateFromRawValue(int rawValue);

    static std::shared_ptr<SnackbarOperation> make(std::shared_ptr<Snackbar> snackbar);

    State state() const;
    void setState(State state);
    const std::shared_ptr<Snackbar>& snackbar() const { return snackbar_; }

    bool isAsynchronous() const override { return true; }
    bool isReady() const override;
    bool isExecuting() const override;
    bool isFinished() const override;
    bool isCancelled() const override;
    void start() override;
    std::set<std::string> keyPathsForValuesAffectingValueForKey(const std::string& key) const override;

    void snackbarDidDismiss(Snackbar& snackbar) override;

private:
    // make() is the one way in: it also makes the operation its snackbar's delegate.
    struct MakeToken {
        explicit MakeToken() = default;
    };

public:
    SnackbarOperation(MakeToken, std::shared_ptr<Snackbar> snackbar);

private:
    mutable std::shared_mutex stateQueue_;
    State rawState_ = State::initial;
    std::shared_ptr<Snackbar> snackbar_;
};
