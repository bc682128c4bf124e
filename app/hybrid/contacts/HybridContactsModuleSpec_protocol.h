/*
 * Declares the interface through which the bridge reaches an implementation without knowing its
 * class.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/hybrid/contacts/Contact.h"
#include "app/hybrid/contacts/ContactFields.h"
#include "platform/jshost/HybridObjectProtocol.h"
#include "platform/jshost/HybridPromise.h"

// What the implementation of "ContactsModule" answers. getAll may throw.
class HybridContactsModuleSpec_protocol : public HybridObjectProtocol {
public:
    // The returned pointer must not be null, because the bridge adds its listeners to it at once.
    virtual std::shared_ptr<HybridPromise<std::vector<Contact>>> getAll(
        const std::vector<ContactFields>& keys) = 0;
};
