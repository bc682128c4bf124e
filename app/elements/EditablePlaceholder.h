#pragma once

#include <memory>
#include <string>

class UIColor;

// Text elements that show a hint while they are empty.
class EditablePlaceholder {
public:
    virtual ~EditablePlaceholder() = default;
    virtual void setPlaceholderText(const std::string& text) = 0;
    virtual void setPlaceholderColor(std::shared_ptr<UIColor> color) = 0;
};
