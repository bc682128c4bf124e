#pragma once

#include <memory>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/contactsui/CNContactPickerDelegate.h"

// davoCall("davoChooseContact", callback): shows the contact picker for an e-mail address and
// answers true; the chosen address reaches the callback of the latest call, never on cancel.
// The picker's white navigation bars last until it closes. Main thread only.
class davoChooseContact : public DAVOCommandHandler,
                          public CNContactPickerDelegate,
                          public std::enable_shared_from_this<davoChooseContact> {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    bool handlesContactSelection() const override { return true; }
    void contactPickerDidSelectContact(CNContactPickerViewController& picker,
                                       const CNContact& contact) override;
    bool handlesContactPropertySelection() const override { return true; }
    void contactPickerDidSelectContactProperty(CNContactPickerViewController& picker,
                                               const CNContactProperty& contactProperty) override;
    void contactPickerDidCancel(CNContactPickerViewController& picker) override;

    void sendAddressToCallback(const std::string& address);
    static void restoreNavigationBarAppearance();

    const ScriptValue& callbackFunction() const { return callbackFunction_; }

private:
    ScriptValue callbackFunction_;
};
