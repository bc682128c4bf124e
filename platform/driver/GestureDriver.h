#pragma once

#include <memory>
#include <string>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/driver/GestureOutcome.h"

class UITouch;
class UIView;
class UIWindow;

// The finger's gestures, as touches sent to the window the way a device sends them: taps,
// presses and held fingers on views and points, and the gestures aimed at a view by identifier
// or label (tap, swipe-delete, toggle, pick, scroll, a tap outside a dialog), each refused with
// the reason when a finger cannot reach the view. Main thread only.
class GestureDriver {
public:
    // Taps the view found by identifier or label at the centre of its part in sight, when a
    // finger reaches it there; else such a bar button (a navigation bar's back button by its
    // title), else the refusal of the view out of reach.
    static GestureOutcome tapNamed(const std::string& identifierOrLabel);
    // The finger's other gestures on a view found by identifier or label, each refused like a
    // tap when a finger cannot reach the view (the control, the row or the scroll view).
    // The row named (a cell, or a view inside one) is swiped open and its delete button tapped:
    // the table's data source commits the delete. Not taken by a row that cannot be deleted.
    static GestureOutcome swipeDelete(const std::string& rowIdentifierOrLabel);
    // Flips the switch named, or the one inside the view or row named, sending value-changed.
    static GestureOutcome toggle(const std::string& identifierOrLabel);
    // Spins the picker named (or the one inside the view or row named) to a row, given by its
    // title (what its row view reads out) or its index, telling the delegate; a date picker
    // takes a date, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm" on the device's clock, and sends
    // value-changed.
    // A string sheet (a picker that shows no views of its own) is named by its title: its
    // wheel turns to the row (its string or index) and Done is tapped.
    static GestureOutcome pick(const std::string& identifierOrLabel, const std::string& row);
    // Drags the scroll view named (or the one the view named is in) so that its content offset
    // moves down by `dy` points (up when negative), within the content and its insets as the
    // platform bounces it back: the delegate hears will-begin-dragging, did-scroll and
    // did-end-dragging.
    static GestureOutcome scroll(const std::string& identifierOrLabel, double dy);
    // The user taps the button of that title on the front-most presented alert (either kind) or
    // date-selection sheet, Done in the in-app browser, or an activity (or Cancel) in the share
    // sheet; the controller dismisses itself and runs the handler. False when nothing takes the
    // title.
    static bool tapAction(const std::string& title);
    // A touch down and up at the view's centre, which may land on a view in front of it.
    static bool tapView(const std::shared_ptr<UIView>& view, unsigned tapCount = 1);
    // In the window's coordinates; the front-most shown window when none is given.
    static bool tapAtPoint(CGPoint point, std::shared_ptr<UIWindow> window = nullptr, unsigned tapCount = 1);
    // A touch down now that lifts after `duration` on the run loop's clock.
    static bool pressView(const std::shared_ptr<UIView>& view, double duration);
    // A finger put down at the view's centre and held; nothing when the view is not shown.
    static std::shared_ptr<UITouch> touchDown(const std::shared_ptr<UIView>& view);
    // That finger lifts where it is, or after moving to a point in its window's coordinates.
    static void liftTouch(const std::shared_ptr<UITouch>& touch);
    static void liftTouch(const std::shared_ptr<UITouch>& touch, CGPoint locationInWindow);
    // The system takes the finger away (a call comes in, for example).
    static void cancelTouch(const std::shared_ptr<UITouch>& touch);
    // The user taps outside the front-most popover: it is dismissed with animation and, when
    // that has ended, its delegate hears of it. False when no popover is shown.
    static bool tapOutsidePopover();
    // The user taps outside the front-most dialog or menu (a page laid over others that a tap
    // outside its content closes, an OutsideTapTarget) on the page's view beside its content,
    // as a finger does; else outside the front-most popover. Refused when neither is shown, or
    // when nothing of the page's view beside its content can be touched.
    static GestureOutcome tapOutside();
};
