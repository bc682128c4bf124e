#pragma once

#include <string>
#include <vector>

#include "platform/engines/text/TextFont.h"
#include "platform/engines/text/TextLayout.h"

// What a text layout backend answers: the line fragments of a text in a box `width` wide
// (not finite or not positive: no wrapping), at most maxLines of them when maxLines > 0.
class TextLayoutBackend {
public:
    virtual ~TextLayoutBackend() = default;
    virtual std::vector<TextLineFragment> layout(const std::string& text, const TextFont& font, double width,
                                                 int maxLines) const = 0;
};
