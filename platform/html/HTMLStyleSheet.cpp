#include "platform/html/HTMLStyleSheet.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/foundation/UTF8.h"
#include "platform/html/CSSTokenStream.h"

// Tokens follow CSS Syntax Level 3. The grammar is only what the renderer applies: rulesets of
// selectors and declarations. A sheet is refused whole when any of it does not read (the
// renderer then falls back to its default) rather than recovering past the fault; a "style"
// attribute drops a bad declaration through the next ";" outside brackets and goes on.

namespace {
using Type = CSSToken::Type;
using Tokens = CSSTokenStream;

std::string asciiLowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool is(Tokens& tokens, std::size_t i, Type type) {
    return !tokens.atEnd(i) && tokens[i].type == type;
}

bool isDelim(Tokens& tokens, std::size_t i, char c) {
    return is(tokens, i, Type::Delim) && tokens[i].value[0] == c;
}

// Past whitespace; true when there was some.
bool skipSpace(Tokens& tokens, std::size_t& i) {
    std::size_t start = i;
    while (is(tokens, i, Type::Whitespace)) ++i;
    return i > start;
}

// Tokens that never belong in a value or a selector.
bool isMalformed(const CSSToken& token) {
    switch (token.type) {
        case Type::BadString:
        case Type::BadURL:
        case Type::CDO:
        case Type::CDC:
        case Type::AtKeyword:
            return true;
        default:
            return false;
    }
}

// A function's arguments in a selector, after its "(" through the matching ")".
bool readArguments(Tokens& tokens, std::size_t& i) {
    std::size_t parens = 1, brackets = 0;
    for (; !tokens.atEnd(i); ++i) {
        const CSSToken& token = tokens[i];
        if (isMalformed(token)) return false;
        switch (token.type) {
            case Type::Function:
            case Type::LeftParen:
                ++parens;
                break;
            case Type::RightParen:
                if (--parens == 0) {
                    ++i;
                    return brackets == 0;
                }
                break;
            case Type::LeftBracket:
                ++brackets;
                break;
            case Type::RightBracket:
                if (brackets-- == 0) return false;
                break;
            case Type::LeftBrace:
            case Type::RightBrace:
            case Type::Semicolon:
                return false;
            default:
                break;
        }
    }
    return false;
}

// "[name]", "[name=value]", "[name~=value i]" and the like, from its "[".
bool readAttributeSelector(Tokens& tokens, std::size_t& i) {
    ++i;
    skipSpace(tokens, i);
    if (!is(tokens, i++, Type::Ident)) return false;
    skipSpace(tokens, i);
    if (is(tokens, i, Type::RightBracket)) return ++i, true;
    if (is(tokens, i, Type::Delim) &&
        std::string_view("~|^$*").find(tokens[i].value[0]) != std::string_view::npos)
        ++i;
    if (!isDelim(tokens, i++, '=')) return false;
    skipSpace(tokens, i);
    if (!is(tokens, i, Type::Ident) && !is(tokens, i, Type::String)) return false;
    ++i;
    skipSpace(tokens, i);
    if (is(tokens, i, Type::Ident)) {
        ++i;
        skipSpace(tokens, i);
    }
    return is(tokens, i++, Type::RightBracket);
}

// A compound selector ("p", "p.x#y:hover", "*", "[a]"): at least one simple selector with no
// space between them.
bool readCompoundSelector(Tokens& tokens, std::size_t& i) {
    std::size_t start = i;
    if (is(tokens, i, Type::Ident) || isDelim(tokens, i, '*')) ++i;
    while (!tokens.atEnd(i)) {
        if (is(tokens, i, Type::Hash) && tokens[i].identifierHash) {
            ++i;
        } else if (isDelim(tokens, i, '.') && is(tokens, i + 1, Type::Ident)) {
            i += 2;
        } else if (is(tokens, i, Type::LeftBracket)) {
            if (!readAttributeSelector(tokens, i)) return false;
        } else if (is(tokens, i, Type::Colon)) {
            ++i;
            if (is(tokens, i, Type::Colon)) ++i;
            if (is(tokens, i, Type::Ident)) {
                ++i;
            } else if (is(tokens, i, Type::Function)) {
                ++i;
                if (!readArguments(tokens, i)) return false;
            } else {
                return false;
            }
        } else {
            break;
        }
    }
    return i > start;
}

// A selector list up to the "{" of its block. Each selector that is an element name alone gives
// that name; the others are read and left out. Nothing when the list does not read.
std::optional<std::vector<std::string>> readSelectors(Tokens& tokens, std::size_t& i) {
    std::vector<std::string> names;
    while (true) {
        skipSpace(tokens, i);
        tokens.release(i);
        std::size_t first = i;
        // A name alone, taken before the rest of a long selector is read.
        std::optional<std::string> name;
        if (is(tokens, first, Type::Ident)) name = tokens[first].value;
        bool compound = true;
        while (true) {
            if (!readCompoundSelector(tokens, i)) return std::nullopt;
            if (i != first + 1) name.reset();
            tokens.release(i);
            bool spaced = skipSpace(tokens, i);
            if (is(tokens, i, Type::Comma) || is(tokens, i, Type::LeftBrace)) break;
            compound = false;
            if (isDelim(tokens, i, '>') || isDelim(tokens, i, '+') || isDelim(tokens, i, '~')) {
                ++i;
                skipSpace(tokens, i);
            } else if (!spaced) {
                return std::nullopt;
            }
        }
        if (compound && name) names.push_back(asciiLowercase(*name));
        if (is(tokens, i, Type::LeftBrace)) return names;
        ++i;
    }
}

// A declaration at a property name. On return `i` is at what ends it: ";", "}" or the end of the
// tokens. Nothing when it does not read: no name, no colon, no value, a block of its own, a
// bracket that does not close in it, or a "!" other than a final "!important".
std::optional<std::pair<std::string, std::string>> readDeclaration(std::string_view source, Tokens& tokens,
                                                                   std::size_t& i) {
    if (!is(tokens, i, Type::Ident)) return std::nullopt;
    std::string name = asciiLowercase(tokens[i++].value);
    skipSpace(tokens, i);
    if (!is(tokens, i++, Type::Colon)) return std::nullopt;
    std::size_t first = i, last = i;  // the value, before trimming
    std::size_t parens = 0;
    for (; !tokens.atEnd(i); ++i) {
        const CSSToken& token = tokens[i];
        if (parens == 0 && (token.type == Type::Semicolon || token.type == Type::RightBrace)) break;
        if (isMalformed(token)) return std::nullopt;
        switch (token.type) {
            case Type::Function:
                ++parens;
                break;
            case Type::LeftParen:
                if (parens == 0) return std::nullopt;
                ++parens;
                break;
            case Type::RightParen:
                if (parens == 0) return std::nullopt;
                --parens;
                break;
            case Type::LeftBracket:
            case Type::RightBracket:
            case Type::LeftBrace:
            case Type::RightBrace:
            case Type::Semicolon:
            case Type::Colon:
                return std::nullopt;
            default:
                break;
        }
        if (token.type == Type::Delim && token.value[0] == '!') {
            std::size_t next = i + 1;
            skipSpace(tokens, next);
            if (parens > 0 || !is(tokens, next, Type::Ident) ||
                asciiLowercase(tokens[next].value) != "important")
                return std::nullopt;
            ++next;
            skipSpace(tokens, next);
            if (!tokens.atEnd(next) && !is(tokens, next, Type::Semicolon) &&
                !is(tokens, next, Type::RightBrace))
                return std::nullopt;
            last = i;
            i = next;
            break;
        }
        last = i + 1;
    }
    if (parens > 0) return std::nullopt;
    while (first < last && tokens[first].type == Type::Whitespace) ++first;
    while (last > first && tokens[last - 1].type == Type::Whitespace) --last;
    if (first == last) return std::nullopt;
    std::size_t begin = tokens[first].begin;
    return std::make_pair(std::move(name), std::string(source.substr(begin, tokens[last - 1].end - begin)));
}

// A ruleset's block, after its "{", through the closing "}".
std::optional<HTMLStyleSheet::Declarations> readBlock(std::string_view source, Tokens& tokens,
                                                      std::size_t& i) {
    HTMLStyleSheet::Declarations result;
    while (true) {
        skipSpace(tokens, i);
        tokens.release(i);
        if (tokens.atEnd(i)) return std::nullopt;
        if (is(tokens, i, Type::RightBrace)) return ++i, result;
        if (is(tokens, i, Type::Semicolon)) {
            ++i;
            continue;
        }
        auto declaration = readDeclaration(source, tokens, i);
        if (!declaration || tokens.atEnd(i)) return std::nullopt;
        result.push_back(std::move(*declaration));
    }
}

// Past a malformed declaration: through the next ";" outside brackets, or up to a closing
// bracket that nothing in it opened, or to the end.
void skipDeclaration(Tokens& tokens, std::size_t& i) {
    long braces = 0, brackets = 0, parens = 0;
    while (!tokens.atEnd(i)) {
        Type type = tokens[i++].type;
        braces += type == Type::LeftBrace ? 1 : type == Type::RightBrace ? -1 : 0;
        brackets += type == Type::LeftBracket ? 1 : type == Type::RightBracket ? -1 : 0;
        parens += type == Type::LeftParen || type == Type::Function ? 1 : type == Type::RightParen ? -1 : 0;
        if (type == Type::Semicolon && braces <= 0 && brackets <= 0 && parens <= 0) return;
        if (braces < 0 || brackets < 0 || parens < 0) {
            --i;
            return;
        }
    }
}
}  // namespace

