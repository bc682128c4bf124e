#pragma once

#include <memory>
#include <vector>

#include "app/hybrid/contacts/Contact.h"
#include "app/hybrid/contacts/ContactFields.h"
#include "platform/foundation/Value.h"
#include "platform/jshost/HybridObject.h"
#include "platform/jshost/HybridPromise.h"

class HybridObjectRuntime;
class JSRuntime;

// The script face of "ContactsModule": the hybrid object with the method "getAll(keys)".
class HybridContactsModuleSpec : public virtual HybridObject {
public:
    static constexpr const char* kName = "ContactsModule";

    HybridContactsModuleSpec() : HybridObject(kName) {}

    virtual std::shared_ptr<HybridPromise<std::vector<Contact>>> getAll(
        const std::vector<ContactFields>& keys) = 0;

    void loadHybridMethods(HybridPrototype& prototype) override;

    // The script array of the records: objects with all five properties, in order, an absent
    // field undefined.
    static Value contactsToScript(JSRuntime& runtime, const std::vector<Contact>& contacts);

private:
    // getAll called from the scripts: converts the keys, then the promise.
    Value getAllFromScript(HybridObjectRuntime& runtime, const std::vector<Value>& arguments);
};
