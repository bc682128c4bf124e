/*
 * Ties a store name and username to one keychain item and hands out a process-wide number for it.
 * initWithStore is the way in that checks or creates the item first; the constructor itself never
 * touches the keychain.
 */
#include "app/runtime/DAVOKeyChain.h"

#include <atomic>

#include "platform/security/Keychain.h"

namespace {
// Incremented before use, so the first ID is 1.
std::atomic<std::uint32_t> lastKeyChainID{0};
}  // namespace

// service_ is built from the member, as the parameter has already been moved from; storeName_ must
// stay declared before service_.
DAVOKeyChain::DAVOKeyChain(std::string storeName, std::string username, std::uint32_t keyChainID)
    : username_(std::move(username)),
      storeName_(std::move(storeName)),
      service_("DAVO-iOS:" + storeName_),
      keyChainID_(keyChainID) {}

std::shared_ptr<DAVOKeyChain> DAVOKeyChain::initWithStore(const std::string& storeName,
                                                          const std::string& username) {
    std::string service = "DAVO-iOS:" + storeName;
    KeychainStatus status = KeychainStatus::Success;
    Keychain::passwordForService(service, username, &status);
    // An unreadable store is left alone: writing into it would lose the items it holds.
    if (status == KeychainStatus::Failure) return nullptr;
    // Only a missing item gets the empty password; an existing one keeps its own.
    if (status == KeychainStatus::ItemNotFound && !Keychain::setPassword("", service, username))
        return nullptr;
    return std::make_shared<DAVOKeyChain>(storeName, username, ++lastKeyChainID);
}

std::string DAVOKeyChain::password() const {
    return Keychain::passwordForService(service_, username_).value_or("");
}

bool DAVOKeyChain::setPassword(const std::string& password) {
    return Keychain::setPassword(password, service_, username_);
}

bool DAVOKeyChain::destroy() {
    return Keychain::deletePasswordForService(service_, username_);
}
