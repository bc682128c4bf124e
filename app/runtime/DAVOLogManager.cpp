#include "app/runtime/DAVOLogManager.h"

#include <unicode/normalizer2.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <set>

#include "platform/analytics/CrashReporter.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/foundation/ProgramFaultLog.h"
#include "platform/foundation/TextEscaping.h"

namespace {
// The program's faults are alerts of the app's log.
class DAVOProgramFaultLog final : public ProgramFaultLog {
public:
    void logFault(const std::string& message) override { DAVOLogManager::logAlert(message); }
};

[[maybe_unused]] const bool kProgramFaultLogSet = ProgramFaultLog::setSharedAtLoad<DAVOProgramFaultLog>();

constexpr std::size_t kMaximumLines = 5000;
const char* const kSensitiveReplacement = "Trying to log arguments containing sensitive info, not logging.";

struct LogState {
    std::mutex mutex;
    bool initialised = false;
    std::deque<std::string> buffer;
    std::optional<std::string> prefix;
    // The sensitive keys, lower-cased once whenever the list changes.
    std::shared_ptr<const std::set<std::string>> sensitiveLookup;
    DAVOLogManager::SyncSink syncSink;
    bool echo = false;
};

LogState& state() {
    static auto* s = new LogState();  // used from background threads until the process ends
    return *s;
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::shared_ptr<const std::set<std::string>> lookupOf(const std::vector<std::string>& keys) {
    auto lookup = std::make_shared<std::set<std::string>>();
    for (const auto& key : keys) lookup->insert(lowercased(key));
    return lookup;
}

std::string timestampNow() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
    return buffer;
}

// A string as the dictionary text form writes it: plain words bare, others quoted.
std::string quotedIfNeeded(const std::string& text) {
    bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '$' || c == '/' || c == ':' || c == '.' || c == '-' ||
               c >= 0x80;
    });
    if (plain) return text;
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// A message naming one of these is never synced as it stands (lower-cased text).
bool holdsSensitiveWord(const std::string& lower) {
    return lower.find("password") != std::string::npos || lower.find("validatecode") != std::string::npos ||
           lower.find("emailcode") != std::string::npos;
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

std::shared_ptr<const std::set<std::string>> currentSensitiveLookup() {
    std::lock_guard lock(state().mutex);
    return state().sensitiveLookup;
}

// Renders one dictionary; nullopt when a value of an unrenderable kind ends the rendering.
std::optional<std::string> render(const Value::Dictionary& parameters,
                                  const std::set<std::string>& sensitive) {
    std::vector<std::pair<std::string, std::string>> rendered;
    for (const auto& [key, value] : parameters) {
        std::string text;
        if (value.isNull()) {
            text = "<null>";
        } else if (value.isDictionary() || value.isString() || value.isNumber() || value.isBool()) {
            if (sensitive.count(lowercased(key))) {
                text = "<REDACTED>";
            } else if (value.isDictionary()) {
                text = render(value.asDictionary(), sensitive).value_or("");
            } else if (value.isString()) {
                // A text under an ordinary key is masked as a message is ("authToken=…" in a note).
                text = redactKeyedValues(value.asString(), sensitive);
            } else {
                text = value.description();
            }
        } else {
            return std::nullopt;
        }
        rendered.emplace_back(key, std::move(text));
    }
    std::sort(rendered.begin(), rendered.end());
    std::string out = "{\n";
    for (const auto& [key, text] : rendered)
        out += "    " + quotedIfNeeded(key) + " = " + quotedIfNeeded(text) + ";\n";
    return out + "}";
}
}  // namespace

void DAVOLogManager::init() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.initialised) return;
    s.initialised = true;
    s.buffer.clear();
    s.sensitiveLookup = lookupOf(getDefaultSensitiveKeys());
}

std::vector<std::string> DAVOLogManager::getDefaultSensitiveKeys() {
    return {"accountNumber",
            "authToken",
            "csrfToken",
            "vortanel_authToken",
            "password",
            "oldPassword",
            "cookie",
            "cardNumber",
            "cardCVV",
            "domainAuthToken",
            "question",
            "answer",
            "initialReferer",
            "validateCode",
            "_stashedSupportLogin",
            "_supportPassword",
            "partnerUserSecret",
            "partnerPassword",
            "userPassword",
            "sso",
            "token",
            "tallyvane_depositData",
            "tallyvane_ACHData",
            "quenbar_email_autocomplete",
            "emailCode",
            "personalDetails",
            "confirm_password",
            "ssn",
            "idToken"};
}

std::string DAVOLogManager::logMessage(std::string_view format,
                                       std::initializer_list<LogArgument> arguments) {
    std::string out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip flags, width, precision and length up to the conversion character.
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0123456789.lhqzjt", format[j])) ++j;
        if (j >= format.size()) {
            out += format.substr(i);
            break;
        }
        out += next != arguments.end() ? (next++)->text() : std::string();
        i = j;
    }
    return out;
}

