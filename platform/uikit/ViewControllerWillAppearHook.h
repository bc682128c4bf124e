#pragma once

#include "platform/foundation/SharedImplementation.h"

class UIViewController;

// Runs right after every controller's viewWillAppear. The app sets it when it loads to adjust
// controllers it does not own (system ones, found by class name); a program that adjusts none
// (the share extension, the platform's tests) goes without it, which is no fault.
class ViewControllerWillAppearHook : public SharedImplementation<ViewControllerWillAppearHook> {
public:
    virtual ~ViewControllerWillAppearHook() = default;
    virtual void controllerWillAppear(UIViewController& controller, bool animated) = 0;
};
