/*
 * Hands out the live bridge of an implementation or creates one, with both steps under one lock so
 * that simultaneous callers share it.
 */
#include "app/hybrid/contacts/HybridContactsModuleSpec_base.h"

#include "app/hybrid/contacts/HybridContactsModuleSpecBridge.h"
#include "app/hybrid/contacts/HybridContactsModuleSpec_protocol.h"

std::shared_ptr<HybridContactsModuleSpecBridge> HybridContactsModuleSpec_base::getBridge() {
    std::lock_guard lock(mutex_);
    if (auto bridge = bridge_.lock()) return bridge;
    // The cast goes sideways to another base, so it must be dynamic; it gives null for a class
    // that lacks the protocol.
    auto implementation = std::dynamic_pointer_cast<HybridContactsModuleSpec_protocol>(shared_from_this());
    auto bridge = std::make_shared<HybridContactsModuleSpecBridge>(std::move(implementation));
    bridge_ = bridge;
    return bridge;
}
