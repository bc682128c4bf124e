#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/passkit/PKAddPaymentPassRequestCompletion.h"
#include "platform/passkit/PKAddPaymentPassViewControllerDelegate.h"

// Puts a company card into the wallet for the classic scripts: opens the add-card sheet, hands
// the sheet's certificates, nonce and signature to the scripts' create callback and the issuer's
// answer back to the sheet; failures reach the scripts only through the error callback. Lives
// for the process. Main thread only.
// Only the name is shared with the new app's wallet module's react_native_wallet::WalletManager.
class WalletManager : public NSObject, public PKAddPaymentPassViewControllerDelegate {
public:
    static WalletManager& shared();

    void addCardToWallet(const Value::Dictionary& payload);
    void handleAppleWalletCreationResponse(const Value::Dictionary& payload);
    void addCreateDigitalWalletCallback(const ScriptValue& callback) { createWalletCallback_ = callback; }
    void addRefreshCardsCallback(const ScriptValue& callback) { refreshCardsCallback_ = callback; }
    void addHadErrorCallback(const ScriptValue& callback) { hadErrorCallback_ = callback; }

    void addPaymentPassViewControllerGenerateRequest(PKAddPaymentPassViewController& controller,
                                                     const std::vector<std::string>& certificates,
                                                     const std::string& nonce,
                                                     const std::string& nonceSignature,
                                                     PKAddPaymentPassRequestCompletion completion) override;
    void addPaymentPassViewControllerDidFinish(PKAddPaymentPassViewController& controller,
                                               const std::shared_ptr<PKPass>& pass,
                                               const std::shared_ptr<NSError>& error) override;

    // Back to the first launch: no callbacks, no pending request (tests).
    void reset();

private:
    static const std::shared_ptr<WalletManager>& sharedPointer();
    static void call(const ScriptValue& callback, const std::vector<Value>& arguments = {});

    ScriptValue createWalletCallback_;
    ScriptValue refreshCardsCallback_;
    ScriptValue hadErrorCallback_;
    std::optional<PKAddPaymentPassRequestCompletion> handler_;
};
