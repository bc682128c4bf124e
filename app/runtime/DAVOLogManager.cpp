/*
 * Turns each log call into one masked line and passes it to the crash reporter, the buffer and,
 * where asked, standard output and the sync sink. The calls named after a level all go through
 * logWithLevel, which masks, screens, prefixes and renders, and then commitLogLine escapes, stamps
 * and stores the result. The settings and the buffer sit in one LogState behind a mutex that is
 * not recursive, so code holding it must not call anything that locks it again, such as
 * maskKeyedValues. init installs the default sensitive keys; until then the masking is built
 * without a key list.
 */
#include "app/runtime/DAVOLogManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>

#include "app/runtime/LogMasking.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/foundation/ProgramFaultLog.h"
#include "platform/foundation/TextEscaping.h"

namespace {
// The program's faults are alerts of the app's log.
class DAVOProgramFaultLog final : public ProgramFaultLog {
public:
    void logFault(const std::string& message) override { DAVOLogManager::logAlert(message); }
};

// Nothing reads this constant; it exists so that its initialiser runs while the program loads. A
// fault can therefore be logged before init, which works because state() builds the log's state on
// first use.
[[maybe_unused]] const bool kProgramFaultLogSet = ProgramFaultLog::setSharedAtLoad<DAVOProgramFaultLog>();

constexpr std::size_t kMaximumLines = 5000;
const char* const kSensitiveReplacement = "Trying to log arguments containing sensitive info, not logging.";

struct LogState {
    std::mutex mutex;
    bool initialised = false;
    std::deque<std::string> buffer;
    // Never holds an empty string: setLogPrefix stores nullopt instead.
    std::optional<std::string> prefix;
    // The masking of the sensitive keys, made again whenever the list changes.
    std::shared_ptr<const LogMasking> masking = std::make_shared<LogMasking>();
    // Copied out under the mutex and called after it is released.
    DAVOLogManager::SyncSink syncSink;
    bool echo = false;
};

LogState& state() {
    static auto* s = new LogState();  // used from background threads until the process ends
    return *s;
}

// The time is UTC, from the reentrant gmtime_r because any thread may log. The text is 19
// characters, so it fits the buffer with its terminator.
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
    // The emptiness test is needed because all_of is true for an empty range; an empty text must
    // come out as two quotes. Bytes from 0x80 up count as plain, so UTF-8 letters alone do not
    // force quotes. The unsigned char parameter keeps isalnum within its defined range.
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

// Only the pointer is copied under the lock. The masking itself then runs unlocked on an object
// that setSensitiveKeys replaces but does not alter, so a change of keys in mid-line leaves this
// caller on the old list.
std::shared_ptr<const LogMasking> currentMasking() {
    std::lock_guard lock(state().mutex);
    return state().masking;
}

// Renders one dictionary; nullopt when a value of an unrenderable kind ends the rendering.
std::optional<std::string> render(const Value::Dictionary& parameters, const LogMasking& masking) {
    std::vector<std::pair<std::string, std::string>> rendered;
    for (const auto& [key, value] : parameters) {
        std::string text;
        // Null is tested before the key, so a null under a sensitive key shows as "<null>" and not
        // as redacted.
        if (value.isNull()) {
            text = "<null>";
        } else if (value.isDictionary() || value.isString() || value.isNumber() || value.isBool()) {
            if (masking.isSensitiveKey(key)) {
                text = "<REDACTED>";
            } else if (value.isDictionary()) {
                // An unrenderable value inside a nested dictionary empties only that dictionary's
                // text; the outer rendering goes on. The nested text is quoted later, which turns
                // its line breaks into the two characters \n.
                text = render(value.asDictionary(), masking).value_or("");
            } else if (value.isString()) {
                // A text under an ordinary key is masked as a message is ("authToken=…" in a note).
                text = masking.maskKeyedValues(value.asString());
            } else {
                text = value.description();
            }
        } else {
            // A value of another kind, such as an array, gives up the whole dictionary, even the
            // entries already rendered and even when its key is sensitive.
            return std::nullopt;
        }
        rendered.emplace_back(key, std::move(text));
    }
    // Sorted by key so that the text does not depend on the dictionary's own order.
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
    // A second call must return here, or it would clear the buffer and undo a later
    // setSensitiveKeys. The first call drops lines logged before it and replaces keys set before
    // it.
    if (s.initialised) return;
    s.initialised = true;
    s.buffer.clear();
    s.masking = std::make_shared<LogMasking>(getDefaultSensitiveKeys());
}

// setSensitiveKeys replaces the current list and does not add to it, so a caller that wants these
// keys and more has to start from this list.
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

// Walks the format once, copying ordinary characters and replacing each conversion by the next
// argument's text, whatever its letter. With "%ld items", j passes the "l", stops at "d", the
// argument is written, and copying resumes at the space. Conversions beyond the last argument
// yield nothing, and surplus arguments are ignored.
std::string DAVOLogManager::logMessage(std::string_view format,
                                       std::initializer_list<LogArgument> arguments) {
    std::string out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A percent sign at the very end has no conversion after it and is copied as it stands.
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
        // The format ended inside a conversion, as in "width %5", so the remainder is kept
        // literally.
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
// Without syncing, the sensitive word screen is off: the message stays readable and only its keyed
// values are masked.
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
    // The screen reads the original message, not the masked one. A hit drops the parameters as
    // well, since they belong to the withheld message; the prefix, level and tags are still
    // written.
    if (syncWithServer && !isInsecure && LogMasking::holdsSensitiveWord(message)) {
        text = kSensitiveReplacement;
        dropParameters = true;
    }
    std::optional<std::string> prefix;
    {
        // The prefix is copied in a scope of its own because maskKeyedValues below locks the same
        // mutex.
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
        // Nested dictionaries arrive quoted, with their line breaks as the two characters \n.
        // Those pairs are removed here and the remaining backslashes after the loop, so {"a":
        // {"b": "c"}} shows its inner part as "{    b = c;}". The pairs must go first, or erasing
        // the backslashes would leave stray letters n. Real line breaks of the outermost
        // dictionary stay, and commitLogLine escapes them.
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
    // The parameters are already part of the line, so nullopt is passed for them. The sink gets
    // text as its message, which has the prefix but neither the level nor the parameters.
    commitLogLine(line, maskedLevel, text, std::nullopt, maskedTags, syncWithServer);
}

std::string DAVOLogManager::getSecureParamString(const Parameters& parameters) {
    // A missing, empty or non-dictionary value gives an empty text, which logWithLevel then shows
    // as " []".
    if (!parameters || !parameters->isDictionary() || parameters->asDictionary().empty()) return "";
    return render(parameters->asDictionary(), *currentMasking()).value_or("");
}

std::string DAVOLogManager::maskSensitiveText(const std::string& text) {
    if (LogMasking::holdsSensitiveWord(text)) return kSensitiveReplacement;
    return maskKeyedValues(text);
}

std::string DAVOLogManager::maskKeyedValues(const std::string& text) {
    return currentMasking()->maskKeyedValues(text);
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
    // The crash reporter gets every line, synced or not, already escaped but without the
    // timestamp.
    CrashReporter::shared().log(
        "+[DAVOLogManager commitLogLine:level:message:parameters:tags:syncWithServer:] line 206 $ " + line);
    std::string timestamp = timestampNow();
    std::string entry = timestamp + " " + line;
    SyncSink sink;
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        s.buffer.push_back(entry);
        // Each commit adds one entry, so removing one is enough to hold the limit.
        if (s.buffer.size() > kMaximumLines) s.buffer.pop_front();
        // Printing under the lock keeps the output in buffer order and stops two threads from
        // mixing their lines.
        if (s.echo) {
            std::fwrite(entry.data(), 1, entry.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (syncWithServer) sink = s.syncSink;
    }
    // Called outside the lock, so a sink may itself log or change the settings without deadlock.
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
    // Nullopt leaves the masking with an empty key list; it does not bring the defaults back.
    state().masking = std::make_shared<LogMasking>(keys.value_or(std::vector<std::string>{}));
}

void DAVOLogManager::setSyncSink(SyncSink sink) {
    std::lock_guard lock(state().mutex);
    // A commit that has already copied the previous sink may still call it after this returns.
    state().syncSink = std::move(sink);
}

void DAVOLogManager::setEchoToStandardOutput(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}
