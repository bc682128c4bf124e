/*
 * Registers a factory for "ContactsModule" during static initialisation. Each run of the factory
 * builds a new implementation with its bridge and adapter, and returns the adapter as a
 * HybridObject.
 */
#include "app/hybrid/contacts/TallyvaneNitroUtilsAutolinking.h"

#include <memory>

#include "app/hybrid/contacts/HybridContactsModule.h"
#include "app/hybrid/contacts/HybridContactsModuleSpec.h"
#include "app/hybrid/contacts/HybridContactsModuleSpecBridge.h"
#include "platform/jshost/HybridObjectRegistry.h"

void TallyvaneNitroUtilsAutolinking::load() {
    HybridObjectRegistry::registerHybridObjectConstructor(HybridContactsModuleSpec::kName, [] {
        // Made with `new`: the bridge measures the implementation's own allocation.
        std::shared_ptr<HybridContactsModule> implementation(new HybridContactsModule());
        // Once the local pointer goes, the returned adapter is what keeps the bridge and the
        // implementation alive.
        return std::static_pointer_cast<HybridObject>(
            implementation->getBridge()->getHybridContactsModuleSpec());
    });
}

namespace {
// The comma operator drops load's void result and yields true, which gives the constant a value to
// initialise from.
[[maybe_unused]] const bool kContactsModuleRegistered = (TallyvaneNitroUtilsAutolinking::load(), true);
}  // namespace
