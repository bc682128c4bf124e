#pragma once

#include <memory>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/Snackbar.h"

struct NSNotification;
class SnackbarView;

// The snackbar the scripts ask for: a dark bar at the bottom of the top window with a message
// and one action. Exactly one of the two script callbacks fires per shown bar, once its
// dismissal has completed or, for the action, at once: `successCallback` when the user takes
// the action, `failureCallback` when the bar goes any other way (time out, a page change, the
// app leaving the foreground, a touch on the bar, the queue cleared). While shown it moves the
// tab bar's floating buttons out of its way and switches on the window's tap watching.
//
// Main thread only. Make with std::make_shared; every handler holds the presenter weakly and
// its operation holds it until the bar has gone.
class SnackbarWrapper : public Snackbar, public std::enable_shared_from_this<SnackbarWrapper> {
public:
    SnackbarWrapper(std::string message, std::string dismissMessage, ScriptValue successCallback,
                    ScriptValue failureCallback);

    const std::string& message() const { return message_; }
    const std::string& dismissMessage() const { return dismissMessage_; }
    const ScriptValue& successCallback() const { return successCallback_; }
    const ScriptValue& failureCallback() const { return failureCallback_; }
    bool shouldFireFailureCallback() const { return shouldFireFailureCallback_; }
    // Made on first use.
    const std::shared_ptr<SnackbarView>& snackbar();

    std::shared_ptr<SnackbarDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SnackbarDelegate>& delegate) override { delegate_ = delegate; }

    void show() override;
    void dismiss() override;

    void animateCapturelyButton(bool shouldMoveUp);
    void setWindowTapInterception(bool enabled);
    void addObservers();
    void dismissSnackbar();
    void onUserTappedWindowWithNotification(const NSNotification& notification);

private:
    // The bar went away other than by its action: the operation hears of it, then the script.
    void reportDismissal();

    std::string message_;
    std::string dismissMessage_;
    ScriptValue successCallback_;
    ScriptValue failureCallback_;
    bool shouldFireFailureCallback_ = true;
    std::shared_ptr<SnackbarView> snackbar_;
    std::weak_ptr<SnackbarDelegate> delegate_;
};
