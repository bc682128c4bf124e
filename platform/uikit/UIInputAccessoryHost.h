#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIResponder;
class UIView;
class UIWindow;

// The system's host of input accessory views: while a responder that has one is first responder,
// its accessory (a text input's keyboard toolbar, with its Done or Save) is docked across the
// bottom of the screen, on top of the keyboard while that shows, in a window of its own in front
// of the app's windows, where a finger and the dumps reach it. Main thread only.
class UIInputAccessoryHost {
public:
    // A window's first responder changed from `previous` to `next` (either may be none): the
    // accessory of `next` is docked, or the one shown goes when its responder resigned.
    static void firstResponderChanged(const UIResponder* previous, const std::shared_ptr<UIResponder>& next);
    // The keyboard's frame on screen, an empty one while it is hidden: the accessory sits on it.
    static void keyboardFrameChanged(const CGRect& frame);
    // The keyboard's frame on screen as last told, an empty one while it is hidden.
    static CGRect keyboardFrame();
    // The window the docked accessory is in; none while nothing is docked.
    static std::shared_ptr<UIWindow> window();
    // Nothing docked and no keyboard (tests, with a fresh application).
    static void reset();
};
