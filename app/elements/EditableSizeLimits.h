#pragma once

// Elements that size themselves to their text between limits.
class EditableSizeLimits {
public:
    virtual ~EditableSizeLimits() = default;
    virtual void setMinWidth(double width) = 0;
    virtual void setMaxWidth(double width) = 0;
    virtual void resizeAccordingToText() = 0;
};
