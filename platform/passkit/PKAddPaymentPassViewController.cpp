#include "platform/passkit/PKAddPaymentPassViewController.h"

#include <atomic>

namespace {
std::atomic<bool> deviceCanAddPaymentPass{true};
}  // namespace

bool PKAddPaymentPassViewController::canAddPaymentPass() {
    return deviceCanAddPaymentPass;
}

void PKAddPaymentPassViewController::setCanAddPaymentPass(bool canAdd) {
    deviceCanAddPaymentPass = canAdd;
}

void PKAddPaymentPassViewController::reset() {
    deviceCanAddPaymentPass = true;
}
