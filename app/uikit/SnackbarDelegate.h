#pragma once

class Snackbar;

// Told by a snackbar once its dismissal has completed.
class SnackbarDelegate {
public:
    virtual ~SnackbarDelegate() = default;
    virtual void snackbarDidDismiss(Snackbar& snackbar) = 0;
};
