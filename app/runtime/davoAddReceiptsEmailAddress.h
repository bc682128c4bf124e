#pragma once

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/contacts/CNContact.h"

// davoCall("davoAddReceiptsEmailAddress"): adds the receipts-forwarding contact to the address
// book (again, when there is one already); true when saved, false without contacts access.
class davoAddReceiptsEmailAddress : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    static CNMutableContact makeReceiptsContact();
    static bool saveContact(const CNMutableContact& contact);
};
