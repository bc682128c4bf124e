#pragma once

#include "app/capture/distance/DistanceListViewControllerDelegate.h"

// The expense page of a distance expense recorded by GPS; it shows every row as the distance
// page does.
class DistanceForGPSListViewControllerDelegate : public DistanceListViewControllerDelegate {};
