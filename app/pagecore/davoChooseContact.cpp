/*
 * Lets the user pick one e-mail address and hands it to a script callback. The handler stores the
 * callback, whitens the shared navigation bar appearance and presents the system picker, which
 * reports back later through the delegate methods. Both selection methods end in the same sending
 * step. A selection, a cancel and a picker that never appeared each put the bar colours back.
 */
#include "app/pagecore/davoChooseContact.h"

#include "app/pagecore/ViewManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/contactsui/CNContactPickerViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UINavigationBar.h"

TALLYVANE_REGISTER_CLASS(davoChooseContact);

ScriptValue davoChooseContact::handleWithArguments(const ScriptArguments& arguments) {
    if (arguments.size() != 2) return VAVIVE::jsFalse();
    callbackFunction_ = arguments[1];

    auto picker = std::make_shared<CNContactPickerViewController>();
    // A contact without an address cannot be chosen, one with a single address is returned at
    // once, and one with three opens its card, where tapping an e-mail address returns that
    // property.
    picker->setPredicateForEnablingContact(NSPredicate::predicateWithFormat("emailAddresses.@count > 0"));
    picker->setPredicateForSelectionOfContact(NSPredicate::predicateWithFormat("emailAddresses.@count == 1"));
    picker->setPredicateForSelectionOfProperty(NSPredicate::predicateWithFormat("key == 'emailAddresses'"));
    picker->setDelegate(shared_from_this());

    // Appearance values reach only bars that enter a window afterwards, so they are set before the
    // picker is presented.
    auto& appearance = UINavigationBar::appearance();
    appearance.barTintColor = UIColor::whiteColor();
    appearance.translucent = false;

    if (auto presenter = ViewManager::getActiveViewController())
        presenter->presentViewController(picker, true, nullptr);
    // A picker that never shows never closes, so nothing else would undo the white bars.
    if (!picker->presentingViewController()) restoreNavigationBarAppearance();
    return VAVIVE::jsTrue();
}

void davoChooseContact::contactPickerDidSelectContact(CNContactPickerViewController&,
                                                      const CNContact& contact) {
    sendAddressToCallback(contact.emailAddresses.empty() ? "" : contact.emailAddresses.front().value);
}

void davoChooseContact::contactPickerDidSelectContactProperty(CNContactPickerViewController&,
                                                              const CNContactProperty& contactProperty) {
    sendAddressToCallback(contactProperty.value);
}

void davoChooseContact::contactPickerDidCancel(CNContactPickerViewController&) {
    restoreNavigationBarAppearance();
}

void davoChooseContact::sendAddressToCallback(const std::string& address) {
    VAVIVE::callFunction(callbackFunction_, {Value(address)});
    restoreNavigationBarAppearance();
}

// Sets fixed values instead of ones remembered from before the picker, so running it twice gives
// the same result.
void davoChooseContact::restoreNavigationBarAppearance() {
    auto& appearance = UINavigationBar::appearance();
    appearance.barTintColor = UIColorTallyvane::brandDarkGreen();
    appearance.translucent = false;
}
