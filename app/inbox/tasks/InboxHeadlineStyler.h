#pragma once

#include <cstddef>
#include <string>
#include <vector>

class UILabel;

// Restyles a card message that opens with a headline: the label's plain text, stripped of its
// attributes, gets the headline's first occurrence in bold 22 and line breaks at fixed indexes
// (UTF-16 units, each counted after the breaks before it). A text without the headline, or too
// short for a break, keeps what it shows. Main thread only.
struct InboxHeadlineStyler {
    struct LineBreak {
        std::size_t index;
        std::string text;
    };

    InboxHeadlineStyler() = delete;

    // Whether the label was restyled.
    static bool restyle(UILabel& label, const std::string& headline, const std::vector<LineBreak>& breaks);
};
