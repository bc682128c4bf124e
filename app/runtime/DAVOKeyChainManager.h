#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/runtime/DAVOKeyChain.h"

// Hands out the scripts' keychain items and remembers them for the life of the process,
// oldest first. Main thread only.
class DAVOKeyChainManager {
public:
    static DAVOKeyChainManager& instance();
    // Forgets every item handed out, as a new process would (tests).
    static void reset();

    // The item already handed out for this store and username, else a new one; nothing,
    // after a log line, when it cannot be made.
    std::shared_ptr<DAVOKeyChain> keyChainInStore(const std::string& storeName, const std::string& username);
    std::vector<std::shared_ptr<DAVOKeyChain>> keyChainsInStore(const std::string& storeName);
    std::shared_ptr<DAVOKeyChain> keyChainWithID(std::uint64_t keyChainID) const;
    // Deletes the item's password and forgets the item; when the delete fails the item stays.
    bool destroyKeyChain(const std::shared_ptr<DAVOKeyChain>& keyChain);

    const std::vector<std::shared_ptr<DAVOKeyChain>>& keyChains() const { return keyChains_; }

private:
    std::vector<std::shared_ptr<DAVOKeyChain>> keyChains_;
};
