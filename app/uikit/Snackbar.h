#pragma once

#include <memory>

#include "app/uikit/SnackbarDelegate.h"

// A bar with a short message that the snackbar queue shows one at a time. A snackbar does not
// own its delegate (it keeps it weakly) and tells it when a dismissal has completed.
class Snackbar {
public:
    virtual ~Snackbar() = default;

    virtual std::shared_ptr<SnackbarDelegate> delegate() const = 0;
    virtual void setDelegate(const std::shared_ptr<SnackbarDelegate>& delegate) = 0;
    virtual void show() = 0;
    virtual void dismiss() = 0;
};
