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
class UIButton;

// The system's sheet that adds a payment card to the wallet. The class answers whether this
// device can add payment passes at all (a device setting, yes unless a driver or test says
// otherwise; thread-safe). A sheet is made for a configuration and a weak delegate, and can fail
// to be made. The sheet shows the card it adds (its description, its cardholder and the last
// digits of its number) under its Cancel, which ends it as the user cancelling does, and its
// Next, which asks the delegate for pass data with this machine's test material in place of the
// certificate chain, nonce and nonce signature a device's secure element makes, and greys out
// while the sheet waits. Once the delegate hands the issuer's data to the completion, the sheet
// adds the card on a later turn of the main queue, unless a driver or test keeps it waiting
// (setAddsCardWithIssuerData): the card joins the wallet (PKPassLibrary) as a newly provisioned
// secure-element pass, activating, with the configuration's last digits, a fresh serial number
// and the primary account identifier the issuer gives it, the library posting its change with
// the pass among the added passes, and the sheet ends with that pass. Two seconds of the run
// loop's clock later the issuer's activation makes the card active: the library replaces the
// pass with its activated copy and posts the change with it among the replacement passes. The
// identifier the issuer gives a card is the one its accounts list for the card's last digits
// (paymentCardsPath), else a fresh one. A sheet ends once: after that it asks and tells its delegate nothing
// more. The driver operations play the user through a sheet on the main thread.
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
    // Driver: the sheet ends with the added pass, or with an error; nothing when it has ended.
    void userFinishes(const std::shared_ptr<PKPass>& pass, const std::shared_ptr<NSError>& error);
    // Driver: the user closes the sheet (ends with the user-cancelled error).
    void userCancels();
    const std::vector<PKAddPaymentPassRequest>& receivedRequests() const { return receivedRequests_; }

    void loadView() override;

    // The issuer's accounts: "Library/PaymentCards.json" of the home, an object whose "cards" is
    // an array of {"suffix", "primaryAccountIdentifier"} texts, so that a card added with those
    // last digits joins the wallet under that identifier. Read at the first card added on each
    // home; a file that cannot be read as such, or a card in it that is not of that form, says
    // so on the system log.
    static std::string paymentCardsPath();

    // The device's settings (drivers and tests); reset restores the defaults: the device adds
    // cards, makes sheets, and a sheet adds its card once it has the issuer's data (no: it waits
    // for the driver to have it ask again or end); the issuer's accounts are read again.
    static void setCanAddPaymentPass(bool canAdd);
    static void setCreationFails(bool fails);
    static void setAddsCardWithIssuerData(bool adds);
    static void reset();
    // The sheet made last, while it lives.
    static std::shared_ptr<PKAddPaymentPassViewController> lastMade();

private:
    // Next: the sheet asks once with the test material, then waits.
    void next();
    // The issuer's data reached the completion: the card joins the wallet and the sheet ends
    // with its pass.
    void addCard();

    std::shared_ptr<PKAddPaymentPassRequestConfiguration> configuration_;
    std::weak_ptr<PKAddPaymentPassViewControllerDelegate> delegate_;
    std::vector<PKAddPaymentPassRequest> receivedRequests_;
    std::weak_ptr<UIButton> nextButton_;
    bool finished_ = false;
};
