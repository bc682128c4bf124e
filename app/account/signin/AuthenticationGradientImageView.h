#pragma once

#include "platform/uikit/UIImageView.h"

// The image view of the sign-in layouts whose layer background is the dark brand colour. Made
// from a frame, or by name from a layout (the default initialiser); nothing else.
class AuthenticationGradientImageView : public UIImageView {
public:
    AuthenticationGradientImageView();
    explicit AuthenticationGradientImageView(const CGRect& frame);
};
