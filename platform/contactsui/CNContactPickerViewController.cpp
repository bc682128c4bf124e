/*
 * Shows the address book as a list of buttons and, for a tapped contact, a card with its e-mail
 * addresses. One optional, shownContact_, decides which of the two is up: the tap methods change
 * it and showContent rebuilds the rows from it. Buttons and driver calls enter through the same
 * tap methods, which return false when a tap has no effect. A selection or a cancel ends in
 * finish, which dismisses the picker before the delegate hears of it.
 */
#include "platform/contactsui/CNContactPickerViewController.h"

#include "platform/contacts/CNContactStore.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kBarHeight = 44;
constexpr double kBackWidth = 100;
constexpr double kCancelWidth = 80;
constexpr double kMargin = 8;
constexpr double kRowHeight = 44;

// A contact as the list names it: given and family name, or "No Name".
std::string displayName(const CNContact& contact) {
    std::string name = contact.givenName;
    // The space goes in only between two names: "Ann" and "Lee" give "Ann Lee", and a family name
    // alone gets no leading space.
    if (!contact.familyName.empty()) name += (name.empty() ? "" : " ") + contact.familyName;
    return name.empty() ? "No Name" : name;
}

// Adds a full-width button at y and moves y down by one row, so successive calls stack up.
std::shared_ptr<UIButton> rowButton(UIView& content, double& y, const std::string& title,
                                    std::function<void()> tap) {
    auto button =
        UIButton::buttonWithTitle(title, std::move(tap), CGRect(0, y, content.bounds().width(), kRowHeight));
    button->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    content.addSubview(button);
    y += kRowHeight;
    return button;
}

// The form in which predicates see a contact. They can test these three keys only; phone numbers
// and the photo are not in it, and e-mail addresses come as plain texts without labels.
Value contactObject(const CNContact& contact) {
    Value::Array emails;
    for (const auto& email : contact.emailAddresses) emails.emplace_back(email.value);
    return Value(Value::Dictionary{{CNContactGivenNameKey, Value(contact.givenName)},
                                   {CNContactFamilyNameKey, Value(contact.familyName)},
                                   {CNContactEmailAddressesKey, Value(std::move(emails))}});
}

// A predicate that was not set holds for everything.
bool holds(const std::shared_ptr<NSPredicate>& predicate, const Value& object) {
    return !predicate || predicate->evaluateWithObject(object);
}
}  // namespace

// The title bar across the sheet's top, Cancel at its right (and, with a card open, the way back
// to the list at its left in the title's place), and the content under it. The sheet itself starts
// below the status bar. The sheet and its content are named, so that a touch they keep from the
// page under them says what covers it.
void CNContactPickerViewController::loadView() {
    CGRect bounds = UIScreen::mainScreen().bounds();
    auto view = std::make_shared<UIView>(bounds);
    view->setAccessibilityIdentifier("contactPicker.sheet");
    view->setBackgroundColor(UIColor::whiteColor());
    // Leaves the same room on both sides, so the title stays centred beside Cancel: on a screen
    // 320 wide it starts at 88 and is 320 - 176 = 144 wide.
    auto title = std::make_shared<UILabel>(
        CGRect(kMargin + kCancelWidth, 0, bounds.width() - 2 * (kMargin + kCancelWidth), kBarHeight));
    title->setText("Contacts");
    title->setTextAlignment(NSTextAlignment::Center);
    title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view->addSubview(title);
    title_ = title;
    // The picker owns the views and they own these closures; a strong reference would form a cycle
    // and keep the picker alive.
    std::weak_ptr<CNContactPickerViewController> weak = sharedFromThis<CNContactPickerViewController>();
    auto back = UIButton::buttonWithTitle(
        "Contacts",
        [weak] {
            if (auto picker = weak.lock()) picker->tapBack();
        },
        CGRect(kMargin, 0, kBackWidth, kBarHeight));
    view->addSubview(back);
    back_ = back;
    auto cancel = UIButton::buttonWithTitle(
        "Cancel",
        [weak] {
            if (auto picker = weak.lock()) picker->tapCancel();
        },
        CGRect(bounds.width() - kCancelWidth - kMargin, 0, kCancelWidth, kBarHeight));
    cancel->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    view->addSubview(cancel);
    auto content =
        std::make_shared<UIView>(CGRect(0, kBarHeight, bounds.width(), bounds.height() - kBarHeight));
    content->setAccessibilityIdentifier("contactPicker.content");
    content->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view->addSubview(content);
    content_ = content;
    setView(view);
    showContent();
}

