#pragma once

#include "platform/uikit/UIButton.h"

enum class PKAddPassButtonStyle : long {
    Black = 0,
    BlackOutline = 1,
};

// The system's add-to-wallet button; its style is fixed when it is made.
class PKAddPassButton : public UIButton {
public:
    explicit PKAddPassButton(PKAddPassButtonStyle style) : style_(style) {}
    PKAddPassButtonStyle addPassButtonStyle() const { return style_; }

private:
    PKAddPassButtonStyle style_;
};
