#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"

class NSError;
class PKAddPaymentPassViewController;
class PKPass;

// What the add-payment-pass sheet asks of the app: the issuer's pass data for its certificate
// chain, nonce and nonce signature (through the one-shot completion), and the end of the sheet
// with the added pass or an error. Called on the main thread.
class PKAddPaymentPassViewControllerDelegate {
public:
    virtual ~PKAddPaymentPassViewControllerDelegate() = default;

    virtual void addPaymentPassViewControllerGenerateRequest(
        PKAddPaymentPassViewController& controller, const std::vector<std::string>& certificates,
        const std::string& nonce, const std::string& nonceSignature,
        PKAddPaymentPassRequestCompletion completion) = 0;
    virtual void addPaymentPassViewControllerDidFinish(PKAddPaymentPassViewController& controller,
                                                       const std::shared_ptr<PKPass>& pass,
                                                       const std::shared_ptr<NSError>& error) = 0;
};