void CNContactPickerViewController::showContent() {
    auto content = content_;
    // Before loadView there is nothing to fill; loadView itself calls this once the content
    // exists.
    if (!content) return;
    // A copy of the list, as removing a row changes the content's own.
    auto rows = content->subviews();
    for (const auto& row : rows) row->removeFromSuperview();
    if (title_) title_->setHidden(shownContact_.has_value());
    if (back_) back_->setHidden(!shownContact_);
    std::weak_ptr<CNContactPickerViewController> weak = sharedFromThis<CNContactPickerViewController>();
    double y = 0;
    if (shownContact_) {
        auto name = std::make_shared<UILabel>(
            CGRect(kMargin, y, content->bounds().width() - 2 * kMargin, kRowHeight));
        name->setText(displayName(*shownContact_));
        content->addSubview(name);
        y += kRowHeight;
        for (std::size_t index = 0; index < shownContact_->emailAddresses.size(); ++index) {
            // The index stays valid because the rows are rebuilt whenever a card opens;
            // tapContactProperty checks it again all the same.
            rowButton(*content, y, shownContact_->emailAddresses[index].value, [weak, index] {
                if (auto picker = weak.lock()) picker->tapContactProperty(CNContactEmailAddressesKey, index);
            });
        }
        return;
    }
    for (const auto& contact : CNContactStore::allContacts()) {
        // Holds the identifier, not the contact, so that the tap looks the contact up as it is
        // then.
        auto button = rowButton(*content, y, displayName(contact), [weak, identifier = contact.identifier] {
            if (auto picker = weak.lock()) picker->tapContact(identifier);
        });
        button->setEnabled(holds(enabling_, contactObject(contact)));
    }
}

// Also false while the picker is being dismissed, so a second tap during the animation cannot
// report to the delegate twice.
bool CNContactPickerViewController::isOnScreen() {
    return presentingViewController() != nullptr && !isBeingDismissed();
}

void CNContactPickerViewController::finish(
    const std::function<void(CNContactPickerDelegate&, CNContactPickerViewController&)>& tell) {
    // Clears the open card first, so whatever the callback hands over must be a copy and not a
    // reference into shownContact_.
    shownContact_.reset();
    // The delegate may drop its last reference to the picker.
    auto self = sharedFromThis<CNContactPickerViewController>();
    dismissViewControllerAnimated(true, nullptr);
    // With the delegate gone the picker still closes, and nobody is told.
    if (auto delegate = delegate_.lock()) tell(*delegate, *self);
}

bool CNContactPickerViewController::tapContact(const std::string& identifier) {
    if (!isOnScreen() || shownContact_) return false;
    std::optional<CNContact> tapped;
    for (const auto& contact : CNContactStore::allContacts()) {
        if (contact.identifier == identifier) tapped = contact;
    }
    // The contact may have left the store since its row was drawn.
    if (!tapped) return false;
    Value object = contactObject(*tapped);
    // Repeated here because the driver call does not pass through the greyed-out button.
    if (!holds(enabling_, object)) return false;
    auto delegate = delegate_.lock();
    // Selecting needs a living delegate that handles contacts and a predicate that holds or is
    // unset. In the other cases the card opens, even with no delegate at all.
    if (delegate && delegate->handlesContactSelection() && holds(selectionOfContact_, object)) {
        CNContact contact = *tapped;
        finish([&contact](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
            d.contactPickerDidSelectContact(picker, contact);
        });
        return true;
    }
    shownContact_ = tapped;
    showContent();
    return true;
}

bool CNContactPickerViewController::tapContactProperty(const std::string& key, std::size_t index) {
    if (!isOnScreen() || !shownContact_ || key != CNContactEmailAddressesKey) return false;
    if (index >= shownContact_->emailAddresses.size()) return false;
    const CNLabeledValue<>& email = shownContact_->emailAddresses[index];
    // Copies the contact and the value, as finish clears the card that the email reference points
    // into.
    CNContactProperty property{*shownContact_, key, email.value, email.identifier};
    Value object(Value::Dictionary{{"key", Value(key)}, {"value", Value(email.value)}});
    auto delegate = delegate_.lock();
    // A refused value leaves the card open and the picker on screen.
    if (!delegate || !delegate->handlesContactPropertySelection() || !holds(selectionOfProperty_, object)) {
        return false;
    }
    finish([&property](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
        d.contactPickerDidSelectContactProperty(picker, property);
    });
    return true;
}

bool CNContactPickerViewController::tapBack() {
    if (!isOnScreen() || !shownContact_) return false;
    shownContact_.reset();
    showContent();
    return true;
}

// Works from the list and from an open card alike, and closes the whole picker in both cases.
bool CNContactPickerViewController::tapCancel() {
    if (!isOnScreen()) return false;
    finish([](CNContactPickerDelegate& d, CNContactPickerViewController& picker) {
        d.contactPickerDidCancel(picker);
    });
    return true;
}
