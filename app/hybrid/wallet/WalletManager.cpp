/*
 * Carries the adding of a payment card through the wallet's sheet and reads card states from the
 * pass library. IOSPresentAddPaymentPassViewWithCardData builds the sheet and leaves its
 * completion waiting; addPaymentPassViewControllerGenerateRequest keeps the wallet's handler and
 * gives certificates and nonce to whichever completion waits;
 * IOSHandleAddPaymentPassResponseWithPayload feeds the issuer's answer to that handler;
 * addPaymentPassViewControllerDidFinish settles what still waits and dismisses the sheet. A
 * waiting completion or handler is moved out of its field before it is called, so it runs once and
 * may start the next step itself. Separately, library notifications become onCardActivated events.
 */
#include "app/hybrid/wallet/WalletManager.h"

#include <variant>

#include "app/hybrid/wallet/CardInfo.h"
#include "app/hybrid/wallet/WalletDelegate.h"
#include "app/hybrid/wallet/WalletEncryptedPayload.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSDataBase64.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/SystemLog.h"
#include "platform/jshost/RCTHost.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPass.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/passkit/PKSecureElementPass.h"

namespace react_native_wallet {

namespace {
constexpr const char* kFailedToPresent = "Failed to present the payment pass view";

Value failure(const std::string& message) {
    Value::Dictionary data;
    data.set("errorMessage", Value(message));
    return Value(std::move(data));
}

Value status(long value) {
    Value::Dictionary data;
    data.set("status", Value(value));
    return Value(std::move(data));
}
}  // namespace

WalletManager::WalletManager() : passLibrary_(std::make_shared<PKPassLibrary>()) {}

std::shared_ptr<WalletManager> WalletManager::create() {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<WalletManager> manager(new WalletManager());
    // The observer holds the manager weakly: a strong reference in the notification centre would
    // keep it alive, and the destructor that removes the observer would never run.
    std::weak_ptr<WalletManager> weak = manager;
    NSNotificationCenter::defaultCenter().addObserver(
        manager, PKPassLibraryDidChangeNotification,
        [weak](const NSNotification& notification) {
            if (auto self = weak.lock()) self->passLibraryDidChange(notification);
        },
        manager->passLibrary_);
    return manager;
}

WalletManager::~WalletManager() {
    NSNotificationCenter::defaultCenter().removeObserversOfOwner(this);
}

void WalletManager::log(const std::string& message) const {
    SystemLog::write("[" + packageName_ + "] " + message);
}

std::vector<std::string> WalletManager::supportedEvents() {
    return {eventName(Event::onCardActivated)};
}

std::string WalletManager::eventName(Event event) {
    switch (event) {
        case Event::onCardActivated:
            return "onCardActivated";
    }
    return "";
}

bool WalletManager::checkWalletAvailability() const {
    return PKAddPaymentPassViewController::canAddPaymentPass();
}

// A check that fails settles the completion at once; when all pass, it is still waiting on return
// and is settled by a later step.
void WalletManager::IOSPresentAddPaymentPassViewWithCardData(const Value::Dictionary& cardData,
                                                             Completion completion) {
    if (!PKAddPaymentPassViewController::canAddPaymentPass()) {
        completion(OperationResult::failure, failure("InApp enrollment not available for this device"));
        return;
    }
    auto card = CardInfo::fromCardData(cardData);
    if (std::holds_alternative<CardInfoError>(card)) {
        completion(OperationResult::failure,
                   failure("Invalid card data. Please check your card information and try again..."));
        return;
    }
    const CardInfo& info = std::get<CardInfo>(card);
    auto configuration =
        PKAddPaymentPassRequestConfiguration::initWithEncryptionScheme(PKEncryptionSchemeECC_V2);
    if (!configuration) {
        completion(OperationResult::failure, failure("InApp enrollment configuraton fails"));
        return;
    }
    configuration->cardholderName = info.cardHolderName;
    configuration->primaryAccountSuffix = info.lastDigits;
    configuration->localizedDescription = info.cardDescription;
    auto sheet = PKAddPaymentPassViewController::initWithRequestConfiguration(
        configuration,
        std::static_pointer_cast<PKAddPaymentPassViewControllerDelegate>(sharedFromThis<WalletManager>()));
    if (!sheet) {
        completion(OperationResult::failure, failure("InApp enrollment controller configuration fails"));
        return;
    }
    // A present that still waits would never settle once replaced: it is told it failed.
    if (auto replaced = std::exchange(presentAddPaymentPassCompletionHandler_, std::nullopt))
        (*replaced)(OperationResult::failure, failure(kFailedToPresent));
    // Stored after the checks, so a call that fails one of them leaves an earlier waiting present
    // untouched.
    presentAddPaymentPassCompletionHandler_ = std::move(completion);
    // The block holds the sheet strongly, so it survives until the main queue gets to it, but the
    // manager weakly, so a queued present does not prolong its life.
    std::weak_ptr<WalletManager> weak = sharedFromThis<WalletManager>();
    DispatchQueue::main().async([weak, sheet] {
        if (auto self = weak.lock()) self->presentSheet(sheet);
    });
}

void WalletManager::presentSheet(std::shared_ptr<PKAddPaymentPassViewController> sheet) {
    if (addPassViewController_) {
        log("EnrollViewController is already presented.");
        return;
    }
    auto presenter = RCTHost::presentedViewController();
    if (!presenter) {
        // Nothing shows the sheet: keeping it would refuse every later present.
        if (auto pending = std::exchange(presentAddPaymentPassCompletionHandler_, std::nullopt))
            (*pending)(OperationResult::failure, failure(kFailedToPresent));
        return;
    }
    // While this field is set, presentSheet refuses another sheet; while it is empty,
    // addPaymentPassViewControllerDidFinish ignores the call. It is cleared once the sheet's
    // dismissal has completed.
    addPassViewController_ = sheet;
    presenter->presentViewController(sheet, true, nullptr);
}

void WalletManager::IOSHandleAddPaymentPassResponseWithPayload(const Value::Dictionary& payload,
                                                               Completion completion) {
    // The handler exists only between a generated request and its first decodable answer, so an
    // answer without a request is refused here.
    if (!addPassHandler_) {
        dismissAddPassViewController();
        completion(OperationResult::failure, failure("addPassHandler unavailable"));
        return;
    }
    auto decoded = WalletEncryptedPayload::fromPayload(payload);
    if (std::holds_alternative<WalletPayloadError>(decoded)) {
        dismissAddPassViewController();
        completion(OperationResult::failure, failure("Invalid payload data"));
        return;
    }
    const WalletEncryptedPayload& data = std::get<WalletEncryptedPayload>(decoded);
    // Stored before the handler runs: the wallet's next step, a new request or the finish, looks
    // for it in this field.
    addPaymentPassCompletionHandler_ = std::move(completion);
    PKAddPaymentPassRequest request;
    // fromPayload returns either an error or all three fields filled, so each of them has a value
    // here.
    request.encryptedPassData = *data.encryptedPassData;
    request.activationData = *data.activationData;
    request.ephemeralPublicKey = *data.ephemeralPublicKey;
    // Taken out first, so a new handler stored by a following request is not wiped, and a second
    // answer to the same request finds none.
    auto handler = std::exchange(addPassHandler_, std::nullopt);
    (*handler)(request);
}

void WalletManager::addPaymentPassViewControllerGenerateRequest(
    PKAddPaymentPassViewController&, const std::vector<std::string>& certificates, const std::string& nonce,
    const std::string& nonceSignature, PKAddPaymentPassRequestCompletion completion) {
    Value::Array encodedCertificates;
    for (const auto& certificate : certificates)
        encodedCertificates.push_back(Value(NSDataBase64::base64EncodedString(certificate)));
    // In place before a completion runs, since that completion may deliver the issuer's answer
    // right away.
    addPassHandler_ = std::move(completion);
    Value::Dictionary request;
    request.set("status", Value(0));
    request.set("nonce", Value(NSDataBase64::base64EncodedString(nonce)));
    request.set("nonceSignature", Value(NSDataBase64::base64EncodedString(nonceSignature)));
    request.set("certificates", Value(std::move(encodedCertificates)));
    // On the first request the present's completion is the one waiting, and it gets success. Once
    // an answer has been handed over, a further request means the wallet asks again: the answer's
    // completion then waits and gets retry with the new certificates and nonce.
    if (auto adding = std::exchange(addPaymentPassCompletionHandler_, std::nullopt)) {
        (*adding)(OperationResult::retry, Value(std::move(request)));
    } else if (auto presenting = std::exchange(presentAddPaymentPassCompletionHandler_, std::nullopt)) {
        (*presenting)(OperationResult::success, Value(std::move(request)));
    }
}

void WalletManager::addPaymentPassViewControllerDidFinish(PKAddPaymentPassViewController&,
                                                          const std::shared_ptr<PKPass>& pass,
                                                          const std::shared_ptr<NSError>& error) {
    if (!addPassViewController_) return;
    if (error) {
        log("Error: " + error->localizedDescription());
        if (auto target = delegate()) {
            Value::Dictionary body;
            body.set("state", Value("canceled"));
            target->sendEventWithName(eventName(Event::onCardActivated), Value(std::move(body)));
        }
    }
    // Both fields are emptied before either completion runs, so one that starts a new round does
    // not have its new completion called by this finish.
    auto presenting = std::exchange(presentAddPaymentPassCompletionHandler_, std::nullopt);
    auto adding = std::exchange(addPaymentPassCompletionHandler_, std::nullopt);
    // A present still waiting here means the sheet closed without generating a request; one that
    // did was settled at that point.
    if (presenting) (*presenting)(OperationResult::cancelled, status(1));
    if (adding) {
        if (pass)
            (*adding)(OperationResult::success, std::nullopt);
        else
            (*adding)(OperationResult::failure,
                      failure("Could not add card. " + (error ? error->localizedDescription() : "") + ")."));
    }
    dismissAddPassViewController();
}

void WalletManager::dismissAddPassViewController() {
    std::weak_ptr<WalletManager> weak = sharedFromThis<WalletManager>();
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        auto sheet = self->addPassViewController_;
        if (sheet && (sheet->isBeingPresented() || sheet->presentingViewController())) {
            // The field is cleared when the dismissal is done, not before, so presentSheet refuses
            // a new sheet while the old one is still leaving the screen.
            sheet->dismissViewControllerAnimated(true, [weak] {
                if (auto owner = weak.lock()) owner->addPassViewController_.reset();
            });
        } else {
            self->log("EnrollViewController is not presented currently.");
        }
    });
}

