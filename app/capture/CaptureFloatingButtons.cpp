/*
 * Finds the floating buttons by casting the main tab bar controller, null unless it implements
 * them.
 */
#include "app/capture/CaptureFloatingButtons.h"

#include "app/pagecore/MainTabBar.h"
#include "app/pagecore/ViewManager.h"

std::shared_ptr<CaptureFloatingButtons> CaptureFloatingButtons::ofMainTabBar() {
    return std::dynamic_pointer_cast<CaptureFloatingButtons>(ViewManager::getTabBarController());
}
