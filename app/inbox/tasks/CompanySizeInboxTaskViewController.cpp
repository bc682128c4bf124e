/*
 * Picks the slider icon for a company size option from a fixed table that is built on the first
 * call and shared by all later ones.
 */
#include "app/inbox/tasks/CompanySizeInboxTaskViewController.h"

#include "app/inbox/tasks/OptionIconTable.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(CompanySizeInboxTaskViewController);

std::string CompanySizeInboxTaskViewController::getImagePathFromKey(const std::string& key) {
    static const OptionIconTable icons({
        {"1-5", "inbox_tent"},
        {"6-50", "inbox_house"},
        {"51-200", "inbox_building"},
        {"201+", "inbox_skyscraper"},
    });
    return icons.iconName(key);
}
