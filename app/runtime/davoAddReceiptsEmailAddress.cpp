/*
 * Adds a fixed contact with the receipts forwarding address to the device's address book. The
 * handler stops with false when contacts access is missing; otherwise makeReceiptsContact builds
 * the record, saveContact writes it, and the outcome of the save becomes the script's answer.
 */
#include "app/runtime/davoAddReceiptsEmailAddress.h"

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/ContactsAccess.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIImage.h"

TALLYVANE_REGISTER_CLASS(davoAddReceiptsEmailAddress);

ScriptValue davoAddReceiptsEmailAddress::handleWithArguments(const ScriptArguments& arguments) {
    if (!ContactsAccess::checkAuthorization()) return VAVIVE::jsFalse();
    return VAVIVE::jsValueWithBool(saveContact(makeReceiptsContact()));
}

CNMutableContact davoAddReceiptsEmailAddress::makeReceiptsContact() {
    CNMutableContact contact;
    contact.givenName = "Tallyvane";
    contact.familyName = "Receipts Forwarder";
    contact.emailAddresses.push_back({"", "Email", AppConfiguration::receiptsForwardingAddress()});
    // The contact holds encoded image bytes rather than an image object, hence the PNG step.
    contact.imageData = UIImagePNGRepresentation(UIImage::imageNamed("receipts-address-book-image"));
    return contact;
}

bool davoAddReceiptsEmailAddress::saveContact(const CNMutableContact& contact) {
    CNSaveRequest request;
    // This only fills the request; the address book changes when the store executes it.
    request.addContact(contact);
    if (!CNContactStore().executeSaveRequest(request)) {
        DAVOLogManager::logInfo("Failed to add new contact.");
        return false;
    }
    DAVOLogManager::logInfo("Successfully added new contact.");
    return true;
}
