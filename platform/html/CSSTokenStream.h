#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "platform/html/CSSToken.h"
#include "platform/html/CSSTokenizer.h"

// The tokens of a CSS text by index, read as they are first asked for. Only the tokens from the
// earliest one the reader may still go back to are kept, so a long sheet of short rules is read
// in the memory of one rule.
class CSSTokenStream {
public:
    // The text must outlive the stream.
    explicit CSSTokenStream(std::string_view text) : tokenizer_(text) {}

    // Whether the text has fewer tokens than `index + 1`.
    bool atEnd(std::size_t index);
    // The token at the index: before the end and not released.
    const CSSToken& operator[](std::size_t index);
    // The tokens before the index will not be asked for again.
    void release(std::size_t index);
    // Whether a comment ran to the end of the text without its "*/"; known once at the end.
    bool unterminatedComment() const { return tokenizer_.unterminatedComment(); }

private:
    CSSTokenizer tokenizer_;
    std::deque<CSSToken> kept_;
    std::size_t firstKept_ = 0;  // the index of kept_.front()
    bool ended_ = false;
};
