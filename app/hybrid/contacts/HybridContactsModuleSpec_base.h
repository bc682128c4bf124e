#pragma once

#include <memory>
#include <mutex>

class HybridContactsModuleSpecBridge;

// The base of the implementation of "ContactsModule". It names its bridge only weakly: the
// bridge owns the implementation, so the implementation lives as long as a script object (or a
// read in progress) needs it. Implementations are made with `new` into a shared_ptr, and must
// also derive from HybridContactsModuleSpec_protocol.
class HybridContactsModuleSpec_base : public std::enable_shared_from_this<HybridContactsModuleSpec_base> {
public:
    virtual ~HybridContactsModuleSpec_base() = default;

    // The bridge still alive, or a new one holding this implementation.
    std::shared_ptr<HybridContactsModuleSpecBridge> getBridge();

private:
    std::mutex mutex_;
    std::weak_ptr<HybridContactsModuleSpecBridge> bridge_;
};
