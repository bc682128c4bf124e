#pragma once

#include <optional>

// How pasteboard items are shared: local-only items stay on this device; items with an expiry
// are gone once the run loop's clock reaches it.
struct UIPasteboardOptions {
    bool localOnly = false;
    std::optional<double> expirationDate;
};
