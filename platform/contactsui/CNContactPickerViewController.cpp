#include "platform/contactsui/CNContactPickerViewController.h"

#include "platform/contacts/CNContactStore.h"

namespace {
Value contactObject(const CNContact& contact) {
    Value::Array emails;
    for (const auto& email : contact.emailAddresses) emails.emplace_back(email.value);
    return Value(Value::Dictionary{{CNContactGivenNameKey, Value(contact.givenName)},
                                   {CNContactFamilyNameKey, Value(contact.familyName)},
                                   {CNContactEmailAddressesKey, Value(std::move(emails))}});
}

bool holds(const std::shared_ptr<NSPredicate>& predicate, const Value& object) {
    return !predicate || predicate->evaluateWithObject(object);
}
}  // namespace

bool CNContactPickerViewController::isOnScreen() {
    return presentingViewController() != nullptr && !isBeingDismissed();
}

void CNContactPickerViewController::finish(
    const std::function<void(CNContactPickerDelegate&, CNContactPickerViewController&)>& tell) {
    shownContact_.reset();
    // The delegate may drop its last reference to the picker.
    auto self = sharedFromThis<CNContactPickerViewController>();
    dismissViewControllerAnimated(true, nullptr);
    if (auto delegate = delegate_.lock()) tell(*delegate, *self);
}

bool CNContactPickerViewController::tapContact(const std::string& identifier) {
    if (!isOnScreen() || shownContact_) return false;
    std::optional<CNContact> tapped;
    for (const auto& contact : CNContactStore::allContacts()) {
        if (contact.identifier == identifier) tapped = contact;
    }
    if (!tapped) return false;
    Value object = contactObject(*tapped);
    if (!holds(enabling_, object)) return false;
    auto delegate = delegate_.lock();
    if (delegate && delegate->handlesContactSelection() && holds(selectionOfContact_, object)) {
        CNContact contact = *tapped;
        finish([&contact](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
            d.contactPickerDidSelectContact(picker, contact);
        });
        return true;
    }
    shownContact_ = tapped;
    return true;
}

bool CNContactPickerViewController::tapContactProperty(const std::string& key, std::size_t index) {
    if (!isOnScreen() || !shownContact_ || key != CNContactEmailAddressesKey) return false;
    if (index >= shownContact_->emailAddresses.size()) return false;
    const CNLabeledValue<>& email = shownContact_->emailAddresses[index];
    CNContactProperty property{*shownContact_, key, email.value, email.identifier};
    Value object(Value::Dictionary{{"key", Value(key)}, {"value", Value(email.value)}});
    auto delegate = delegate_.lock();
    if (!delegate || !delegate->handlesContactPropertySelection() || !holds(selectionOfProperty_, object)) {
        return false;
    }
    finish([&property](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
        d.contactPickerDidSelectContactProperty(picker, property);
    });
    return true;
}

bool CNContactPickerViewController::tapCancel() {
    if (!isOnScreen()) return false;
    finish([](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
        d.contactPickerDidCancel(picker);
    });
    return true;
}
