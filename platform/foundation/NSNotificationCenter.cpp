/*
 * Delivers notifications by matching a list of observations on name and sender address. Adding,
 * removing and matching hold one mutex; the calls to the matching blocks come after it is
 * released, in the order the observers were added. Posting works on a snapshot of the matches, so
 * changes made by a block take effect from the next post. Owners are held weakly in the list and
 * strongly during a delivery.
 */
#include "platform/foundation/NSNotificationCenter.h"

#include <algorithm>

NSNotificationCenter& NSNotificationCenter::defaultCenter() {
    // Allocated and never destroyed, so it stays usable while other statics are torn down at exit.
    static auto* center = new NSNotificationCenter();
    return *center;
}

NSNotificationCenter::Token NSNotificationCenter::addObserver(std::weak_ptr<void> owner,
                                                              const std::string& name, Block block,
                                                              std::shared_ptr<void> sender) {
    std::lock_guard lock(mutex_);
    Token token = nextToken_++;
    // Taken before the owner is moved into the list. The bare address lets observations be found
    // by owner even when the weak pointer can no longer be locked, as in the owner's destructor.
    const void* address = owner.lock().get();
    observations_.push_back({token, name, true, std::move(owner), address, sender, sender.get(),
                             std::make_shared<Block>(std::move(block))});
    return token;
}

NSNotificationCenter::Token NSNotificationCenter::addObserverForName(const std::string& name, Block block,
                                                                     std::shared_ptr<void> sender) {
    std::lock_guard lock(mutex_);
    Token token = nextToken_++;
    observations_.push_back(
        {token, name, false, {}, nullptr, sender, sender.get(), std::make_shared<Block>(std::move(block))});
    return token;
}

void NSNotificationCenter::removeObserver(Token token) {
    std::lock_guard lock(mutex_);
    std::erase_if(observations_, [&](const Observation& o) { return o.token == token; });
}

void NSNotificationCenter::removeObserversOfOwner(const void* owner) {
    std::lock_guard lock(mutex_);
    // The hasOwner test keeps ownerless observations, whose address is null, from matching a null
    // owner.
    std::erase_if(observations_, [&](const Observation& o) { return o.hasOwner && o.ownerAddress == owner; });
}

void NSNotificationCenter::postNotificationName(const std::string& name, std::shared_ptr<void> object,
                                                Value userInfo) {
    post(NSNotification{name, std::move(object), std::move(userInfo)});
}

void NSNotificationCenter::post(const NSNotification& notification) {
    // Blocks run outside the lock so that they may observe, remove or post themselves.
    std::vector<std::pair<std::shared_ptr<void>, std::shared_ptr<Block>>> targets;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(observations_, [](const Observation& o) { return o.hasOwner && o.owner.expired(); });
        for (const Observation& o : observations_) {
            if (o.name != notification.name) continue;
            // A null sender address accepts any sender.
            if (o.senderAddress && o.senderAddress != notification.object.get()) continue;
            // The strong reference keeps the owner alive until the blocks have run. An owner can
            // also go between the purge above and this lock, hence the second check.
            std::shared_ptr<void> keepAlive = o.hasOwner ? o.owner.lock() : nullptr;
            if (o.hasOwner && !keepAlive) continue;
            // Sharing the block keeps it alive even if it removes its own observation while
            // running.
            targets.emplace_back(std::move(keepAlive), o.block);
        }
    }
    for (auto& [owner, block] : targets) (*block)(notification);
}
