#include "app/runtime/DAVOUtils.h"

#include "platform/uikit/UIDevice.h"

bool DAVOUtils::isIpad() { return UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad; }
