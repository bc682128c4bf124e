/*
 * Passes the launch-time setup call straight on to the hybrid layer's manager.
 */
#include "app/shell/BackgroundTaskManager.h"

#include "app/hybrid/RNBackgroundTaskManager.h"

void BackgroundTaskManager::setup() {
    RNBackgroundTaskManager::setup();
}
