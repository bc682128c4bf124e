#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "app/hybrid/markdown/MarkdownRange.h"

// Runs a registered parser worklet on a text, synchronously on the calling thread, and keeps
// the last result: formatting asks again for the same text far more often than the text
// changes. One per RCTMarkdownUtils.
class MarkdownParser {
public:
    // Never null; empty on every failure.
    MarkdownRanges parse(const std::string& text, int parserId);

private:
    std::mutex mutex_;
    std::optional<std::string> prevText_;
    std::optional<int> prevParserId_;
    MarkdownRanges prevMarkdownRanges_;
};
