#pragma once

#include <cstddef>

// A place in the text of an input: a UTF-16 offset.
struct UITextPosition {
    std::size_t offset = 0;
    bool operator==(const UITextPosition&) const = default;
};
