/*
 * Starts a Google sign-in through the shared OAuthSignIn and turns its outcome into a single
 * script call. signIn stores the callback in a process-wide state, then passes a plain completion
 * function that carries no context, so the completion finds the callback through that state.
 * Sign-out and opened URLs go straight on to the package.
 */
#include "app/account/GoogleIdentityManager.h"

#include "app/runtime/AppUtils.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/NSError.h"
#include "platform/oauth/OAuthSignIn.h"
#include "platform/uikit/UIViewController.h"

namespace {
struct State {
    std::shared_ptr<UIViewController> presentingViewController;
    std::optional<ScriptValue> signInCallback;
};

State& state() {
    static auto* shared = new State();  // script values stay with the runtime, for the process
    return *shared;
}

Value optionalString(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

// The error alone decides the outcome: with no error and no user, the callback still gets false,
// with a null token and email.
void signInDidComplete(const std::optional<OAuthSignInResult>& result,
                       const std::shared_ptr<NSError>& error) {
    Value::Dictionary outcome;
    bool failed = error != nullptr;
    if (failed) {
        outcome.set("message", Value(error->localizedDescription()));
        outcome.set("didUserCancel", Value(error->code() == OAuthSignIn::errorCodeCanceled));
    } else {
        auto user = result ? result->user : nullptr;
        outcome.set("token", user ? optionalString(user->idTokenString) : Value(nullptr));
        outcome.set("email", user ? optionalString(user->profileEmail) : Value(nullptr));
    }
    // Taken out and cleared before the call, so that a callback that starts another sign-in does
    // not have its new registration wiped here.
    std::optional<ScriptValue> callback = std::move(state().signInCallback);
    state().signInCallback.reset();
    if (!callback) return;
    std::string json = AppUtils::convertDictionaryToJsonString(outcome).value_or("");
    VAVIVE::callFunction(*callback, {Value(failed), Value(json)});
}
}  // namespace

std::shared_ptr<UIViewController> GoogleIdentityManager::presentingViewController() {
    return state().presentingViewController;
}

void GoogleIdentityManager::setPresentingViewController(std::shared_ptr<UIViewController> controller) {
    state().presentingViewController = std::move(controller);
}

std::optional<ScriptValue> GoogleIdentityManager::signInCallback() {
    return state().signInCallback;
}

void GoogleIdentityManager::setSignInCallback(std::optional<ScriptValue> callback) {
    state().signInCallback = std::move(callback);
}

void GoogleIdentityManager::signIn(const ScriptValue& callback) {
    // Stored first, so that a completion arriving during the call below already finds it.
    state().signInCallback = callback;
    OAuthSignIn::sharedInstance().signIn(state().presentingViewController, &signInDidComplete);
}

void GoogleIdentityManager::signOut() {
    OAuthSignIn::sharedInstance().signOut();
}

bool GoogleIdentityManager::handle(const std::shared_ptr<NSURL>& url) {
    return OAuthSignIn::sharedInstance().handleURL(url);
}
