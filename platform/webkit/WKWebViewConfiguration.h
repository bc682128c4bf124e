#pragma once

#include "platform/foundation/NSObject.h"

// The settings a web view is made with. Headless: the defaults are all there is.
class WKWebViewConfiguration : public NSObject {};
