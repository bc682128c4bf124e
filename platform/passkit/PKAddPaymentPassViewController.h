#pragma once

#include "platform/uikit/UIViewController.h"

// The system's sheet that adds a payment card to the wallet. So far only its class-level
// answer of whether this device can add payment passes at all (a device setting, yes unless a
// driver or test says otherwise). Thread-safe.
class PKAddPaymentPassViewController : public UIViewController {
public:
    static bool canAddPaymentPass();

    // The device's setting (drivers and tests); reset makes it yes again.
    static void setCanAddPaymentPass(bool canAdd);
    static void reset();
};
