/*
 * Runs the exchange between the PassKit add-card sheet and the script callbacks. addCardToWallet
 * presents the sheet with this manager as its delegate; when the sheet asks for a request, its
 * completion is parked in handler_ and the encoded material goes to the create callback. The
 * answer comes back later through handleAppleWalletCreationResponse, which fills the request and
 * uses up the completion. Callbacks must be registered before the sheet needs them, because call()
 * silently skips an absent one.
 */
#include "app/workspaces/WalletManager.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/workspaces/RequestConfigurationnItem.h"
#include "app/workspaces/WalletCreationItem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPaymentNetwork.h"

WalletManager& WalletManager::shared() {
    return *sharedPointer();
}

const std::shared_ptr<WalletManager>& WalletManager::sharedPointer() {
    // Held by a shared_ptr rather than as a plain static object, because addCardToWallet hands the
    // sheet a shared_ptr to it as the delegate.
    static const auto manager = std::make_shared<WalletManager>();
    return manager;
}

void WalletManager::call(const ScriptValue& callback, const std::vector<Value>& arguments) {
    if (!callback.isAbsent()) VAVIVE::callFunction(callback, arguments);
}

void WalletManager::reset() {
    createWalletCallback_ = ScriptValue();
    refreshCardsCallback_ = ScriptValue();
    hadErrorCallback_ = ScriptValue();
    handler_.reset();
}

void WalletManager::addCardToWallet(const Value::Dictionary& payload) {
    auto configuration =
        PKAddPaymentPassRequestConfiguration::initWithEncryptionScheme(PKEncryptionSchemeECC_V2);
    if (!configuration) return;
    RequestConfigurationnItem item{payload};
    std::string name;
    // Joins only the parts that are filled, so no stray space appears: "Ann" and "Lee" give "Ann
    // Lee", while an empty title and "Lee" give "Lee".
    for (const std::string& part : {item.userTitle(), item.userName()}) {
        if (part.empty()) continue;
        name += (name.empty() ? "" : " ") + part;
    }
    configuration->cardholderName = name;
    configuration->primaryAccountSuffix = item.suffix();
    configuration->localizedDescription = NSBundle::mainBundle().localizedStringForKey(
        item.messageToUser(), item.messageToUser(), item.descriptionToUser());
    configuration->paymentNetwork = PKPaymentNetworkVisa;
    auto sheet = PKAddPaymentPassViewController::initWithRequestConfiguration(
        configuration, std::static_pointer_cast<PKAddPaymentPassViewControllerDelegate>(sharedPointer()));
    if (!sheet) return;
    if (auto presenter = ViewManager::getActiveViewController())
        presenter->presentViewController(sheet, true, nullptr);
}

void WalletManager::addPaymentPassViewControllerGenerateRequest(
    PKAddPaymentPassViewController&, const std::vector<std::string>& certificates, const std::string& nonce,
    const std::string& nonceSignature, PKAddPaymentPassRequestCompletion completion) {
    // Stored before the create callback runs, so that a script answering from inside that callback
    // already finds it pending. A new request replaces one still waiting.
    handler_ = std::move(completion);
    Value::Array encoded;
    for (const auto& certificate : certificates)
        encoded.push_back(Value(NSDataBase64::base64EncodedString(certificate)));
    Value::Dictionary material;
    material.set("certificates", Value(std::move(encoded)));
    std::string json;
    try {
        // The JSON is built before any script is called: if writing it throws, the scripts get the
        // error callback and no create callback.
        json = Value(std::move(material)).toJSON();
    } catch (const JSONWriteError&) {
        call(hadErrorCallback_);
        return;
    }
    // Three strings in this order: the JSON object whose "certificates" array holds base64 texts,
    // then the nonce and its signature, each in base64.
    call(createWalletCallback_, {Value(json), Value(NSDataBase64::base64EncodedString(nonce)),
                                 Value(NSDataBase64::base64EncodedString(nonceSignature))});
}

void WalletManager::handleAppleWalletCreationResponse(const Value::Dictionary& payload) {
    if (!handler_) {
        call(hadErrorCallback_);
        return;
    }
    WalletCreationItem item{payload};
    // Each field is read only if the one before it was present, so a filled ephemeralPublicKey
    // proves all three are there. That one check guards the three dereferences below. An
    // incomplete answer leaves handler_ in place, so a later complete one can still be delivered.
    auto activationData = item.activationData();
    auto encryptedPassData = activationData ? item.encryptedPassData() : std::nullopt;
    auto ephemeralPublicKey = encryptedPassData ? item.ephemeralPublicKey() : std::nullopt;
    if (!ephemeralPublicKey) {
        call(hadErrorCallback_);
        return;
    }
    PKAddPaymentPassRequest request;
    request.encryptedPassData = *encryptedPassData;
    request.activationData = *activationData;
    request.ephemeralPublicKey = *ephemeralPublicKey;
    // The sheet's completion takes one request: a later response finds none pending.
    auto handler = std::exchange(handler_, std::nullopt);
    (*handler)(request);
}

void WalletManager::addPaymentPassViewControllerDidFinish(PKAddPaymentPassViewController& controller,
                                                          const std::shared_ptr<PKPass>&,
                                                          const std::shared_ptr<NSError>& error) {
    if (error) call(hadErrorCallback_);
    // Runs after a failure too, following the error callback, so the scripts refresh their cards
    // however the sheet ended.
    call(refreshCardsCallback_);
    controller.dismissViewControllerAnimated(true, nullptr);
}
