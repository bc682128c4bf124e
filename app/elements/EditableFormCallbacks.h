#pragma once

#include "app/runtime/ScriptValue.h"

// Form elements that report the keyboard's Done key to a script function.
class EditableFormCallbacks {
public:
    virtual ~EditableFormCallbacks() = default;
    virtual void setOnDonePressCallback(const ScriptValue& callback) = 0;
};
