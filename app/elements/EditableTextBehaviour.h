#pragma once

// Elements whose text can be cut, wrapped and limited in lines; the combined behaviour is
// optional (DAVOElementOperation::SetTextBehaviour).
class EditableTextBehaviour {
public:
    virtual ~EditableTextBehaviour() = default;
    // 1 clip, 2 ellipsis, 3 wrap.
    virtual void setTextOverflow(int overflow) = 0;
    virtual void setTextMaxLines(int lines) = 0;
    virtual void setTextBehaviour(int behaviour) {}
};
