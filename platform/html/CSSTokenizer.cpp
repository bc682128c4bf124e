/*
 * Turns CSS text into tokens one at a time, moving position_ forward over the bytes and never
 * back. nextToken skips comments, looks at up to four bytes to choose a kind, then hands over to a
 * consume method that leaves position_ just past the token. Names and units are stored with their
 * escapes decoded, whereas strings, URLs and digits are only measured, their text being reachable
 * through the token's begin and end. Malformed input yields a BadString, a BadURL or a delimiter,
 * and reading goes on from there.
 */
#include "platform/html/CSSTokenizer.h"

#include <optional>

namespace {
// Lies outside the range of a byte, so every character test below answers false for it.
constexpr int kEnd = -1;
constexpr char32_t kReplacement = 0xFFFD;

bool isNewline(int c) {
    return c == '\n' || c == '\r' || c == '\f';
}
bool isWhitespace(int c) {
    return c == ' ' || c == '\t' || isNewline(c);
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isLetter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Every byte of a multi-byte UTF-8 sequence counts as an identifier character, as every
// non-ASCII code point does.
bool isIdentifierStart(int c) {
    return isLetter(c) || c == '_' || c >= 0x80;
}
bool isIdentifierCharacter(int c) {
    return isIdentifierStart(c) || isDigit(c) || c == '-';
}
bool isNonPrintable(int c) {
    return (c >= 0 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Expects a code point already checked by consumeEscape, which replaces surrogates and values past
// 0x10FFFF. For example 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The tokens of one character that are never part of a longer one.
std::optional<CSSToken::Type> punctuationType(int c) {
    using Type = CSSToken::Type;
    switch (c) {
        case '(':
            return Type::LeftParen;
        case ')':
            return Type::RightParen;
        case '[':
            return Type::LeftBracket;
        case ']':
            return Type::RightBracket;
        case '{':
            return Type::LeftBrace;
        case '}':
            return Type::RightBrace;
        case ',':
            return Type::Comma;
        case ':':
            return Type::Colon;
        case ';':
            return Type::Semicolon;
        default:
            return std::nullopt;
    }
}

// The second argument must already be lower case, as only the first is folded.
bool equalsIgnoringASCIICase(const std::string& text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}
}  // namespace

CSSTokenizer::CSSTokenizer(std::string_view text) : text_(text) {}

bool CSSTokenizer::unterminatedComment() const {
    return unterminatedComment_;
}

int CSSTokenizer::at(std::size_t offset) const {
    std::size_t index = position_ + offset;
    // The cast keeps bytes from 0x80 up positive. With a signed char, 0xFF would otherwise read as
    // kEnd and end the text early.
    return index < text_.size() ? static_cast<unsigned char>(text_[index]) : kEnd;
}

bool CSSTokenizer::validEscape(std::size_t offset) const {
    // A backslash at the very end of the text also counts, since kEnd is no newline; consumeEscape
    // then supplies the replacement character.
    return at(offset) == '\\' && !isNewline(at(offset + 1));
}

bool CSSTokenizer::startsIdentifier(std::size_t offset) const {
    int first = at(offset);
    if (first == '-') {
        int second = at(offset + 1);
        // A lone hyphen is not enough: "-a" and "--x" start a name, "-5" and "- " do not.
        return isIdentifierStart(second) || second == '-' || validEscape(offset + 1);
    }
    if (first == '\\') return validEscape(offset);
    return isIdentifierStart(first);
}

// Only looks ahead: a sign or dot counts when digits follow, as in "+.5", so "+a" and ".a" leave
// the sign or dot to become a delimiter.
bool CSSTokenizer::startsNumber(std::size_t offset) const {
    int first = at(offset);
    if (first == '+' || first == '-') {
        int second = at(offset + 1);
        return isDigit(second) || (second == '.' && isDigit(at(offset + 2)));
    }
    if (first == '.') return isDigit(at(offset + 1));
    return isDigit(first);
}

void CSSTokenizer::skipComments() {
    while (at(0) == '/' && at(1) == '*') {
        std::size_t close = text_.find("*/", position_ + 2);
        if (close == std::string_view::npos) {
            position_ = text_.size();
            unterminatedComment_ = true;
            return;
        }
        position_ = close + 2;
    }
}

// After the backslash.
void CSSTokenizer::consumeEscape(std::string& out) {
    int c = at(0);
    if (c == kEnd) {
        appendUTF8(out, kReplacement);
        return;
    }
    if (!isHexDigit(c)) {
        // Only one byte is copied, even from a multi-byte character. Its remaining bytes are all
        // 0x80 or above, so consumeIdentifier picks them up as ordinary name characters.
        out += static_cast<char>(c);
        ++position_;
        return;
    }
    char32_t value = 0;
    // Six digits at most keep the value within 0xFFFFFF, so it cannot overflow. Setting bit 0x20
    // folds A-F onto a-f.
    for (int digits = 0; digits < 6 && isHexDigit(at(0)); ++digits, ++position_) {
        int digit = at(0);
        value = value * 16 + static_cast<char32_t>(isDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
    }
    // One whitespace after the digits belongs to the escape and ends it, with CR LF counting as
    // one: "\41 b" reads as "Ab", while "\41b" is the single code point 0x41B.
    if (at(0) == '\r' && at(1) == '\n')
        position_ += 2;
    else if (isWhitespace(at(0)))
        ++position_;
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    appendUTF8(out, value == 0 || surrogate || value > 0x10FFFF ? kReplacement : value);
}

std::string CSSTokenizer::consumeIdentifier() {
    std::string name;
    while (true) {
        if (isIdentifierCharacter(at(0))) {
            name += static_cast<char>(at(0));
            ++position_;
        } else if (validEscape(0)) {
            ++position_;
            consumeEscape(name);
        } else {
            return name;
        }
    }
}

CSSToken::Type CSSTokenizer::consumeIdentLike(CSSToken& token) {
    token.value = consumeIdentifier();
    if (at(0) != '(') return CSSToken::Type::Ident;
    ++position_;
    // The name is compared after decoding, so an escaped spelling of url is recognised too.
    if (!equalsIgnoringASCIICase(token.value, "url")) return CSSToken::Type::Function;
    while (isWhitespace(at(0)) && isWhitespace(at(1))) ++position_;
    // The loop above leaves the last whitespace unread, so before a quoted argument it becomes a
    // token of its own after the Function. An unquoted address is read whole by consumeURL.
    int next = isWhitespace(at(0)) ? at(1) : at(0);
    if (next == '"' || next == '\'') return CSSToken::Type::Function;
    return consumeURL();
}

CSSToken::Type CSSTokenizer::consumeNumeric(CSSToken& token) {
    if (at(0) == '+' || at(0) == '-') ++position_;
    while (isDigit(at(0))) ++position_;
    if (at(0) == '.' && isDigit(at(1))) {
        ++position_;
        while (isDigit(at(0))) ++position_;
    }
    // The exponent needs a digit, directly or after a sign. Thus "1e3" is a Number, whereas in
    // "1em" the "e" is left to start the unit "em".
    if ((at(0) == 'e' || at(0) == 'E') &&
        (isDigit(at(1)) || ((at(1) == '+' || at(1) == '-') && isDigit(at(2))))) {
        position_ += 2;
        while (isDigit(at(0))) ++position_;
    }
    if (startsIdentifier(0)) {
        token.value = consumeIdentifier();
        return CSSToken::Type::Dimension;
    }
    if (at(0) == '%') {
        ++position_;
        return CSSToken::Type::Percentage;
    }
    return CSSToken::Type::Number;
}

// After the opening quote.
CSSToken::Type CSSTokenizer::consumeString(int quote) {
    while (true) {
        int c = at(0);
        if (c == kEnd) return CSSToken::Type::String;
        if (c == quote) {
            ++position_;
            return CSSToken::Type::String;
        }
        // The newline stays unread and becomes the next whitespace token, so the damage ends with
        // the line.
        if (isNewline(c)) return CSSToken::Type::BadString;
        if (c == '\\') {
            if (at(1) == kEnd) {
                ++position_;
            } else if (isNewline(at(1))) {
                // An escaped line break continues the string. It is skipped here because
                // consumeEscape would take the newline for a literal character; backslash, CR and
                // LF make three bytes.
                position_ += at(1) == '\r' && at(2) == '\n' ? 3 : 2;
            } else {
                // Decoding serves only to move past the escape, so that an escaped quote does not
                // close the string.
                std::string ignored;
                ++position_;
                consumeEscape(ignored);
            }
            continue;
        }
        ++position_;
    }
}

// After "url(" and its leading whitespace.
CSSToken::Type CSSTokenizer::consumeURL() {
    while (isWhitespace(at(0))) ++position_;
    while (true) {
        int c = at(0);
        if (c == kEnd) return CSSToken::Type::URL;
        if (c == ')') {
            ++position_;
            return CSSToken::Type::URL;
        }
        if (isWhitespace(c)) {
            while (isWhitespace(at(0))) ++position_;
            if (at(0) == kEnd) return CSSToken::Type::URL;
            if (at(0) == ')') {
                ++position_;
                return CSSToken::Type::URL;
            }
            // Whitespace may only trail the address; anything but ")" or the end after it, as in
            // "url(a b)", spoils the whole token.
            consumeBadURLRemnants();
            return CSSToken::Type::BadURL;
        }
        if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c) || (c == '\\' && !validEscape(0))) {
            consumeBadURLRemnants();
            return CSSToken::Type::BadURL;
        }
        if (c == '\\') {
            std::string ignored;
            ++position_;
            consumeEscape(ignored);
            continue;
        }
        ++position_;
    }
}

// Skips to the closing parenthesis so that the rest of a bad address is not read as separate
// tokens. Escapes are stepped over whole, since "\)" must not end it.
void CSSTokenizer::consumeBadURLRemnants() {
    while (true) {
        int c = at(0);
        if (c == kEnd) return;
        if (c == ')') {
            ++position_;
            return;
        }
        if (validEscape(0)) {
            std::string ignored;
            ++position_;
            consumeEscape(ignored);
            continue;
        }
        ++position_;
    }
}

std::optional<CSSToken> CSSTokenizer::nextToken() {
    using Type = CSSToken::Type;
    skipComments();
    int c = at(0);
    if (c == kEnd) return std::nullopt;
    CSSToken token;
    token.begin = position_;
    // Takes one byte, which is always a whole character here: bytes from 0x80 up start an
    // identifier and are handled before this fallback.
    auto delim = [&] {
        token.value = std::string(1, static_cast<char>(c));
        ++position_;
        return Type::Delim;
    };
    if (isWhitespace(c)) {
        while (isWhitespace(at(0))) ++position_;
        token.type = Type::Whitespace;
    } else if (c == '"' || c == '\'') {
        ++position_;
        token.type = consumeString(c);
    } else if (c == '#') {
        if (isIdentifierCharacter(at(1)) || validEscape(1)) {
            ++position_;
            // Must be asked before consumeIdentifier moves position_ past the name. "#1a" is still
            // a Hash, but with the flag false.
            token.identifierHash = startsIdentifier(0);
            token.value = consumeIdentifier();
            token.type = Type::Hash;
        } else {
            token.type = delim();
        }
    } else if (auto punctuation = punctuationType(c)) {
        ++position_;
        token.type = *punctuation;
    } else if ((c == '+' || c == '-' || c == '.') && startsNumber(0)) {
        // The branches for a hyphen depend on their order: numbers first, then "-->", then names.
        // Since "--" also starts an identifier, testing names earlier would swallow the hyphens of
        // "-->" as a name.
        token.type = consumeNumeric(token);
    } else if (c == '-' && at(1) == '-' && at(2) == '>') {
        position_ += 3;
        token.type = Type::CDC;
    } else if (c == '-' && startsIdentifier(0)) {
        token.type = consumeIdentLike(token);
    } else if (c == '<' && at(1) == '!' && at(2) == '-' && at(3) == '-') {
        position_ += 4;
        token.type = Type::CDO;
    } else if (c == '@' && startsIdentifier(1)) {
        ++position_;
        token.value = consumeIdentifier();
        token.type = Type::AtKeyword;
    } else if (c == '\\' && validEscape(0)) {
        token.type = consumeIdentLike(token);
    } else if (isDigit(c)) {
        token.type = consumeNumeric(token);
    } else if (isIdentifierStart(c)) {
        token.type = consumeIdentLike(token);
    } else {
        token.type = delim();
    }
    token.end = position_;
    return token;
}
