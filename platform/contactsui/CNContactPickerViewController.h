#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/contacts/CNContact.h"
#include "platform/contactsui/CNContactPickerDelegate.h"
#include "platform/foundation/NSPredicate.h"
#include "platform/uikit/UIViewController.h"

// The system's contact picker: the address book's contacts, a contact's card, and a Cancel
// button. It needs no contacts permission. It closes itself after a selection or a cancel,
// then tells its delegate. It shows its Cancel, its "Contacts" title and a button per contact
// (greyed out when it cannot be tapped); with a card open, the contact's name and a button per
// e-mail address in the list's place, and a "Contacts" button in the title's place that goes
// back to the list.
//
// The driver calls below take the same path a tap on those buttons takes. Main thread only.
class CNContactPickerViewController : public UIViewController {
public:
    std::shared_ptr<CNContactPickerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CNContactPickerDelegate>& delegate) { delegate_ = delegate; }

    // Contacts that fail this predicate are greyed out and cannot be tapped.
    std::shared_ptr<NSPredicate> predicateForEnablingContact() const { return enabling_; }
    void setPredicateForEnablingContact(std::shared_ptr<NSPredicate> predicate) {
        enabling_ = std::move(predicate);
    }
    // A tapped contact for which this predicate holds is selected; otherwise its card opens.
    std::shared_ptr<NSPredicate> predicateForSelectionOfContact() const { return selectionOfContact_; }
    void setPredicateForSelectionOfContact(std::shared_ptr<NSPredicate> predicate) {
        selectionOfContact_ = std::move(predicate);
    }
    // A value tapped on a card is selected when this predicate holds for it ("key", "value").
    std::shared_ptr<NSPredicate> predicateForSelectionOfProperty() const { return selectionOfProperty_; }
    void setPredicateForSelectionOfProperty(std::shared_ptr<NSPredicate> predicate) {
        selectionOfProperty_ = std::move(predicate);
    }

    // The contact whose card is open.
    std::optional<CNContact> shownContact() const { return shownContact_; }

    // Driver: the user taps a contact of the address book by identifier; false when the picker
    // is not on screen or the contact cannot be tapped.
    bool tapContact(const std::string& identifier);
    // Driver: the user taps the index-th value under the key on the open card.
    bool tapContactProperty(const std::string& key, std::size_t index);
    // Driver: the user taps the open card's way back to the list.
    bool tapBack();
    // Driver: the user taps Cancel.
    bool tapCancel();

    void loadView() override;

private:
    // The list of contacts, or the open card, under the title bar.
    void showContent();
    bool isOnScreen();
    void finish(const std::function<void(CNContactPickerDelegate&, CNContactPickerViewController&)>& tell);

    std::weak_ptr<CNContactPickerDelegate> delegate_;
    std::shared_ptr<NSPredicate> enabling_;
    std::shared_ptr<NSPredicate> selectionOfContact_;
    std::shared_ptr<NSPredicate> selectionOfProperty_;
    std::optional<CNContact> shownContact_;
    std::shared_ptr<UIView> title_;
    std::shared_ptr<UIView> back_;
    std::shared_ptr<UIView> content_;
};
