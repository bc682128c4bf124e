#pragma once

// The receipts contact commands' check of the contacts authorization. They never ask for
// access; asking is the permission commands' job.
class ContactsAccess {
public:
    // True when authorized; otherwise logs why (at info level) and answers false.
    static bool checkAuthorization();
};
