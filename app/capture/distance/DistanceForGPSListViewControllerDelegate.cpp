/*
 * Registers the GPS distance page's class; its behaviour is all inherited.
 */
#include "app/capture/distance/DistanceForGPSListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(DistanceForGPSListViewControllerDelegate);
