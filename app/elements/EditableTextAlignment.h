#pragma once

// Elements that align their text by the script alignment codes (DAVOTextAlignment).
class EditableTextAlignment {
public:
    virtual ~EditableTextAlignment() = default;
    virtual void setTextAlignment(int alignment) = 0;
};
