#pragma once

// Elements with inner margins; note the argument order, clockwise from the top.
class EditablePadding {
public:
    virtual ~EditablePadding() = default;
    virtual void setPaddingTop(float top, float right, float bottom, float left) = 0;
};
