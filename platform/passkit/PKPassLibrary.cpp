/*
 * Holds one process-wide wallet behind one mutex and answers every library instance from it, so an
 * instance carries no wallet data of its own. Each instance registers its address when made and
 * withdraws it when destroyed, which lets a change be posted once per living library. Adding or
 * replacing a pass edits the list under the lock, then posts with the lock released, because
 * observers run during the post and may ask the library again.
 */
#include "platform/passkit/PKPassLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/passkit/PKPass.h"
#include "platform/passkit/PKSecureElementPass.h"

namespace {
// The mutex guards every other field. canAdd holds only identifiers somebody set, so an absent one
// counts as yes; living holds plain addresses and keeps no library alive.
struct WalletState {
    std::mutex mutex;
    std::map<std::string, bool> canAdd;
    int instancesMade = 0;
    std::vector<std::string> asked;
    std::vector<std::shared_ptr<PKPass>> passes;
    std::vector<PKPassLibrary*> living;
};

// Lives for the process: libraries held by objects that the exit handlers tear down still
// unregister from it.
WalletState& wallet() {
    static auto* state = new WalletState();
    return *state;
}

// Entries must not be null. Only the two identifying texts go out, so an observer looks the pass
// up again.
Value passList(const std::vector<std::shared_ptr<PKPass>>& passes) {
    Value::Array list;
    for (const auto& pass : passes) {
        Value::Dictionary entry;
        entry.set("passTypeIdentifier", Value(pass->passTypeIdentifier));
        entry.set("serialNumber", Value(pass->serialNumber));
        list.push_back(Value(std::move(entry)));
    }
    return Value(std::move(list));
}
}  // namespace

PKPassLibrary::PKPassLibrary() {
    std::lock_guard lock(wallet().mutex);
    ++wallet().instancesMade;
    wallet().living.push_back(this);
}

// Delegates so that a copy registers its own address and counts as an instance made; a memberwise
// copy would never be told of changes.
PKPassLibrary::PKPassLibrary(const PKPassLibrary&) : PKPassLibrary() {}

PKPassLibrary::~PKPassLibrary() {
    std::lock_guard lock(wallet().mutex);
    std::erase(wallet().living, this);
}

bool PKPassLibrary::canAddSecureElementPassWithPrimaryAccountIdentifier(
    const std::string& primaryAccountIdentifier) const {
    auto& state = wallet();
    std::lock_guard lock(state.mutex);
    // Recorded before any return, so a refused identifier is listed too.
    state.asked.push_back(primaryAccountIdentifier);
    // A held card outweighs the setting: with "A" set to yes and a pass for "A" in the wallet, the
    // answer is no. An empty identifier matches no pass and goes straight to the settings.
    for (const auto& pass : state.passes)
        if (pass->secureElementPass && !primaryAccountIdentifier.empty() &&
            pass->secureElementPass->primaryAccountIdentifier == primaryAccountIdentifier)
            return false;
    auto found = state.canAdd.find(primaryAccountIdentifier);
    return found == state.canAdd.end() || found->second;
}

std::vector<std::shared_ptr<PKPass>> PKPassLibrary::passesOfType(PKPassType type) const {
    std::lock_guard lock(wallet().mutex);
    std::vector<std::shared_ptr<PKPass>> passes;
    for (const auto& pass : wallet().passes) {
        bool secure = pass->secureElementPass != nullptr;
        // For Barcode the right side is false, so passes without a secure-element pass are kept.
        if (type == PKPassType::Any || secure == (type == PKPassType::SecureElement)) passes.push_back(pass);
    }
    return passes;
}

std::shared_ptr<PKPass> PKPassLibrary::passWithPassTypeIdentifier(const std::string& passTypeIdentifier,
                                                                  const std::string& serialNumber) const {
    std::lock_guard lock(wallet().mutex);
    for (const auto& pass : wallet().passes)
        if (pass->passTypeIdentifier == passTypeIdentifier && pass->serialNumber == serialNumber) return pass;
    return nullptr;
}

void PKPassLibrary::setCanAddSecureElementPass(const std::string& primaryAccountIdentifier, bool canAdd) {
    std::lock_guard lock(wallet().mutex);
    wallet().canAdd[primaryAccountIdentifier] = canAdd;
}

void PKPassLibrary::setPasses(std::vector<std::shared_ptr<PKPass>> passes) {
    std::lock_guard lock(wallet().mutex);
    wallet().passes = std::move(passes);
}

void PKPassLibrary::postChange(const std::vector<std::shared_ptr<PKPass>>& added,
                               const std::vector<std::shared_ptr<PKPass>>& replaced) {
    Value::Dictionary userInfo;
    if (!added.empty()) userInfo.set(PKPassLibraryAddedPassesUserInfoKey, passList(added));
    if (!replaced.empty()) userInfo.set(PKPassLibraryReplacementPassesUserInfoKey, passList(replaced));
    std::vector<PKPassLibrary*> living;
    {
        // Copied so the posts run unlocked: the mutex is not recursive, and an observer calling
        // passesOfType would otherwise deadlock.
        std::lock_guard lock(wallet().mutex);
        living = wallet().living;
    }
    // The sender is compared by address only: the notification does not own the library.
    for (PKPassLibrary* library : living)
        NSNotificationCenter::defaultCenter().postNotificationName(
            PKPassLibraryDidChangeNotification, std::shared_ptr<void>(std::shared_ptr<void>(), library),
            Value(userInfo));
}

void PKPassLibrary::addPass(std::shared_ptr<PKPass> pass) {
    {
        std::lock_guard lock(wallet().mutex);
        // Stored before the post so observers can find it. Duplicates are not checked; a lookup
        // returns the earliest match.
        wallet().passes.push_back(pass);
    }
    postChange({pass}, {});
}

bool PKPassLibrary::replacePass(std::shared_ptr<PKPass> pass) {
    {
        std::lock_guard lock(wallet().mutex);
        // Only the pointer in the slot changes, so the pass keeps its position and readers holding
        // the old pass are undisturbed.
        auto found = std::find_if(wallet().passes.begin(), wallet().passes.end(), [&](const auto& held) {
            return held->passTypeIdentifier == pass->passTypeIdentifier &&
                   held->serialNumber == pass->serialNumber;
        });
        if (found == wallet().passes.end()) return false;
        *found = pass;
    }
    postChange({}, {pass});
    return true;
}

int PKPassLibrary::instancesMade() {
    std::lock_guard lock(wallet().mutex);
    return wallet().instancesMade;
}

std::vector<std::string> PKPassLibrary::askedIdentifiers() {
    std::lock_guard lock(wallet().mutex);
    return wallet().asked;
}

void PKPassLibrary::reset() {
    auto& state = wallet();
    std::lock_guard lock(state.mutex);
    // The living list stays, since existing libraries must still post and unregister after a
    // reset.
    state.canAdd.clear();
    state.instancesMade = 0;
    state.asked.clear();
    state.passes.clear();
}