void DAVOLogManager::logInfo(const std::string& message, Parameters parameters, Tags tags) {
    logWithLevel("info", message, parameters, tags, true, false);
}
void DAVOLogManager::logWarning(const std::string& message, Parameters parameters, Tags tags) {
    logWithLevel("warn", message, parameters, tags, true, false);
}
void DAVOLogManager::logAlert(const std::string& message, Parameters parameters, Tags tags) {
    logWithLevel("alrt", message, parameters, tags, true, false);
}
void DAVOLogManager::logHmmm(const std::string& message, Parameters parameters, Tags tags) {
    logWithLevel("hmmm", message, parameters, tags, true, false);
}
void DAVOLogManager::logInfoWithoutSyncingWithServer(const std::string& message) {
    logWithLevel("info", message, std::nullopt, std::nullopt, false, false);
}

void DAVOLogManager::logWithLevel(const std::string& level, const std::string& message,
                                  const Parameters& parameters, const Tags& tags, bool syncWithServer,
                                  bool isInsecure) {
    // The values of sensitive keys are masked in every part of every line (the level, the
    // prefix, the message and the tags), whoever logs it and wherever it goes; the words are
    // screened only where the line is synced. A message its caller marks insecure is neither.
    std::string text = isInsecure ? message : maskKeyedValues(message);
    bool dropParameters = false;
    if (syncWithServer && !isInsecure && holdsSensitiveWord(lowercased(message))) {
        text = kSensitiveReplacement;
        dropParameters = true;
    }
    std::optional<std::string> prefix;
    {
        std::lock_guard lock(state().mutex);
        prefix = state().prefix;
    }
    if (prefix && !prefix->empty()) text = maskKeyedValues(*prefix) + " " + text;
    std::string maskedLevel = maskKeyedValues(level);
    Tags maskedTags = tags;
    if (maskedTags) {
        for (auto& tag : *maskedTags) tag = maskKeyedValues(tag);
    }

    std::string line = "[" + maskedLevel + "] " + text;
    if (parameters && !dropParameters) {
        std::string rendered = getSecureParamString(parameters);
        std::string cleaned;
        cleaned.reserve(rendered.size());
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            if (rendered[i] == '\\' && i + 1 < rendered.size() && rendered[i + 1] == 'n') {
                ++i;
                continue;
            }
            cleaned += rendered[i];
        }
        std::erase(cleaned, '\\');
        line += " [" + cleaned + "]";
    }
    commitLogLine(line, maskedLevel, text, std::nullopt, maskedTags, syncWithServer);
}

std::string DAVOLogManager::getSecureParamString(const Parameters& parameters) {
    if (!parameters || !parameters->isDictionary() || parameters->asDictionary().empty()) return "";
    auto sensitive = currentSensitiveLookup();
    static const std::set<std::string> none;
    return render(parameters->asDictionary(), sensitive ? *sensitive : none).value_or("");
}

std::string DAVOLogManager::maskSensitiveText(const std::string& text) {
    if (holdsSensitiveWord(lowercased(text))) return kSensitiveReplacement;
    return maskKeyedValues(text);
}

std::string DAVOLogManager::maskKeyedValues(const std::string& text) {
    static const std::set<std::string> none;
    auto sensitive = currentSensitiveLookup();
    return redactKeyedValues(text, sensitive ? *sensitive : none);
}

void DAVOLogManager::commitLogLine(const std::string& rawLine, const std::string& rawLevel,
                                   const std::string& rawMessage, const Parameters&, const Tags& tags,
                                   bool syncWithServer) {
    // One entry is one line: every line terminator a text carries (a message, a stack trace, a
    // prefix, a level or a tag) is written as an escape, so that no text can pass for an entry of
    // its own whichever line breaks its reader splits at, and so is every other control
    // character, so that none cuts a reader short.
    std::string line = TextEscaping::escapingControlCharacters(rawLine);
    std::string message = TextEscaping::escapingControlCharacters(rawMessage);
    std::string level = TextEscaping::escapingControlCharacters(rawLevel);
    Tags escapedTags = tags;
    if (escapedTags) {
        for (auto& tag : *escapedTags) tag = TextEscaping::escapingControlCharacters(tag);
    }
    CrashReporter::shared().log(
        "+[DAVOLogManager commitLogLine:level:message:parameters:tags:syncWithServer:] line 206 $ " + line);
    std::string timestamp = timestampNow();
    std::string entry = timestamp + " " + line;
    SyncSink sink;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        s.buffer.push_back(entry);
        if (s.buffer.size() > kMaximumLines) s.buffer.pop_front();
        if (s.echo) {
            std::fwrite(entry.data(), 1, entry.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (syncWithServer) sink = s.syncSink;
    }
    if (sink) sink(level, timestamp, message, escapedTags);
}

std::vector<std::string> DAVOLogManager::logs() {
    std::lock_guard lock(state().mutex);
    return {state().buffer.begin(), state().buffer.end()};
}

void DAVOLogManager::setLogPrefix(const std::optional<std::string>& prefix) {
    std::lock_guard lock(state().mutex);
    state().prefix = (prefix && !prefix->empty()) ? prefix : std::nullopt;
}

void DAVOLogManager::setSensitiveKeys(const std::optional<std::vector<std::string>>& keys) {
    std::lock_guard lock(state().mutex);
    state().sensitiveLookup = lookupOf(keys.value_or(std::vector<std::string>{}));
}

void DAVOLogManager::setSyncSink(SyncSink sink) {
    std::lock_guard lock(state().mutex);
    state().syncSink = std::move(sink);
}

void DAVOLogManager::setEchoToStandardOutput(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}
