/*
 * Decides whether an enabled control withholds its touch from a single-tap recogniser attached to
 * a different view.
 */
#include "platform/uikit/UIControl.h"

#include "platform/uikit/UITapGestureRecognizer.h"

bool UIControl::keepsSingleTapFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const {
    auto tap = dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
    return isEnabled() && tap && tap->numberOfTapsRequired() == 1 && recognizer.view().get() != this;
}
