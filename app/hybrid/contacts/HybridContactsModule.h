#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/hybrid/contacts/HybridContactsModuleSpec_base.h"
#include "app/hybrid/contacts/HybridContactsModuleSpec_protocol.h"
#include "platform/contacts/CNContactStore.h"

// Reads the whole address book for the new app's "ContactsModule", in a background task per
// call, with only the fields asked for. Photos go once into files of "ContactImages" in the
// temporary folder; the records carry their paths.
class HybridContactsModule : public HybridContactsModuleSpec_base, public HybridContactsModuleSpec_protocol {
public:
    HybridContactsModule();

    // Returns at once; every failure is a rejection.
    std::shared_ptr<HybridPromise<std::vector<Contact>>> getAll(
        const std::vector<ContactFields>& keys) override;
    std::size_t instanceSize() const override { return sizeof(HybridContactsModule); }
    std::size_t memorySize() override { return 8; }
    void dispose() override {}

    const std::string& imageDirectory() const { return imageDirectory_; }
    // The photo file of a contact: the identifier with "%", "/" and NUL percent-encoded, so
    // that it stays one name inside the folder and no two identifiers share one.
    std::string imagePath(const std::string& identifier) const;

private:
    void read(const std::vector<ContactFields>& keys, HybridPromise<std::vector<Contact>>& promise);
    Contact makeContact(const CNContact& contact, const std::vector<bool>& requested) const;

    CNContactStore contactStore_;
    std::string imageDirectory_;
    std::map<ContactFields, std::string> fieldToKeyDescriptor_;
};
