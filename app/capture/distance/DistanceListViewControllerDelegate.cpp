/*
 * Registers the distance page's class, which adds nothing of its own.
 */
#include "app/capture/distance/DistanceListViewControllerDelegate.h"

#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(DistanceListViewControllerDelegate);