std::shared_ptr<HTMLStyleSheet> HTMLStyleSheet::styleSheetWithText(const std::string& css) {
    if (!UTF8::isText(css)) return nullptr;
    Tokens tokens(css);
    auto sheet = std::make_shared<HTMLStyleSheet>();
    for (std::size_t i = 0;;) {
        while (is(tokens, i, Type::Whitespace) || is(tokens, i, Type::CDO) || is(tokens, i, Type::CDC)) ++i;
        // A comment left open refuses the sheet however well the rest reads.
        if (tokens.atEnd(i)) return tokens.unterminatedComment() ? nullptr : sheet;
        auto selectors = readSelectors(tokens, i);
        if (!selectors) return nullptr;
        ++i;
        auto declarations = readBlock(css, tokens, i);
        if (!declarations) return nullptr;
        sheet->rules_.push_back({std::move(*selectors), std::move(*declarations)});
    }
}

std::shared_ptr<HTMLStyleSheet> HTMLStyleSheet::defaultStyleSheet() {
    static const std::shared_ptr<HTMLStyleSheet> sheet = std::make_shared<HTMLStyleSheet>();
    return sheet;
}

HTMLStyleSheet::Declarations HTMLStyleSheet::parseDeclarations(const std::string& text) {
    Declarations result;
    if (!UTF8::isText(text)) return result;
    Tokens tokens(text);
    for (std::size_t i = 0;;) {
        skipSpace(tokens, i);
        if (tokens.atEnd(i)) return result;
        if (is(tokens, i, Type::Semicolon)) {
            ++i;
            continue;
        }
        std::size_t begin = i;
        tokens.release(begin);
        auto declaration = readDeclaration(text, tokens, i);
        if (declaration && (tokens.atEnd(i) || is(tokens, i, Type::Semicolon))) {
            result.push_back(std::move(*declaration));
            continue;
        }
        i = begin;
        skipDeclaration(tokens, i);
        if (i <= begin) i = begin + 1;
    }
}

HTMLStyleSheet::Declarations HTMLStyleSheet::declarationsForElement(const std::string& elementName) const {
    Declarations result;
    for (const Rule& rule : rules_) {
        if (std::find(rule.selectors.begin(), rule.selectors.end(), elementName) == rule.selectors.end())
            continue;
        result.insert(result.end(), rule.declarations.begin(), rule.declarations.end());
    }
    return result;
}
