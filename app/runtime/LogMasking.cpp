#include "app/runtime/LogMasking.h"

#include <unicode/normalizer2.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/TextEscaping.h"

namespace {
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool byteAt(const std::string& text, std::size_t at, unsigned char byte) {
    return at < text.size() && static_cast<unsigned char>(text[at]) == byte;
}

// The length of the space at `at` (0 when none starts there): space, tab and the Unicode
// spaces (the no-break ones among them), in UTF-8.
std::size_t spaceAt(const std::string& text, std::size_t at) {
    if (at >= text.size()) return 0;
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || c == '\t') return 1;
    if (c == 0xC2 && byteAt(text, at + 1, 0xA0)) return 2;
    if (c == 0xE1 && byteAt(text, at + 1, 0x9A) && byteAt(text, at + 2, 0x80)) return 3;
    if (c == 0xE3 && byteAt(text, at + 1, 0x80) && byteAt(text, at + 2, 0x80)) return 3;
    if (c == 0xE2 && at + 2 < text.size()) {
        auto second = static_cast<unsigned char>(text[at + 1]);
        auto third = static_cast<unsigned char>(text[at + 2]);
        if ((second == 0x80 && (third <= 0x8A || third == 0xAF)) || (second == 0x81 && third == 0x9F))
            return 3;
    }
    return 0;
}

// A blank between a key, its separator and its value: a space, or a line break (a value the
// writer wrapped onto the next line is still the key's).
std::size_t blankAt(const std::string& text, std::size_t at) {
    std::size_t space = spaceAt(text, at);
    return space ? space : TextEscaping::lineTerminatorLength(text, at);
}

std::size_t skipBlanks(const std::string& text, std::size_t at) {
    while (std::size_t length = blankAt(text, at)) at += length;
    return at;
}

struct Separator {
    std::size_t length = 0;  // 0 when none stands there
    char normalized = 0;     // '=' or ':'
};

// The separator between a key and its value at `at`: "=" or ":", or a form that compatibility
// normalisation makes one of them (the full-width "＝" and "：", the small "﹦" and "﹕", the
// vertical "︓", the superscript and subscript "⁼" "₌").
Separator separatorOf(const std::string& text, std::size_t at) {
    if (at >= text.size()) return {};
    if (text[at] == '=' || text[at] == ':') return {1, text[at]};
    if (static_cast<unsigned char>(text[at]) < 0x80) return {};
    static const icu::Normalizer2* const compatibility = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
        if (U_FAILURE(status))
            ProgramFault::stop(std::string("the log cannot read compatibility forms: ") +
                               u_errorName(status));
        return normalizer;
    }();
    int32_t length = 0;
    UChar32 character = 0;
    U8_NEXT(text.data() + at, length, static_cast<int32_t>(std::min<std::size_t>(4, text.size() - at)),
            character);
    icu::UnicodeString mapping;
    if (character < 0 || !compatibility->getDecomposition(character, mapping) || mapping.length() != 1 ||
        (mapping[0] != u'=' && mapping[0] != u':'))
        return {};
    return {static_cast<std::size_t>(length), static_cast<char>(mapping[0])};
}

std::size_t separatorAt(const std::string& text, std::size_t at) {
    return separatorOf(text, at).length;
}

bool isPercentEscape(const std::string& text, std::size_t at) {
    return at + 2 < text.size() && text[at] == '%' &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
           std::isxdigit(static_cast<unsigned char>(text[at + 2]));
}

int hexDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// A text as the masking reads it: its percent-encoding decoded as many times as it was applied
// ("%253D" is an encoded "%3D", so an "="), up to eight, and for each byte read the bytes of the written text
// it stands for, so that what is masked is the written value, in its own encoding, and how many
// times it was decoded: a separator encoded more times than the "=" before a value is the value's
// data ("token=abc%2Cdef", "a%3Db%2526c").
class DecodedText {
public:
    explicit DecodedText(const std::string& written) : text_(written) {
        // A text of no escape is read as it stands. Eight layers are more than query strings
        // nested in one another carry, and keep a long text of "%25%25…" from costing a pass
        // for every two of its bytes.
        for (int layer = 0; layer < 8 && decodeOnce(); ++layer) {
        }
    }

    const std::string& text() const { return text_; }
    // Where the byte read at `at` starts in the written text, and where the one before `end` ends.
    std::size_t writtenStart(std::size_t at) const { return starts_.empty() ? at : starts_[at]; }
    std::size_t writtenEnd(std::size_t end) const { return ends_.empty() ? end : ends_[end - 1]; }
    int layers(std::size_t at) const { return layers_.empty() ? 0 : layers_[at]; }

private:
    bool decodeOnce() {
        if (text_.find('%') == std::string::npos) return false;
        std::string decoded;
        std::vector<std::size_t> starts, ends;
        std::vector<int> decodedLayers;
        decoded.reserve(text_.size());
        starts.reserve(text_.size());
        ends.reserve(text_.size());
        decodedLayers.reserve(text_.size());
        bool changed = false;
        for (std::size_t at = 0; at < text_.size();) {
            bool escape = isPercentEscape(text_, at);
            std::size_t length = escape ? 3 : 1;
            decoded += escape ? static_cast<char>(hexDigit(text_[at + 1]) * 16 + hexDigit(text_[at + 2]))
                              : text_[at];
            starts.push_back(writtenStart(at));
            ends.push_back(writtenEnd(at + length));
            // An escape made of bytes decoded before ("%25" read as "%", then "%32") was encoded once
            // more than the most encoded of them.
            decodedLayers.push_back(escape ? 1 + std::max({layers(at), layers(at + 1), layers(at + 2)})
                                           : layers(at));
            changed = changed || escape;
            at += length;
        }
        if (!changed) return false;
        text_ = std::move(decoded);
        starts_ = std::move(starts);
        ends_ = std::move(ends);
        layers_ = std::move(decodedLayers);
        return true;
    }