// The first match in the library's order decides, so of two cards that fit the test the later one
// is not looked at. The state is returned as its raw enum number; -1 stands for an empty library
// or no match.
long WalletManager::cardStatus(const std::function<bool(const PKSecureElementPass&)>& matches) const {
    auto passes = passLibrary_->passesOfType(PKPassType::SecureElement);
    if (passes.empty()) {
        log("No passes found in Wallet.");
        return -1;
    }
    for (const auto& pass : passes) {
        if (pass->secureElementPass && matches(*pass->secureElementPass))
            return static_cast<long>(pass->secureElementPass->passActivationState);
    }
    return -1;
}

// Compares the end of the stored suffix, so "1234" finds a suffix of "1234" and also a longer
// "91234".
long WalletManager::getCardStatusBySuffixWithLast4Digits(const std::string& last4Digits) const {
    return cardStatus([&](const PKSecureElementPass& pass) {
        return pass.primaryAccountNumberSuffix.ends_with(last4Digits);
    });
}

long WalletManager::getCardStatusByIdentifierWithIdentifier(const std::string& identifier) const {
    return cardStatus(
        [&](const PKSecureElementPass& pass) { return pass.primaryAccountIdentifier == identifier; });
}

// Each listed entry is read for its type and serial, and the pass is then looked up in the library
// for its state. Replaced passes count as well as added ones, since a card already present can
// become active later. Each activated pass sends its own event.
void WalletManager::passLibraryDidChange(const NSNotification& notification) {
    if (!notification.userInfo.isDictionary()) return;
    for (const char* key : {PKPassLibraryAddedPassesUserInfoKey, PKPassLibraryReplacementPassesUserInfoKey}) {
        const Value* listed = notification.userInfo.find(key);
        if (!listed || !listed->isArray()) continue;
        for (const Value& entry : listed->asArray()) {
            const Value* type = entry.find("passTypeIdentifier");
            const Value* serial = entry.find("serialNumber");
            if (!type || !serial || !type->isString() || !serial->isString()) continue;
            auto pass = passLibrary_->passWithPassTypeIdentifier(type->asString(), serial->asString());
            if (!pass || !pass->secureElementPass ||
                pass->secureElementPass->passActivationState != PKSecureElementPassActivationState::Activated)
                continue;
            if (auto target = delegate()) {
                Value::Dictionary body;
                body.set("state", Value("activated"));
                body.set("serialNumber", Value(pass->serialNumber));
                target->sendEventWithName(eventName(Event::onCardActivated), Value(std::move(body)));
            }
        }
    }
}

}  // namespace react_native_wallet
