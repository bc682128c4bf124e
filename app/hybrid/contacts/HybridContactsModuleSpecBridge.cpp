/*
 * Forwards calls from the adapter to the implementation and gives getAll failures one form, a
 * std::runtime_error with the message text. A throw leaves getAll in that form, and a rejection
 * reaches the new promise in it. The adapter is made on demand and remembered weakly, so a later
 * request can reuse it while it lives.
 */
#include "app/hybrid/contacts/HybridContactsModuleSpecBridge.h"

#include <stdexcept>

#include "app/hybrid/contacts/HybridContactsModuleSpecAdapter.h"
#include "app/hybrid/contacts/HybridContactsModuleSpec_protocol.h"
#include "platform/jshost/HybridErrorMessage.h"

HybridContactsModuleSpecBridge::HybridContactsModuleSpecBridge(
    std::shared_ptr<HybridContactsModuleSpec_protocol> implementation)
    : implementation_(std::move(implementation)) {}

std::shared_ptr<HybridContactsModuleSpec> HybridContactsModuleSpecBridge::getHybridContactsModuleSpec() {
    // The lock spans lookup and creation, so two simultaneous callers get the same adapter.
    std::lock_guard lock(mutex_);
    if (auto adapter = adapter_.lock()) return adapter;
    // shared_from_this needs a shared_ptr that already owns the bridge, so this cannot run from
    // the constructor.
    auto adapter = std::make_shared<HybridContactsModuleSpecAdapter>(shared_from_this());
    adapter_ = adapter;
    return adapter;
}

std::size_t HybridContactsModuleSpecBridge::getMemorySize() {
    return implementation_->instanceSize() + implementation_->memorySize();
}

void HybridContactsModuleSpecBridge::dispose() {
    implementation_->dispose();
}

std::shared_ptr<HybridPromise<std::vector<Contact>>> HybridContactsModuleSpecBridge::getAll(
    const std::vector<ContactFields>& keys) {
    std::shared_ptr<HybridPromise<std::vector<Contact>>> result;
    try {
        result = implementation_->getAll(keys);
    } catch (...) {
        throw std::runtime_error(hybridErrorMessage(std::current_exception()));
    }
    auto promise = HybridPromise<std::vector<Contact>>::create();
    // The listeners hold the new promise themselves, so it can still be settled after the caller
    // drops its pointer.
    result->addOnResolvedListener(
        [promise](const std::vector<Contact>& contacts) { promise->resolve(contacts); });
    result->addOnRejectedListener([promise](const std::exception_ptr& error) {
        promise->reject(std::make_exception_ptr(std::runtime_error(hybridErrorMessage(error))));
    });
    return promise;
}
