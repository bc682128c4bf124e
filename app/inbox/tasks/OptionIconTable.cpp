/*
 * Walks the pairs from the front, so when a value is listed twice the first icon wins.
 */
#include "app/inbox/tasks/OptionIconTable.h"

#include "app/runtime/DAVOLogManager.h"

std::string OptionIconTable::iconName(const std::string& optionValue) const {
    for (const auto& [value, icon] : entries_) {
        if (value == optionValue) return icon;
    }
    DAVOLogManager::logAlert("Unable to find icon resource for option value '" + optionValue + "'");
    return {};
}
