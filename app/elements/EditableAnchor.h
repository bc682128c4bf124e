#pragma once

// Elements that pin their content to one edge.
class EditableAnchor {
public:
    virtual ~EditableAnchor() = default;
    virtual void setAnchor(int anchor) = 0;
};
