#pragma once

#include <memory>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"

class NSURL;

// The end of the web Sign in with Apple flow: the redirect back into the app carries the
// flow's result as JSON in its first query value, which goes to the scripts' callback.
// Class-level state only. Main thread only.
class AppleIdentityManager : public NSObject {
public:
    // YES when the URL's result went to the registered callback (with the values of
    // "id_token", "state", "user" and "error", the empty text for each missing one).
    static bool handle(const std::shared_ptr<NSURL>& url);

    static ScriptValue redirectCallback();
    static void setRedirectCallback(const ScriptValue& callback);
};
