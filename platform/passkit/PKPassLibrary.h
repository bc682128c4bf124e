#pragma once

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

// The system wallet's library of passes, as far as the app asks it. Each instance asks the
// same wallet: whether a payment card can still be added is answered per primary account
// identifier from the device's settings, which drivers and tests set (yes for an identifier
// nobody set: no such card is in the wallet yet). Every instance made and every identifier
// asked is recorded, so a host can see how the app uses the library. Thread-safe.
class PKPassLibrary : public NSObject {
public:
    PKPassLibrary();

    bool canAddSecureElementPassWithPrimaryAccountIdentifier(
        const std::string& primaryAccountIdentifier) const;

    // The device's settings (drivers and tests).
    static void setCanAddSecureElementPass(const std::string& primaryAccountIdentifier, bool canAdd);
    static int instancesMade();
    // In the order asked, repeats kept.
    static std::vector<std::string> askedIdentifiers();
    // Every answer back to yes, the records cleared.
    static void reset();
};
