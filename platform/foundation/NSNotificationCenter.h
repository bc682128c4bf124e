#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/NSNotification.h"

// Observers by name and optional sender; posts are delivered synchronously on the posting
// thread. An observer given as an owner is held weakly: once the owner is gone its block
// is never called again.
class NSNotificationCenter {
public:
    using Block = std::function<void(const NSNotification&)>;
    using Token = std::uint64_t;

    static NSNotificationCenter& defaultCenter();

    // `sender` empty: notifications of that name from any sender.
    Token addObserver(std::weak_ptr<void> owner, const std::string& name, Block block,
                      std::shared_ptr<void> sender = nullptr);
    // An observer without an owner lives until it is removed.
    Token addObserverForName(const std::string& name, Block block, std::shared_ptr<void> sender = nullptr);
    void removeObserver(Token token);
    // Removes every observation made for this owner.
    void removeObserversOfOwner(const void* owner);

    void postNotificationName(const std::string& name, std::shared_ptr<void> object = nullptr,
                              Value userInfo = Value());
    void post(const NSNotification& notification);

private:
    struct Observation {
        Token token;
        std::string name;
        bool hasOwner;
        std::weak_ptr<void> owner;
        const void* ownerAddress;
        std::weak_ptr<void> sender;
        const void* senderAddress;
        std::shared_ptr<Block> block;
    };

    std::mutex mutex_;
    std::vector<Observation> observations_;
    Token nextToken_ = 1;
};
