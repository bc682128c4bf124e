#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hybrid/wallet/OperationResult.h"
#include "platform/foundation/NSNotification.h"
#include "platform/foundation/Value.h"
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"
#include "platform/passkit/PKAddPaymentPassViewControllerDelegate.h"
#include "platform/uikit/UIViewController.h"

class PKAddPaymentPassViewController;
class PKPassLibrary;
class PKSecureElementPass;

namespace react_native_wallet {

class WalletDelegate;

// Talks to the wallet for the module: shows the add-payment-pass sheet and carries its round
// trip (request out, issuer response in, finish), answers card states from the pass library and
// reports cards that become active. Never shown itself. Make it with create(); the sheet steps
// and completion fields are main thread only, card states any thread.
// Only the name is shared with the classic scripts' WalletManager (app/workspaces), which lives
// outside this namespace.
class WalletManager : public UIViewController, public PKAddPaymentPassViewControllerDelegate {
public:
    enum class Event { onCardActivated };
    using Completion = std::function<void(OperationResult result, std::optional<Value> data)>;

    static std::shared_ptr<WalletManager> create();
    ~WalletManager() override;

    std::shared_ptr<WalletDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<WalletDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::string& packageName() const { return packageName_; }
    const std::shared_ptr<PKAddPaymentPassViewController>& addPassViewController() const {
        return addPassViewController_;
    }
    const std::shared_ptr<PKPassLibrary>& passLibrary() const { return passLibrary_; }

    bool checkWalletAvailability() const;
    void IOSPresentAddPaymentPassViewWithCardData(const Value::Dictionary& cardData, Completion completion);
    void IOSHandleAddPaymentPassResponseWithPayload(const Value::Dictionary& payload, Completion completion);
    // The activation state of the matching secure-element pass, or -1.
    long getCardStatusBySuffixWithLast4Digits(const std::string& last4Digits) const;
    long getCardStatusByIdentifierWithIdentifier(const std::string& identifier) const;
    void passLibraryDidChange(const NSNotification& notification);
    static std::vector<std::string> supportedEvents();
    static std::string eventName(Event event);

    void addPaymentPassViewControllerGenerateRequest(PKAddPaymentPassViewController& controller,
                                                     const std::vector<std::string>& certificates,
                                                     const std::string& nonce,
                                                     const std::string& nonceSignature,
                                                     PKAddPaymentPassRequestCompletion completion) override;
    void addPaymentPassViewControllerDidFinish(PKAddPaymentPassViewController& controller,
                                               const std::shared_ptr<PKPass>& pass,
                                               const std::shared_ptr<NSError>& error) override;

private:
    WalletManager();
    void log(const std::string& message) const;
    void dismissAddPassViewController();
    void presentSheet(std::shared_ptr<PKAddPaymentPassViewController> sheet);
    long cardStatus(const std::function<bool(const PKSecureElementPass&)>& matches) const;

    std::weak_ptr<WalletDelegate> delegate_;
    std::shared_ptr<PKAddPaymentPassViewController> addPassViewController_;
    std::optional<Completion> presentAddPaymentPassCompletionHandler_;
    std::optional<Completion> addPaymentPassCompletionHandler_;
    std::optional<PKAddPaymentPassRequestCompletion> addPassHandler_;
    std::string packageName_ = "react-native-wallet";
    std::shared_ptr<PKPassLibrary> passLibrary_;
};

}  // namespace react_native_wallet
