#include "app/runtime/DAVOPermissionManager.h"

#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/DispatchQueue.h"

void DAVOPermissionManager::hasContactPermissions(Completion completion, bool askPermission) {
    switch (CNContactStore::authorizationStatusForEntityType(CNEntityType::Contacts)) {
        case CNAuthorizationStatus::NotDetermined:
            if (!askPermission) return completion(false);
            CNContactStore().requestAccessForEntityType(
                CNEntityType::Contacts, [completion = std::move(completion)](bool granted, auto) mutable {
                    // Moved on, so whatever the completion holds is released on the main thread.
                    DispatchQueue::main().async(
                        [completion = std::move(completion), granted] { completion(granted); });
                });
            return;
        case CNAuthorizationStatus::Restricted:
        case CNAuthorizationStatus::Denied:
            return completion(false);
        case CNAuthorizationStatus::Authorized:
        // Limited access still lets the app use the contacts the user shared.
        case CNAuthorizationStatus::Limited:
            return completion(true);
    }
}
