#pragma once

// Text elements whose keyboard capitalises: 0 none, 1 words, 2 sentences.
class EditableCapitalization {
public:
    virtual ~EditableCapitalization() = default;
    virtual void setTextCapitalization(int capitalization) = 0;
};
