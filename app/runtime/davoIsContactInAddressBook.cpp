/*
 * Looks for the configured receipts address among the e-mail addresses of the user's contacts. The
 * command checks contacts access first and then runs the static search.
 */
#include "app/runtime/davoIsContactInAddressBook.h"

#include <vector>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/ContactsAccess.h"
#include "app/runtime/VAVIVE.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(davoIsContactInAddressBook);

ScriptValue davoIsContactInAddressBook::handleWithArguments(const ScriptArguments& arguments) {
    // Access is tested here and not in the search, so code that calls the static method directly
    // must see to it itself.
    if (!ContactsAccess::checkAuthorization()) return VAVIVE::jsFalse();
    return VAVIVE::jsValueWithBool(isReceiptsContactInAddressBook());
}

bool davoIsContactInAddressBook::isReceiptsContactInAddressBook() {
    const std::string address = AppConfiguration::receiptsForwardingAddress();
    // Only e-mail addresses are fetched; reading another property of these contacts needs its key
    // added here, or the Contacts framework raises an exception.
    CNContactFetchRequest request{{CNContactEmailAddressesKey}};
    std::vector<CNContact> found;
    bool enumerated =
        CNContactStore().enumerateContactsWithFetchRequest(request, [&](const CNContact& contact, bool&) {
            for (const auto& email : contact.emailAddresses) {
                if (email.value == address) {
                    found.push_back(contact);
                    // One match is enough, so a contact that lists the address twice is added
                    // once.
                    break;
                }
            }
        });
    // A failed enumeration answers false even if a match was found before it failed.
    return enumerated && !found.empty();
}
