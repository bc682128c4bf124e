#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class NSObject;

// How an associated value is kept. Both keep (own) the value until it is replaced, cleared or
// the object goes; a value that must not own what it names is stored as a weak_ptr. The
// atomic form may be read and written from any thread.
enum objc_AssociationPolicy : std::uintptr_t {
    OBJC_ASSOCIATION_RETAIN_NONATOMIC = 1,
    OBJC_ASSOCIATION_RETAIN = 01401,
};

// Stores the value on the object under the key (an address used only for its identity),
// replacing the earlier one; an empty value clears it. A value that owns its own object makes a
// cycle: hold the object weakly inside it.
void objc_setAssociatedObject(NSObject* object, const void* key, std::any value,
                              objc_AssociationPolicy policy);
// A copy of the value stored under the key; empty when there is none.
std::any objc_getAssociatedObject(const NSObject* object, const void* key);

// The values kept on one object, made with its first value and destroyed with the object. Every
// access holds one process-wide lock, so a value stored with the atomic policy on one thread
// is read whole on another; a replaced or cleared value is destroyed after the lock is let go,
// so its destructor may use associated values again.
class NSObjectAssociations {
public:
    static void set(NSObject& object, const void* key, std::any value);
    static std::any get(const NSObject& object, const void* key);
    // The value under the key when it is a T; nothing when there is none or it is of another type.
    template <class T>
    static std::optional<T> value(const NSObject& object, const void* key) {
        std::any held = get(object, key);
        if (auto* value = std::any_cast<T>(&held)) return std::move(*value);
        return std::nullopt;
    }
    // Every value goes; the object's destructor calls it.
    static void removeAll(NSObject& object);

private:
    // Few per object (one to three in practice): a short list searched in order.
    std::vector<std::pair<const void*, std::any>> values_;
};
