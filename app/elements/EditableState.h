#pragma once

#include <memory>

class UIColor;

// Elements that can be turned off; a colour for the off state is optional
// (DAVOElementOperation::SetDisabledBackgroundColor; the base element answers it).
class EditableState {
public:
    virtual ~EditableState() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setDisabledBackgroundColor(std::shared_ptr<UIColor> color) {}
};
