/*
 * Passes script calls on to the wallet manager and settles their promises. Availability and card
 * status are answered directly within the call. The two sheet steps first turn their argument into
 * plain strings, then run on the main queue, and settle the promise from the manager's completion.
 * Manager failures, exceptions while reading an argument and the other platform's methods are all
 * rejected in one common error shape.
 */
#include "app/hybrid/wallet/RNWallet.h"

#include <exception>

#include "app/hybrid/wallet/IOSCardData.h"
#include "app/hybrid/wallet/IOSEncryptPayload.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/jshost/RCTModuleRegistry.h"

namespace react_native_wallet {

namespace {
constexpr const char* kPackageName = "react-native-wallet";
constexpr const char* kPresentFailed = "present_payment_pass_view_failed";
constexpr const char* kAddCardFailed = "add_card_failed";
// Goes with failures the manager reports and with the methods that belong to the other platform.
constexpr long kFailedCode = 1001;
// Goes with an exception thrown while the argument is read, before the manager is involved.
constexpr long kExceptionCode = 500;

// The result holds each listed key, with "" where the argument has no usable text, and drops keys
// that are not listed. Missing fields therefore don't fail here; CardInfo::fromCardData is where
// an empty card field is turned down.
template <std::size_t N>
Value::Dictionary stringsOf(const Value& argument, const std::array<const char*, N>& keys) {
    Value::Dictionary strings;
    for (const char* key : keys) strings.set(key, Value(RNWallet::safeString(argument.find(key))));
    return strings;
}

// An exception may carry an empty text; the script still gets a readable one.
std::string reasonOf(const std::exception& e) {
    std::string reason = e.what();
    return reason.empty() ? "An unexpected error occurred." : reason;
}
}  // namespace

RNWallet::RNWallet() : walletManager_(WalletManager::create()) {
    // The aliasing constructor shares the count of alive_ but points at this module, so releasing
    // the pointer never deletes the module. A weak pointer made from it expires once alive_ is
    // gone; a shared copy would keep only the int alive, not the module.
    walletManager_->setDelegate(std::shared_ptr<WalletDelegate>(alive_, this));
}

std::vector<RCTMethod> RNWallet::methodsToExport() {
    // With the promise kind, the answer travels through call.resolve or call.reject, so each path
    // of a method must lead to one of them. The Value that the methods return is just an empty
    // placeholder.
    constexpr auto promise = RCTMethodKind::Promise;
    return {
        RCTMethod::of<RNWallet>("checkWalletAvailability", 0, promise, &RNWallet::checkWalletAvailability),
        RCTMethod::of<RNWallet>("IOSPresentAddPaymentPassView", 1, promise,
                                &RNWallet::IOSPresentAddPaymentPassView),
        RCTMethod::of<RNWallet>("IOSHandleAddPaymentPassResponse", 1, promise,
                                &RNWallet::IOSHandleAddPaymentPassResponse),
        RCTMethod::of<RNWallet>("getCardStatusBySuffix", 1, promise, &RNWallet::getCardStatusBySuffix),
        RCTMethod::of<RNWallet>("getCardStatusByIdentifier", 2, promise,
                                &RNWallet::getCardStatusByIdentifier),
        RCTMethod::of<RNWallet>("addCardToGoogleWallet", 1, promise, &RNWallet::addCardToGoogleWallet),
        RCTMethod::of<RNWallet>("getSecureWalletInfo", 0, promise, &RNWallet::getSecureWalletInfo),
        RCTMethod::of<RNWallet>("ensureGoogleWalletInitialized", 0, promise,
                                &RNWallet::ensureGoogleWalletInitialized),
    };
}

std::vector<std::string> RNWallet::supportedEvents() const {
    return WalletManager::supportedEvents();
}

void RNWallet::sendEventWithName(const std::string& name, const Value& result) {
    // The qualifier is needed: without it this override would call itself without end.
    RCTEventEmitter::sendEventWithName(name, result);
}

// Booleans, lists and dictionaries give "" just as a missing value does. Numbers are turned into
// text, but a number has no leading zeros, so digits such as 0042 have to be sent as a string to
// survive.
std::string RNWallet::safeString(const Value* value) {
    if (!value || value->isNull()) return "";
    if (value->isString()) return value->asString();
    if (value->isNumber()) return value->description();
    return "";
}

// The message carries the package name, as in "react-native-wallet - Operation failed", while
// localizedDescription holds the bare description.
void RNWallet::rejectWithErrorType(const std::string& errorType, long code, const std::string& description,
                                   const RCTPromiseRejectBlock& rejecter) {
    Value::Dictionary error;
    error.set("domain", Value(kPackageName));
    error.set("code", Value(code));
    error.set("localizedDescription", Value(description));
    rejecter(errorType, std::string(kPackageName) + " - " + description, Value(std::move(error)));
}

void RNWallet::handleWalletResponse(OperationResult result, const std::optional<Value>& data,
                                    const RCTPromiseResolveBlock& completedBlock,
                                    const std::string& errorPrefix, const std::string& defaultErrorMessage,
                                    const RCTPromiseRejectBlock& rejecter) {
    // Relies on the numeric order of the enum: cancelled (1) and retry (2) are fulfilled, failure
    // (3) is rejected. A new outcome's number decides which side it falls on.
    if (result > OperationResult::retry) {
        // The manager's own message comes first, then the caller's default, then a fixed text. An
        // errorMessage that is not a string counts as absent.
        const Value* message = data ? data->find("errorMessage") : nullptr;
        std::string description = message && message->isString() ? message->asString()
                                  : !defaultErrorMessage.empty() ? defaultErrorMessage
                                                                 : "Operation failed";
        rejectWithErrorType(errorPrefix, kFailedCode, description, rejecter);
        return;
    }
    completedBlock(data ? *data : Value());
}

Value RNWallet::checkWalletAvailability(const RCTMethodCall& call) {
    call.resolve(Value(walletManager_->checkWalletAvailability()));
    return Value();
}

Value RNWallet::IOSPresentAddPaymentPassView(const RCTMethodCall& call) {
    // Declared outside the try block, so that the block guards only the conversion and the strings
    // can still be captured below.
    Value::Dictionary cardData;
    try {
        cardData = stringsOf(call.arguments.empty() ? Value() : call.arguments[0], IOSCardData::keys);
    } catch (const std::exception& e) {
        rejectWithErrorType(kPresentFailed, kExceptionCode, reasonOf(e), call.reject);
        return Value();
    }
    // Captures the manager and copies of the strings and the call, but not this module, so the
    // block can still run after the module is gone. handleWalletResponse is static for the same
    // use.
    DispatchQueue::main().async([manager = walletManager_, cardData, call] {
        manager->IOSPresentAddPaymentPassViewWithCardData(
            cardData, [call](OperationResult result, std::optional<Value> data) {
                handleWalletResponse(result, data, call.resolve, kPresentFailed,
                                     "Failed to present the payment pass view", call.reject);
            });
    });
    // The promise is normally still open here; the completion settles it later.
    return Value();
}

Value RNWallet::IOSHandleAddPaymentPassResponse(const RCTMethodCall& call) {
    Value::Dictionary payload;
    try {
        payload = stringsOf(call.arguments.empty() ? Value() : call.arguments[0], IOSEncryptPayload::keys);
    } catch (const std::exception& e) {
        rejectWithErrorType(kAddCardFailed, kExceptionCode, reasonOf(e), call.reject);
        return Value();
    }
    // Follows the same path as the present step. The payload is copied into the block because the
    // local one may be gone before the main queue gets to it.
    DispatchQueue::main().async([manager = walletManager_, payload, call] {
        manager->IOSHandleAddPaymentPassResponseWithPayload(
            payload, [call](OperationResult result, std::optional<Value> data) {
                handleWalletResponse(result, data, call.resolve, kAddCardFailed,
                                     "Failed to add the card to the wallet", call.reject);
            });
    });
    return Value();
}

Value RNWallet::getCardStatusBySuffix(const RCTMethodCall& call) {
    // A call without arguments asks the manager about "" and is not rejected.
    std::string digits = safeString(call.arguments.empty() ? nullptr : &call.arguments[0]);
    call.resolve(Value(walletManager_->getCardStatusBySuffixWithLast4Digits(digits)));
    return Value();
}

Value RNWallet::getCardStatusByIdentifier(const RCTMethodCall& call) {
    std::string identifier = safeString(call.arguments.empty() ? nullptr : &call.arguments[0]);
    call.resolve(Value(walletManager_->getCardStatusByIdentifierWithIdentifier(identifier)));
    return Value();
}

Value RNWallet::addCardToGoogleWallet(const RCTMethodCall& call) {
    // Shares its error type with a failed IOSHandleAddPaymentPassResponse, so only the description
    // tells the two apart.
    rejectWithErrorType("add_card_failed", kFailedCode,
                        "addCardToGoogleWallet is not available on this platform", call.reject);
    return Value();
}

Value RNWallet::getSecureWalletInfo(const RCTMethodCall& call) {
    rejectWithErrorType("wallet_info_failed", kFailedCode,
                        "getSecureWalletInfo is not available on this platform", call.reject);
    return Value();
}

Value RNWallet::ensureGoogleWalletInitialized(const RCTMethodCall& call) {
    rejectWithErrorType("wallet_init_failed", kFailedCode,
                        "ensureGoogleWalletInitialized is not available on this platform", call.reject);
    return Value();
}

TALLYVANE_REGISTER_MODULE(RNWallet, "");

}  // namespace react_native_wallet