    std::string text_;
    // Empty while the text is read as written.
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> ends_;
    std::vector<int> layers_;
};

// Where a quote opens at `at`, perhaps escaped itself ("\"" inside a text that was quoted
// once more): the quote and how many backslashes stand before it. Nothing when none opens there.
std::optional<std::pair<char, std::size_t>> openingQuote(const std::string& text, std::size_t at) {
    std::size_t escapes = 0;
    while (at + escapes < text.size() && text[at + escapes] == '\\') ++escapes;
    if (at + escapes >= text.size()) return std::nullopt;
    char quote = text[at + escapes];
    if (quote != '"' && quote != '\'') return std::nullopt;
    return std::pair{quote, escapes};
}

// The quote that closes a value opened with `escapes` backslashes before its quote: a quote
// behind a longer run of backslashes is part of the value.
std::size_t closingQuote(const std::string& text, std::size_t from, char quote, std::size_t escapes) {
    for (std::size_t i = from; i < text.size();) {
        if (text[i] == '\\') {
            std::size_t run = 0;
            while (i + run < text.size() && text[i + run] == '\\') ++run;
            if (i + run < text.size() && text[i + run] == quote) {
                if (run == escapes) return i;
                i += run + 1;
            } else {
                i += run;
            }
            continue;
        }
        if (text[i] == quote && escapes == 0) return i;
        ++i;
    }
    return std::string::npos;
}

// Whether a pair of its own begins at `at`: a name and its separator ("userID=", "status:"), the
// name perhaps quoted ("\"status\":"). A separator encoded more times than the one before the
// value (`fieldLayers`) is data of the value.
bool pairAt(const DecodedText& decoded, std::size_t at, int fieldLayers) {
    const std::string& text = decoded.text();
    auto quote = openingQuote(text, at);
    if (quote) at += quote->second + 1;
    std::size_t nameEnd = at;
    while (nameEnd < text.size() && isNameCharacter(text[nameEnd])) ++nameEnd;
    if (nameEnd == at) return false;
    // A quoted name closes with its quote ("'c=99'" is a quoted value, no pair).
    if (quote) {
        if (openingQuote(text, nameEnd) != quote) return false;
        nameEnd += quote->second + 1;
    }
    return separatorAt(text, nameEnd) && decoded.layers(nameEnd) <= fieldLayers;
}

// The end of a bare value: the end of its field, which the next separator or closing mark, the
// line's end or the text's end closes, or, after a space, another pair ("userID=5") or an opening
// JSON or bracket ("{", "[", "("); the blanks before it are no part of it. A value of several
// words is one value ("4111 1111 1111 1111"), and a quote in it is its own ("O'Brien"): only a
// quoted value ends at a quote. A mark encoded more times than the separator after the key
// (`fieldLayers`) is data of the value.
std::size_t bareValueEnd(const DecodedText& decoded, std::size_t from, int fieldLayers) {
    const std::string& text = decoded.text();
    std::size_t end = from;
    for (std::size_t at = from; at < text.size();) {
        if (std::size_t space = spaceAt(text, at)) {
            bool ownSpace = decoded.layers(at) <= fieldLayers;
            at += space;
            if (ownSpace && !spaceAt(text, at) &&
                (pairAt(decoded, at, fieldLayers) ||
                 (at < text.size() && std::string_view("{[(").find(text[at]) != std::string_view::npos &&
                  decoded.layers(at) <= fieldLayers)))
                break;
            continue;
        }
        // A NUL is data: strchr would find the terminator.
        if ((TextEscaping::lineTerminatorLength(text, at) ||
             std::string_view(",;&)]}").find(text[at]) != std::string_view::npos) &&
            decoded.layers(at) <= fieldLayers)
            break;
        end = ++at;
    }
    return end;
}

// A credential header's value names its scheme first ("Bearer …", "Basic …"): the scheme stays.
std::size_t afterScheme(const DecodedText& decoded, std::size_t at, int fieldLayers) {
    const std::string& text = decoded.text();
    std::size_t word = at;
    while (word < text.size() && std::isalpha(static_cast<unsigned char>(text[word]))) ++word;
    if (word == at || !spaceAt(text, word)) return at;
    std::size_t credential = skipBlanks(text, word);
    return credential < bareValueEnd(decoded, credential, fieldLayers) ? credential : at;
}

