#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "app/hybrid/contacts/Contact.h"
#include "app/hybrid/contacts/ContactFields.h"
#include "platform/jshost/HybridPromise.h"

class HybridContactsModuleSpec;
class HybridContactsModuleSpecAdapter;
class HybridContactsModuleSpec_protocol;

// Between the object the scripts hold (the adapter) and the implementation: it owns the
// implementation and names the adapter only weakly.
class HybridContactsModuleSpecBridge : public std::enable_shared_from_this<HybridContactsModuleSpecBridge> {
public:
    explicit HybridContactsModuleSpecBridge(
        std::shared_ptr<HybridContactsModuleSpec_protocol> implementation);

    // The adapter still alive, or a new one holding this bridge.
    std::shared_ptr<HybridContactsModuleSpec> getHybridContactsModuleSpec();
    const std::shared_ptr<HybridContactsModuleSpec_protocol>& getHybridContactsModule() const {
        return implementation_;
    }

    // The implementation's own allocation plus the memory it reports.
    std::size_t getMemorySize();
    void dispose();
    // A new promise following the implementation's; an error the implementation throws comes
    // back as a std::runtime_error with its text.
    std::shared_ptr<HybridPromise<std::vector<Contact>>> getAll(const std::vector<ContactFields>& keys);

private:
    std::shared_ptr<HybridContactsModuleSpec_protocol> implementation_;
    std::mutex mutex_;
    std::weak_ptr<HybridContactsModuleSpecAdapter> adapter_;
};
