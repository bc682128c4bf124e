#pragma once

#include "platform/foundation/NSObject.h"

// What the host's build generates for the app (third-party components and modules). This app
// registers its modules itself, so the provider carries nothing; the delegate still hands one
// over at launch, as the host expects.
class RCTAppDependencyProvider : public NSObject {};
