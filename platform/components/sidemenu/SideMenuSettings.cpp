/*
 * Builds the one settings object on first use; resetting overwrites it in place, so held
 * references stay valid.
 */
#include "platform/components/sidemenu/SideMenuSettings.h"

SideMenuSettings& SideMenuSettings::shared() {
    static SideMenuSettings settings;
    return settings;
}

void SideMenuSettings::reset() {
    shared() = SideMenuSettings();
}
