#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/engines/text/TextFont.h"

// A text with what its layout reads of each stretch of it: runs in text order over ranges in
// UTF-16 units. A character that no run covers is laid out as a run of defaults would be.
struct AttributedTextRuns {
    struct Run {
        std::size_t location = 0;
        std::size_t length = 0;
        // Null: the layout's fallback font.
        std::shared_ptr<const TextFont> font;
        // Points the character's baseline is raised by.
        double baselineOffset = 0;
        // An inline image of this size in place of the character.
        std::optional<CGSize> attachmentSize;
        // The paragraph's indents of its first and its other lines, and the bounds of every
        // line's height (zero leaves that side open), for a line that starts in this run.
        double firstLineHeadIndent = 0;
        double headIndent = 0;
        double minimumLineHeight = 0;
        double maximumLineHeight = 0;
    };

    // UTF-8.
    std::string text;
    std::vector<Run> runs;
};
