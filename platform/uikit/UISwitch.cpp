#include "platform/uikit/UISwitch.h"

bool UISwitch::userToggle() {
    if (!isEnabled() || !isUserInteractionEnabled() || isHidden()) return false;
    on_ = !on_;
    sendActionsForControlEvents(UIControlEventValueChanged);
    return true;
}
