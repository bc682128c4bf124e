/*
 * Reads the contacts authorization status afresh on each call and folds it into a yes or no, where
 * full authorization alone counts as yes.
 */
#include "app/runtime/ContactsAccess.h"

#include "app/runtime/DAVOLogManager.h"
#include "platform/contacts/CNContactStore.h"

bool ContactsAccess::checkAuthorization() {
    switch (CNContactStore::authorizationStatusForEntityType(CNEntityType::Contacts)) {
        case CNAuthorizationStatus::Authorized:
            return true;
        case CNAuthorizationStatus::NotDetermined:
        case CNAuthorizationStatus::Restricted:
        case CNAuthorizationStatus::Denied:
            DAVOLogManager::logInfo("Permission to access contacts denied.");
            return false;
        // Limited access leaves the switch and is answered like a refusal, under its own log line.
        case CNAuthorizationStatus::Limited:
            break;
    }
    DAVOLogManager::logInfo("Unknown authorization status = limited, returning false");
    return false;
}
