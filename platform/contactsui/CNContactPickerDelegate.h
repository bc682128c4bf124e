#pragma once

#include "platform/contacts/CNContact.h"

class CNContactPickerViewController;

// What the contact picker tells its delegate. A delegate that selects contacts directly
// answers true from handlesContactSelection; the picker then shows a contact's card only when
// the predicate for selecting that contact says no.
class CNContactPickerDelegate {
public:
    virtual ~CNContactPickerDelegate() = default;
    virtual void contactPickerDidCancel(CNContactPickerViewController& picker) {}
    virtual bool handlesContactSelection() const { return false; }
    virtual void contactPickerDidSelectContact(CNContactPickerViewController& picker,
                                               const CNContact& contact) {}
    virtual bool handlesContactPropertySelection() const { return false; }
    virtual void contactPickerDidSelectContactProperty(CNContactPickerViewController& picker,
                                                       const CNContactProperty& contactProperty) {}
};
