#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UIViewController.h"

class NSError;
class PKAddPaymentPassRequest;
class PKAddPaymentPassRequestConfiguration;
class PKAddPaymentPassViewControllerDelegate;
class PKPass;

// The system's sheet that adds a payment card to the wallet. The class answers whether this
// device can add payment passes at all (a device setting, yes unless a driver or test says
// otherwise; thread-safe). A sheet is made for a configuration and a weak delegate, and can fail
// to be made. The sheet shows the card it adds (its description, its cardholder and the last
// digits of its number) with a Cancel button, which ends it as the user cancelling does. The
// driver operations play the user through a sheet on the main thread.
class PKAddPaymentPassViewController : public UIViewController {
public:
    static bool canAddPaymentPass();

    // nullptr when the device cannot add payment passes or refuses to make the sheet.
    static std::shared_ptr<PKAddPaymentPassViewController> initWithRequestConfiguration(
        std::shared_ptr<PKAddPaymentPassRequestConfiguration> configuration,
        std::weak_ptr<PKAddPaymentPassViewControllerDelegate> delegate);

    const std::shared_ptr<PKAddPaymentPassRequestConfiguration>& configuration() const {
        return configuration_;
    }
    std::shared_ptr<PKAddPaymentPassViewControllerDelegate> delegate() const { return delegate_.lock(); }

    // Driver: the user goes on (or the sheet asks again): the delegate is asked for pass data
    // with a fresh one-shot completion. Whatever reaches a completion is kept in order.
    void userContinues(const std::vector<std::string>& certificates, const std::string& nonce,
                       const std::string& nonceSignature);
    // Driver: the sheet ends with the added pass, or with an error.
    void userFinishes(const std::shared_ptr<PKPass>& pass, const std::shared_ptr<NSError>& error);
    // Driver: the user closes the sheet (ends with the user-cancelled error).
    void userCancels();
    const std::vector<PKAddPaymentPassRequest>& receivedRequests() const { return receivedRequests_; }

    void loadView() override;

    // The device's settings (drivers and tests); reset restores both to yes.
    static void setCanAddPaymentPass(bool canAdd);
    static void setCreationFails(bool fails);
    static void reset();
    // The sheet made last, while it lives.
    static std::shared_ptr<PKAddPaymentPassViewController> lastMade();

private:
    std::shared_ptr<PKAddPaymentPassRequestConfiguration> configuration_;
    std::weak_ptr<PKAddPaymentPassViewControllerDelegate> delegate_;
    std::vector<PKAddPaymentPassRequest> receivedRequests_;
};
