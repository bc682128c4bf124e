#pragma once

#include <cstdint>
#include <memory>

class UIScrollView;

// Elements that take the keyboard: which scroll view makes room for it, and how much room to
// keep below the element.
class KeyboardUtils {
public:
    virtual ~KeyboardUtils() = default;
    virtual void setElementToResizeOnKeyboardOpen(std::shared_ptr<UIScrollView> scrollView) = 0;
    virtual std::shared_ptr<UIScrollView> elementToResizeOnKeyboardOpen() const = 0;
    virtual void setMarginFromKeyboard(std::int64_t margin) = 0;
    virtual std::int64_t marginFromKeyboard() const = 0;
};
