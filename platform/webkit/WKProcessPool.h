#pragma once

#include "platform/foundation/NSObject.h"

// The web content process that web views made with it share. Headless: an identity only.
class WKProcessPool : public NSObject {};
