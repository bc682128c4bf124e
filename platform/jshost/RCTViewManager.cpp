/*
 * Makes a new plain UIView on each call, for managers that do not override view().
 */
#include "platform/jshost/RCTViewManager.h"

#include "platform/uikit/UIView.h"

std::shared_ptr<UIView> RCTViewManager::view() {
    return std::make_shared<UIView>();
}
