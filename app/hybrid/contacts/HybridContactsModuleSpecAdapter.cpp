/*
 * Forwards each operation unchanged to the bridge, which the adapter keeps alive, and through it
 * the implementation.
 */
#include "app/hybrid/contacts/HybridContactsModuleSpecAdapter.h"

#include "app/hybrid/contacts/HybridContactsModuleSpecBridge.h"

// HybridObject is a virtual base, so this most derived class must initialise it; the initialiser
// in HybridContactsModuleSpec is skipped here.
HybridContactsModuleSpecAdapter::HybridContactsModuleSpecAdapter(
    std::shared_ptr<HybridContactsModuleSpecBridge> bridge)
    : HybridObject(kName), bridge_(std::move(bridge)) {}

std::shared_ptr<HybridPromise<std::vector<Contact>>> HybridContactsModuleSpecAdapter::getAll(
    const std::vector<ContactFields>& keys) {
    return bridge_->getAll(keys);
}

std::size_t HybridContactsModuleSpecAdapter::getExternalMemorySize() {
    return bridge_->getMemorySize();
}

void HybridContactsModuleSpecAdapter::dispose() {
    bridge_->dispose();
}
