#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoIsContactInAddressBook"): whether a contact carries the service's
// receipts-forwarding address; false without contacts access.
class davoIsContactInAddressBook : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    // Searches the whole address book, fetching only e-mail addresses.
    static bool isReceiptsContactInAddressBook();
};
