#pragma once

#include <functional>
#include <memory>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIViewController.h"

class UIWindow;

// Carries out modal presentations and dismissals for UIViewController, which has already
// checked that they may start: the appearance calls, the container view in the window, the
// animator (the transitioning delegate's when animated, else the platform's) and the ending.
class UIPresentationTransition {
public:
    using Completion = std::function<void()>;

    static void present(const std::shared_ptr<UIViewController>& presenter,
                        const std::shared_ptr<UIViewController>& presented, bool animated,
                        Completion completion);
    static void dismiss(const std::shared_ptr<UIViewController>& presenter,
                        const std::shared_ptr<UIViewController>& presented, bool animated,
                        Completion completion);

    // Automatic (and popovers, which need a regular width) shown as the sheet they become.
    static UIModalPresentationStyle effectiveStyle(UIModalPresentationStyle style);
    // The presented view's frame for a style, in a window.
    static CGRect frameForStyle(UIModalPresentationStyle style, const UIWindow& window);

private:
    static void takeFocus(UIWindow& window, UIViewController& presented);
    static void giveFocusBack(UIViewController& presented);
    static void cover(UIViewController& presenter);
    static void uncover(UIViewController& presenter);
};
