/*
 * Describes a popover's anchor and permitted arrows as plain state; setting a value only stores
 * it. The anchor view and the delegate are held weakly, so this object keeps neither alive and
 * their getters can answer null.
 */
#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"

class UIPopoverPresentationControllerDelegate;
class UIView;

// One bit per direction, to be combined with |: up and left make 1 | 4 = 5, and Any, 15, is all
// four.
enum UIPopoverArrowDirection : unsigned {
    UIPopoverArrowDirectionUp = 1 << 0,
    UIPopoverArrowDirectionDown = 1 << 1,
    UIPopoverArrowDirectionLeft = 1 << 2,
    UIPopoverArrowDirectionRight = 1 << 3,
    UIPopoverArrowDirectionAny = 0xF,
};

// Where a controller presented as a popover points: its anchor view and rectangle, and the
// arrow directions allowed (none: no arrow). The delegate is weak.
class UIPopoverPresentationController {
public:
    // Null when no view was set or the view has since been destroyed.
    std::shared_ptr<UIView> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::shared_ptr<UIView>& view) { sourceView_ = view; }
    CGRect sourceRect() const { return sourceRect_; }
    void setSourceRect(const CGRect& rect) { sourceRect_ = rect; }
    // A plain unsigned, since a combination such as 5 is no enumerator of its own.
    unsigned permittedArrowDirections() const { return permittedArrowDirections_; }
    void setPermittedArrowDirections(unsigned directions) { permittedArrowDirections_ = directions; }
    std::shared_ptr<UIPopoverPresentationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIPopoverPresentationControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

private:
    std::weak_ptr<UIView> sourceView_;
    CGRect sourceRect_;
    // Every direction is allowed until the owner narrows it.
    unsigned permittedArrowDirections_ = UIPopoverArrowDirectionAny;
    std::weak_ptr<UIPopoverPresentationControllerDelegate> delegate_;
};
