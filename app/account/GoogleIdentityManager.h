#pragma once

#include <memory>
#include <optional>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"

class NSURL;
class UIViewController;

// Google account sign-in through the OAuth sign-in package, for the scripts: the outcome of an
// interactive sign-in goes to their callback as (false, {"token", "email"}) or (true,
// {"message", "didUserCancel"}), the object as JSON text. Also hands the package the URLs
// opened in the app, so that it can complete a redirect. Class-level state only; main thread
// only (the package completes on the main queue).
class GoogleIdentityManager : public NSObject {
public:
    // Set by the sign-in page when its view loads; kept for the process.
    static std::shared_ptr<UIViewController> presentingViewController();
    static void setPresentingViewController(std::shared_ptr<UIViewController> controller);
    // The callback of the sign-in under way; cleared once called.
    static std::optional<ScriptValue> signInCallback();
    static void setSignInCallback(std::optional<ScriptValue> callback);

    // Replaces a pending callback: whichever sign-in completes first calls the latest one.
    static void signIn(const ScriptValue& callback);
    static void signOut();

    // YES when the package consumed the URL.
    static bool handle(const std::shared_ptr<NSURL>& url);
};
