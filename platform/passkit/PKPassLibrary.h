#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class PKPass;

enum class PKPassType { Barcode, SecureElement, Any };

// Posted by every library when passes are added to the wallet or replaced in it; the sender is
// the library. User info lists the passes under the two keys, each an array of dictionaries
// {"passTypeIdentifier", "serialNumber"}; passWithPassTypeIdentifier gives the pass itself.
inline constexpr const char* PKPassLibraryDidChangeNotification = "PKPassLibraryDidChangeNotification";
inline constexpr const char* PKPassLibraryAddedPassesUserInfoKey = "PKPassLibraryAddedPassesUserInfoKey";
inline constexpr const char* PKPassLibraryReplacementPassesUserInfoKey =
    "PKPassLibraryReplacementPassesUserInfoKey";

// The system wallet's library of passes, as far as the app asks it. Each instance asks the
// same wallet: a payment card can no longer be added once a pass with its primary account
// identifier is in the wallet; for any other identifier the device's settings answer, which
// drivers and tests set (yes for an identifier nobody set). Every instance made and every
// identifier asked is recorded, so a host can see how the app uses the library. The wallet's
// passes are never changed in place: a pass that changes is replaced by another, so a pass read
// from the library can be read on any thread. Thread-safe.
class PKPassLibrary : public NSObject {
public:
    PKPassLibrary();
    PKPassLibrary(const PKPassLibrary&);
    PKPassLibrary& operator=(const PKPassLibrary&) = delete;
    ~PKPassLibrary() override;

    bool canAddSecureElementPassWithPrimaryAccountIdentifier(
        const std::string& primaryAccountIdentifier) const;
    // The wallet's passes of the type, in the wallet's order (secure-element: those with a
    // secure-element pass).
    std::vector<std::shared_ptr<PKPass>> passesOfType(PKPassType type) const;
    std::shared_ptr<PKPass> passWithPassTypeIdentifier(const std::string& passTypeIdentifier,
                                                       const std::string& serialNumber) const;

    // The device's settings (drivers and tests).
    static void setCanAddSecureElementPass(const std::string& primaryAccountIdentifier, bool canAdd);
    // The wallet's passes, in order.
    static void setPasses(std::vector<std::shared_ptr<PKPass>> passes);
    // Driver: the wallet took these passes; every living library posts the change notification
    // on the calling thread (an empty list is left out of user info).
    static void postChange(const std::vector<std::shared_ptr<PKPass>>& added,
                           const std::vector<std::shared_ptr<PKPass>>& replaced);
    // Driver: the wallet takes the pass after its passes, and the change is posted with it among
    // the added passes.
    static void addPass(std::shared_ptr<PKPass> pass);
    // Driver: the pass takes the place of the wallet's pass of the same type and serial number,
    // and the change is posted with it among the replacement passes; false, with nothing posted,
    // when the wallet holds no such pass.
    static bool replacePass(std::shared_ptr<PKPass> pass);
    static int instancesMade();
    // In the order asked, repeats kept.
    static std::vector<std::string> askedIdentifiers();
    // Every answer back to yes, no passes, the records cleared.
    static void reset();
};
