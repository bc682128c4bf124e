#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

// One keychain password item of the scripts: service "DAVO-iOS:" + store name, account the
// username. Only the identity is kept here; every read and write goes to the keychain.
// Main thread only.
class DAVOKeyChain : public NSObject {
public:
    // Makes sure the item exists (an empty password when there was none). Nothing when the
    // keychain cannot hold it.
    static std::shared_ptr<DAVOKeyChain> initWithStore(const std::string& storeName,
                                                       const std::string& username);

    // The empty text when there is no password or it cannot be read.
    std::string password() const;
    bool setPassword(const std::string& password);
    bool destroy();

    const std::string& username() const { return username_; }
    const std::string& storeName() const { return storeName_; }
    const std::string& service() const { return service_; }
    // A counter, unique in the process and small enough to travel as a script number and a
    // 32-bit "%d" unchanged.
    std::uint32_t keyChainID() const { return keyChainID_; }

    DAVOKeyChain(std::string storeName, std::string username, std::uint32_t keyChainID);

private:
    std::string username_;
    std::string storeName_;
    std::string service_;
    std::uint32_t keyChainID_;
};
