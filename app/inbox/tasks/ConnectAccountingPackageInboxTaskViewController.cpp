/*
 * Picks the slider icon for an accounting package option from a fixed table built on the first
 * call and kept for later ones; "qbo" and "qbd" both give "inbox_quickbooks".
 */
#include "app/inbox/tasks/ConnectAccountingPackageInboxTaskViewController.h"

#include "app/inbox/tasks/OptionIconTable.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ConnectAccountingPackageInboxTaskViewController);

std::string ConnectAccountingPackageInboxTaskViewController::getImagePathFromKey(const std::string& key) {
    static const OptionIconTable icons({
        {"qbo", "inbox_quickbooks"},
        {"qbd", "inbox_quickbooks"},
        {"xero", "inbox_xero"},
        {"netsuite", "inbox_netsuite"},
        {"intacct", "inbox_intacct"},
        {"other", "inbox_accounting_book"},
    });
    return icons.iconName(key);
}
