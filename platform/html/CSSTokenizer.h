#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/html/CSSToken.h"

// The tokenizer of CSS Syntax Level 3 over UTF-8 text (the caller checks the encoding).
// Linear in the text and without recursion, so any text at all is safe to give it.
class CSSTokenizer {
public:
    // The text must outlive the tokenizer.
    explicit CSSTokenizer(std::string_view text);

    // The token after the last one given, comments dropped; nothing at the end of the text.
    std::optional<CSSToken> nextToken();
    // Whether a comment ran to the end of the text without its "*/".
    bool unterminatedComment() const;

private:
    int at(std::size_t offset) const;
    bool startsIdentifier(std::size_t offset) const;
    bool startsNumber(std::size_t offset) const;
    bool validEscape(std::size_t offset) const;
    void skipComments();
    void consumeEscape(std::string& out);
    std::string consumeIdentifier();
    CSSToken::Type consumeIdentLike(CSSToken& token);
    CSSToken::Type consumeNumeric(CSSToken& token);
    CSSToken::Type consumeString(int quote);
    CSSToken::Type consumeURL();
    void consumeBadURLRemnants();

    std::string_view text_;
    std::size_t position_ = 0;
    bool unterminatedComment_ = false;
};
