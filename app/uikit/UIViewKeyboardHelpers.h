#pragma once

#include <memory>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIEdgeInsets.h"

struct NSNotification;
class UIView;

// Small view extensions for pages that make room for the keyboard, style code boxes or move a
// layer's anchor. Main thread only.
class UIViewKeyboardHelpers {
public:
    // Bottom inset = the keyboard's height in the view plus extraBottom; zero when the keyboard
    // hides, on a tablet, or (logged) when the notification carries no keyboard frame.
    static UIEdgeInsets keyboardInsets(const std::shared_ptr<UIView>& view,
                                       const NSNotification& notification, double extraBottom);
    static void applyCodeBoxStyle(const std::shared_ptr<UIView>& view);
    // Moves the anchor while the view keeps its place on screen.
    static void setAnchorPoint(const std::shared_ptr<UIView>& view, CGPoint anchorPoint);
};
