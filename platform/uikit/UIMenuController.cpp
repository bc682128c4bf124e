#include "platform/uikit/UIMenuController.h"

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIView.h"

UIMenuController& UIMenuController::sharedMenuController() {
    static UIMenuController controller;
    return controller;
}

void UIMenuController::setTargetRect(const CGRect& rect, const std::shared_ptr<UIView>& view) {
    targetRect_ = rect;
    targetView_ = view;
}

void UIMenuController::setMenuVisible(bool visible, bool) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (visible) ++showCount_;
    visible_ = visible;
}

void UIMenuController::reset() {
    *this = UIMenuController();
}