// The end of the bearer credential written from `at` ("Bearer eyJh…" with no header name
// before it), or `at` when what stands there reads as a word rather than a credential: a
// credential holds a digit or one of the token characters "-._~+/", or ends in the padding
// "=", or is 20 characters long at least. An "=" within it makes it a name and its value
// ("bearer reportID=42"), no credential.
std::size_t bearerCredentialEnd(const std::string& text, std::size_t at) {
    std::size_t end = at;
    bool shaped = false;
    while (end < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[end]);
        if (c == '=') {
            while (end < text.size() && text[end] == '=') ++end;
            if (end < text.size() &&
                (std::isalnum(static_cast<unsigned char>(text[end])) || std::strchr("-._~+/", text[end])))
                return at;
            shaped = true;
            break;
        }
        if (std::isalpha(c)) {
            ++end;
        } else if (std::isdigit(c) || std::strchr("-._~+/", c)) {
            shaped = true;
            ++end;
        } else {
            break;
        }
    }
    // A sentence's full stop is no part of the word before it.
    while (end > at && text[end - 1] == '.') --end;
    bool letterOrDigit = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                                     text.begin() + static_cast<std::ptrdiff_t>(end),
                                     [](unsigned char c) { return std::isalnum(c); });
    return letterOrDigit && (shaped || end - at >= 20) ? end : at;
}

// The text with the value written after each sensitive key ("authToken=x", "token: 'x'",
// "\"cookie\":\"x\"", also with escaped quotes, any kind of space or a line break around the
// separator, and in a percent-encoded text, also encoded again), the credential of
// an Authorization header and a bearer credential written without its header replaced by
// "<REDACTED>". A quoted value is masked to its closing quote, a bare one to the end of its field.
std::string redactKeyedValues(const std::string& written, const std::set<std::string>& sensitive) {
    const DecodedText decoded(written);
    const std::string& text = decoded.text();
    const std::string lower = lowercased(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A name starts after a character that is no part of one; an escaped one ("\nauthToken")
        // is a line break, not a letter.
        if (at > 0 && isNameCharacter(lower[at - 1]) && !(at > 1 && text[at - 2] == '\\')) continue;
        std::size_t nameEnd = at;
        while (nameEnd < text.size() && isNameCharacter(lower[nameEnd])) ++nameEnd;
        if (nameEnd == at) continue;
        std::string name = lower.substr(at, nameEnd - at);
        std::size_t valueStart = 0;
        std::size_t valueEnd = 0;
        if (name == "bearer") {
            if (!spaceAt(text, nameEnd)) continue;
            valueStart = skipBlanks(text, nameEnd);
            valueEnd = bearerCredentialEnd(text, valueStart);
        } else {
            bool header = name == "authorization";
            if (!header && !sensitive.count(name)) continue;
            std::size_t i = nameEnd;
            if (auto quote = openingQuote(text, i)) i += quote->second + 1;
            i = skipBlanks(text, i);
            const Separator separator = separatorOf(text, i);
            if (!separator.length) continue;
            const int fieldLayers = decoded.layers(i);
            const std::size_t separatorEnd = i + separator.length;
            i = skipBlanks(text, separatorEnd);
            // An empty value ("authToken= status=ok") takes nothing after it. After a colon a
            // blank is how a value is written ("Cookie: session=…"), so only "=" leaves one empty.
            if (separator.normalized == '=' && i > separatorEnd && pairAt(decoded, i, fieldLayers)) continue;
            valueStart = i;
            if (auto quote = openingQuote(text, i)) {
                valueStart = i + quote->second + 1;
                std::size_t close = closingQuote(text, valueStart, quote->first, quote->second);
                valueEnd = close == std::string::npos ? text.size() : close;
            } else {
                if (header) valueStart = afterScheme(decoded, i, fieldLayers);
                valueEnd = bareValueEnd(decoded, valueStart, fieldLayers);
            }
        }
        if (valueEnd <= valueStart) continue;
        std::size_t maskedStart = decoded.writtenStart(valueStart);
        out.append(written, copied, maskedStart - copied);
        out += "<REDACTED>";
        copied = decoded.writtenEnd(valueEnd);
        at = valueEnd - 1;
    }
    return out.append(written, copied, std::string::npos);
}

}  // namespace

LogMasking::LogMasking(const std::vector<std::string>& sensitiveKeys) {
    for (const auto& key : sensitiveKeys) sensitiveKeys_.insert(lowercased(key));
}

bool LogMasking::isSensitiveKey(const std::string& key) const {
    return sensitiveKeys_.count(lowercased(key)) > 0;
}

std::string LogMasking::maskKeyedValues(const std::string& text) const {
    return redactKeyedValues(text, sensitiveKeys_);
}

bool LogMasking::holdsSensitiveWord(const std::string& text) {
    const std::string lower = lowercased(text);
    return lower.find("password") != std::string::npos || lower.find("validatecode") != std::string::npos ||
           lower.find("emailcode") != std::string::npos;
}
