#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"

class UIViewController;
class UIWindow;

// Where the platform shows an alert, of the system's kind or the alert package's: its view, at
// the size it laid itself out at, centred in the window, or in the part of the window above the
// keyboard while that shows (never higher than the window's safe area), and moved along with the
// keyboard when it comes or goes while the alert shows. Main thread only.
class UIAlertPresentation {
public:
    // The frame of an alert of that size in the window, with the keyboard's frame on screen
    // (empty while it is hidden).
    static CGRect frameInWindow(CGSize size, const UIWindow& window, const CGRect& keyboard);
    // The tallest an alert may be on the main screen: the height of its safe area, or of the part
    // of it above the keyboard while that shows, so that the whole alert is in sight.
    static double tallestAlert();
    // Where an alert controller's view goes when it is presented in the window: in the alert
    // style, its frame there with the keyboard as it is now; as an action sheet, the frame of its
    // presentation style.
    static CGRect frameOfPresentedView(UIViewController& controller, bool alertStyle, const UIWindow& window);
    // For the alert's life, once its view has loaded: the view keeps its place in the middle when
    // the window turns, and whenever the keyboard's frame changes while the view is in a window
    // it moves to its frame there, alongside the keyboard.
    static void keepCentred(const std::shared_ptr<UIViewController>& alert);
    // Once the alert has appeared: the container it is presented in, which takes every touch
    // beside it, is named after it ("alert.backdrop", "actionSheet.backdrop"), so that what the
    // alert keeps from the page under it says it is the alert in the way.
    static void nameBackdrop(UIViewController& alert, bool alertStyle);
    // Why a tap beside an alert is refused: only its buttons close it, as the refusal says,
    // naming the alert (`the alert "Delete?"`) and its buttons' titles.
    static std::string tapBesideRefusal(const std::string& alert, const std::vector<std::string>& buttons);
};
