/*
 * Declares the owning end of the chain: the adapter holds the bridge and the bridge holds the
 * implementation, while the pointers back are weak, so no cycle keeps the three alive.
 */
#pragma once

#include <memory>

#include "app/hybrid/contacts/HybridContactsModuleSpec.h"

// A declaration is enough, as the shared_ptr member needs no complete type here.
class HybridContactsModuleSpecBridge;

// The hybrid object the scripts hold: every operation goes to its bridge.
class HybridContactsModuleSpecAdapter : public HybridContactsModuleSpec {
public:
    explicit HybridContactsModuleSpecAdapter(std::shared_ptr<HybridContactsModuleSpecBridge> bridge);

    std::shared_ptr<HybridPromise<std::vector<Contact>>> getAll(
        const std::vector<ContactFields>& keys) override;
    std::size_t getExternalMemorySize() override;
    void dispose() override;

    const std::shared_ptr<HybridContactsModuleSpecBridge>& bridge() const { return bridge_; }

private:
    std::shared_ptr<HybridContactsModuleSpecBridge> bridge_;
};
