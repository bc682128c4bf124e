/*
 * Hands out one shared DAVOKeyChain for each store and username, so repeated lookups give the same
 * object and ID. Lookups by name create what is missing, while keyChainWithID finds only objects
 * already handed out and still listed.
 */
#include "app/runtime/DAVOKeyChainManager.h"

#include <algorithm>

#include "app/runtime/DAVOLogManager.h"
#include "platform/security/Keychain.h"

namespace {
std::unique_ptr<DAVOKeyChainManager>& sharedManager() {
    static std::unique_ptr<DAVOKeyChainManager> manager;
    return manager;
}
}  // namespace

DAVOKeyChainManager& DAVOKeyChainManager::instance() {
    auto& manager = sharedManager();
    if (!manager) manager = std::make_unique<DAVOKeyChainManager>();
    return *manager;
}

// Drops the list but leaves the keychain items alone. References from an earlier instance() become
// invalid, and the next call builds an empty manager.
void DAVOKeyChainManager::reset() {
    sharedManager().reset();
}

std::shared_ptr<DAVOKeyChain> DAVOKeyChainManager::keyChainInStore(const std::string& storeName,
                                                                   const std::string& username) {
    // Matched on the store too, so that two stores never share one secret.
    auto found = std::find_if(keyChains_.begin(), keyChains_.end(), [&](const auto& keyChain) {
        return keyChain->username() == username && keyChain->storeName() == storeName;
    });
    if (found != keyChains_.end()) return *found;
    auto keyChain = DAVOKeyChain::initWithStore(storeName, username);
    if (!keyChain) {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage(
            "Can't create Keychain with username `%@` in store `%@`", {username, storeName}));
        return nullptr;
    }
    // Only successes are listed, so a failed creation is tried again on the next request.
    keyChains_.push_back(keyChain);
    return keyChain;
}

std::vector<std::shared_ptr<DAVOKeyChain>> DAVOKeyChainManager::keyChainsInStore(
    const std::string& storeName) {
    std::vector<std::shared_ptr<DAVOKeyChain>> found;
    for (const auto& account : Keychain::accountsForService("DAVO-iOS:" + storeName)) {
        // Going through keyChainInStore reuses listed objects and gives the others an ID; accounts
        // that cannot be opened are left out.
        if (auto keyChain = keyChainInStore(storeName, account)) found.push_back(keyChain);
    }
    return found;
}

// The 64-bit parameter is compared unshortened: 4294967297 finds nothing rather than ID 1.
std::shared_ptr<DAVOKeyChain> DAVOKeyChainManager::keyChainWithID(std::uint64_t keyChainID) const {
    auto found = std::find_if(keyChains_.begin(), keyChains_.end(),
                              [&](const auto& keyChain) { return keyChain->keyChainID() == keyChainID; });
    return found == keyChains_.end() ? nullptr : *found;
}

bool DAVOKeyChainManager::destroyKeyChain(const std::shared_ptr<DAVOKeyChain>& keyChain) {
    // If the keychain keeps the item, the object stays listed and can still be found by its ID.
    // The argument must not be null.
    if (!keyChain->destroy()) return false;
    std::erase(keyChains_, keyChain);
    return true;
}
