/*
 * Unpacks the loosely typed arguments of script calls and hands them to the static operations of
 * ReactNativeManagerWrapper. Single-flag methods read their argument through flag, and the two
 * string getters settle their promise through resolveString. The module keeps no state of its own,
 * so a call depends on nothing but its arguments and the wrapper.
 */
#include "app/hybrid/ReactNativeHybridApp.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "app/hybrid/ReactNativeManagerWrapper.h"
#include "platform/jshost/RCTModuleRegistry.h"

TALLYVANE_REGISTER_MODULE(ReactNativeHybridApp, "");

namespace {
constexpr const char* kSettingsErrorCode = "HYBRID_APP_SETTINGS_ERROR";
constexpr const char* kSettingsErrorMessage = "Failed to get current settings";

// The argument at `index`, null when the new app left it out.
Value argument(const RCTMethodCall& call, std::size_t index) {
    // Checking the size here lets the methods ask for a fixed index however few arguments the
    // script passed.
    return index < call.arguments.size() ? call.arguments[index] : Value();
}

bool flag(const RCTMethodCall& call) {
    Value value = argument(call, 0);
    // A boolean counts as itself and a number is true unless it is 0, so 1 and true mean the same.
    // Anything else, including a missing argument, null or the string "true", gives false.
    return value.isBool() ? value.asBool() : value.isNumber() && value.asDouble() != 0;
}

// An absent string is no failure: the promise resolves with null.
void resolveString(const RCTMethodCall& call, const std::function<std::optional<std::string>()>& read) {
    // The read runs inside the try so that a standard exception from it rejects the promise
    // instead of leaving the script waiting. The exception's text travels as the error's user
    // info, while code and message stay fixed.
    try {
        std::optional<std::string> text = read();
        call.resolve(text ? Value(*text) : Value());
    } catch (const std::exception& error) {
        call.reject(kSettingsErrorCode, kSettingsErrorMessage, Value(error.what()));
    }
}
}  // namespace

std::vector<RCTMethod> ReactNativeHybridApp::methodsToExport() {
    using M = ReactNativeHybridApp;
    using K = RCTMethodKind;
    // The number is how many arguments a method reads, so it must change together with the indexes
    // used in its body. Sync methods answer through their return value and promise methods through
    // the call's resolve or reject. Async methods have no answer, which is why they return an
    // empty Value.
    return {
        RCTMethod::of<M>("isHybridApp", 0, K::Sync, &M::isHybridApp),
        RCTMethod::of<M>("shouldUseStaging", 1, K::Async, &M::shouldUseStaging),
        RCTMethod::of<M>("closeReactNativeApp", 1, K::Async, &M::closeReactNativeApp),
        RCTMethod::of<M>("completeOnboarding", 1, K::Async, &M::completeOnboarding),
        RCTMethod::of<M>("switchAccount", 4, K::Async, &M::switchAccount),
        RCTMethod::of<M>("sendAuthToken", 1, K::Async, &M::sendAuthToken),
        RCTMethod::of<M>("getHybridAppSettings", 0, K::Promise, &M::getHybridAppSettings),
        RCTMethod::of<M>("getInitialURL", 0, K::Promise, &M::getInitialURL),
        RCTMethod::of<M>("onURLListenerAdded", 0, K::Async, &M::onURLListenerAdded),
        RCTMethod::of<M>("signInToOldHub", 6, K::Async, &M::signInToOldHub),
        RCTMethod::of<M>("signOutFromOldHub", 0, K::Async, &M::signOutFromOldHub),
        RCTMethod::of<M>("clearOldHubAfterSignOut", 0, K::Async, &M::clearOldHubAfterSignOut),
    };
}

Value ReactNativeHybridApp::isHybridApp(const RCTMethodCall&) {
    return ReactNativeManagerWrapper::isHybridApp();
}

Value ReactNativeHybridApp::shouldUseStaging(const RCTMethodCall& call) {
    ReactNativeManagerWrapper::shouldUseStaging(flag(call));
    return Value();
}

Value ReactNativeHybridApp::closeReactNativeApp(const RCTMethodCall& call) {
    ReactNativeManagerWrapper::closeReactNativeApp(flag(call));
    return Value();
}

Value ReactNativeHybridApp::completeOnboarding(const RCTMethodCall& call) {
    ReactNativeManagerWrapper::completeOnboarding(flag(call));
    return Value();
}

Value ReactNativeHybridApp::switchAccount(const RCTMethodCall& call) {
    // The values go on unchecked and unconverted. If the script passes only two, the third and
    // fourth arrive as null.
    ReactNativeManagerWrapper::switchAccount(argument(call, 0), argument(call, 1), argument(call, 2),
                                             argument(call, 3));
    return Value();
}

Value ReactNativeHybridApp::sendAuthToken(const RCTMethodCall& call) {
    ReactNativeManagerWrapper::sendAuthToken(argument(call, 0));
    return Value();
}

Value ReactNativeHybridApp::getHybridAppSettings(const RCTMethodCall& call) {
    // Only the function's address is passed: resolveString makes the call itself, within its try
    // block.
    resolveString(call, &ReactNativeManagerWrapper::getHybridAppSettings);
    return Value();
}

Value ReactNativeHybridApp::getInitialURL(const RCTMethodCall& call) {
    resolveString(call, &ReactNativeManagerWrapper::getInitialURL);
    return Value();
}

Value ReactNativeHybridApp::onURLListenerAdded(const RCTMethodCall&) {
    ReactNativeManagerWrapper::onURLListenerAdded();
    return Value();
}

Value ReactNativeHybridApp::signInToOldHub(const RCTMethodCall& call) {
    // The last argument is a flag; it reaches the classic scripts as a boolean.
    Value saml = argument(call, 5);
    // A number becomes a boolean, 1 giving true and 0 giving false. A boolean, a null or any other
    // value passes through unchanged.
    if (saml.isNumber()) saml = Value(saml.asDouble() != 0);
    ReactNativeManagerWrapper::signInToOldHub(argument(call, 0), argument(call, 1), argument(call, 2),
                                              argument(call, 3), argument(call, 4), std::move(saml));
    return Value();
}

Value ReactNativeHybridApp::signOutFromOldHub(const RCTMethodCall&) {
    ReactNativeManagerWrapper::signOutFromOldHub();
    return Value();
}

Value ReactNativeHybridApp::clearOldHubAfterSignOut(const RCTMethodCall&) {
    ReactNativeManagerWrapper::clearOldHubAfterSignOut();
    return Value();
}
