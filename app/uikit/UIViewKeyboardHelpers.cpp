/*
 * Turns keyboard notifications into scroll insets and styles code boxes; the anchor change is
 * passed on to UIUtils.
 */
#include "app/uikit/UIViewKeyboardHelpers.h"

#include <string>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/foundation/NSNotification.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIView.h"

UIEdgeInsets UIViewKeyboardHelpers::keyboardInsets(const std::shared_ptr<UIView>& view,
                                                   const NSNotification& notification, double extraBottom) {
    // This test comes before the frame is looked up, so hiding gives zero insets, without
    // extraBottom, and logs nothing even if no frame is present.
    if (notification.name == UIKeyboardWillHideNotification) return {};
    if (DAVOUtils::isIpad()) return {};
    const Value* frameValue = notification.userInfo.isDictionary()
                                  ? notification.userInfo.find(UIKeyboardFrameEndUserInfoKey)
                                  : nullptr;
    auto frame = NSValueGeometry::CGRectValue(frameValue);
    if (!frame) {
        DAVOLogManager::logAlert("Didn't find information in notification passed");
        return {};
    }
    // The notification's frame is not in the view's own coordinates, so it is converted first;
    // without a view its height is used as it stands.
    CGRect converted = view ? view->convertRectFromView(*frame, nullptr) : *frame;
    // The order is top, left, bottom, right: a keyboard 300 high with extraBottom 10 gives a
    // bottom inset of 310.
    return {0, 0, converted.size.height + extraBottom, 0};
}

void UIViewKeyboardHelpers::applyCodeBoxStyle(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    view->setBackgroundColor(UIColorTallyvane::background());
    view->layer()->setBorderColor(UIColorTallyvane::border());
    view->layer()->setBorderWidth(2);
    view->layer()->setCornerRadius(5);
}

void UIViewKeyboardHelpers::setAnchorPoint(const std::shared_ptr<UIView>& view, CGPoint anchorPoint) {
    UIUtils::setAnchorPoint(anchorPoint, view);
}
