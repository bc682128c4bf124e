#pragma once

// A marker: the element reports changes of its content through its fieldChangedCallback.
class EditableOnChange {
public:
    virtual ~EditableOnChange() = default;
};
