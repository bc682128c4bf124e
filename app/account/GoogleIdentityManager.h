#pragma once

#include <memory>

#include "platform/foundation/NSObject.h"

class NSURL;

// Google account sign-in through the OAuth sign-in package. So far: handing the package the
// URLs opened in the app, so that it can complete a redirect.
class GoogleIdentityManager : public NSObject {
public:
    // YES when the package consumed the URL.
    static bool handle(const std::shared_ptr<NSURL>& url);
};
