/*
 * Keeps associated values in a small table that hangs off each object through an atomic pointer.
 * The objc_ functions filter out null arguments and pass on to set and get, which search the table
 * under one process-wide lock. The table is made by the first non-empty value and stays until
 * removeAll detaches it. Values being dropped are moved into locals that are destroyed after the
 * lock is released.
 */
#include "platform/foundation/NSObjectAssociations.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/foundation/NSObject.h"

namespace {
// Never destroyed: objects that outlive the statics at exit still let their values go under it.
std::mutex& associationsLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
}  // namespace

void objc_setAssociatedObject(NSObject* object, const void* key, std::any value, objc_AssociationPolicy) {
    // A null object or key is ignored. The policy changes nothing here: both kinds are stored the
    // same way under the lock.
    if (object && key) NSObjectAssociations::set(*object, key, std::move(value));
}

std::any objc_getAssociatedObject(const NSObject* object, const void* key) {
    if (!object || !key) return {};
    return NSObjectAssociations::get(*object, key);
}

void NSObjectAssociations::set(NSObject& object, const void* key, std::any value) {
    std::any released;  // outlives the lock
    // Declared before the guard, like the value above: locals are destroyed in reverse order, so
    // both go after the unlock.
    std::unique_ptr<NSObjectAssociations> made;
    std::lock_guard guard(associationsLock());
    auto* table = object.associations_.load(std::memory_order_relaxed);
    if (!table) {
        // Clearing a key on an object without a table must not create one.
        if (!value.has_value()) return;
        made = std::make_unique<NSObjectAssociations>();
        table = made.get();
    }
    auto& values = table->values_;
    auto found =
        std::find_if(values.begin(), values.end(), [key](const auto& entry) { return entry.first == key; });
    if (found == values.end()) {
        if (value.has_value()) values.emplace_back(key, std::move(value));
    } else if (value.has_value()) {
        released = std::exchange(found->second, std::move(value));
    } else {
        released = std::move(found->second);
        values.erase(found);
    }
    // Published last, once filled. The release store pairs with the acquire loads made outside the
    // lock, so a thread that sees the pointer also sees a complete table.
    if (made) object.associations_.store(made.release(), std::memory_order_release);
}

std::any NSObjectAssociations::get(const NSObject& object, const void* key) {
    // An object that never had a value answers without the lock.
    if (!object.associations_.load(std::memory_order_acquire)) return {};
    std::lock_guard guard(associationsLock());
    // Relaxed is enough here, since the lock already orders this read after earlier writes.
    const auto& values = object.associations_.load(std::memory_order_relaxed)->values_;
    auto found =
        std::find_if(values.begin(), values.end(), [key](const auto& entry) { return entry.first == key; });
    return found == values.end() ? std::any() : found->second;
}

void NSObjectAssociations::removeAll(NSObject& object) {
    std::unique_ptr<NSObjectAssociations> table;  // its values go after the lock is let go
    std::lock_guard guard(associationsLock());
    table.reset(object.associations_.exchange(nullptr, std::memory_order_acq_rel));
}
