/*
 * An image view that gives its layer the brand background in both constructors, so it looks the
 * same whether created by default or from a frame.
 */
#include "app/account/signin/AuthenticationGradientImageView.h"

#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"

TALLYVANE_REGISTER_CLASS(AuthenticationGradientImageView);

AuthenticationGradientImageView::AuthenticationGradientImageView() {
    layer()->setBackgroundColor(UIColorTallyvane::brandDarkGreen());
}

AuthenticationGradientImageView::AuthenticationGradientImageView(const CGRect& frame) : UIImageView(frame) {
    layer()->setBackgroundColor(UIColorTallyvane::brandDarkGreen());
}
