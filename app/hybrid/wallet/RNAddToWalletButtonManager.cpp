/*
 * Declares the button component's two script properties and makes its view. Each property pairs a
 * setter, which passes the value on to the button view, with a default.
 */
#include "app/hybrid/wallet/RNAddToWalletButtonManager.h"

#include "app/hybrid/wallet/RNAddToWalletButtonView.h"
#include "platform/jshost/RCTViewManagerRegistry.h"

namespace react_native_wallet {

std::vector<RCTViewManagerProperty> RNAddToWalletButtonManager::propConfig() {
    using Type = RCTViewManagerProperty::Type;
    return {{"buttonStyle", Type::String,
             [](UIView& view, const Value& value) {
                 // The pointer cast gives null for a view of another class, which is then left
                 // alone.
                 if (auto* button = dynamic_cast<RNAddToWalletButtonView*>(&view))
                     button->setButtonStyle(value.asString());
             },
             Value("")},
            {"borderRadius", Type::Number,
             [](UIView& view, const Value& value) {
                 if (auto* button = dynamic_cast<RNAddToWalletButtonView*>(&view))
                     button->setBorderRadius(value.asDouble());
             },
             Value(4)}};
}

std::shared_ptr<UIView> RNAddToWalletButtonManager::view() {
    // Starts with an empty frame; a layout that still finds no size uses the view's fallback size.
    return RNAddToWalletButtonView::initWithFrame(CGRect());
}

TALLYVANE_REGISTER_VIEW_MANAGER(RNAddToWalletButtonManager, "");

}  // namespace react_native_wallet
