#include "app/runtime/DAVOLogManager.h"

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

namespace {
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

// The text with the value written after each sensitive key ("authToken=x", "token: 'x'",
// "\"cookie\":\"x\"") replaced by "<REDACTED>".
std::string redactKeyedValues(const std::string& text, const std::set<std::string>& sensitive) {
    const std::string lower = lowercased(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && isNameCharacter(lower[at - 1])) continue;
        std::size_t nameEnd = at;
        while (nameEnd < text.size() && isNameCharacter(lower[nameEnd])) ++nameEnd;
        if (nameEnd == at || !sensitive.count(lower.substr(at, nameEnd - at))) continue;
        std::size_t i = nameEnd;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size() || (text[i] != '=' && text[i] != ':')) continue;
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t valueStart = i;
        std::size_t valueEnd = i;
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            std::size_t close = text.find(text[i], i + 1);
            valueStart = i + 1;
            valueEnd = close == std::string::npos ? text.size() : close;
        } else {
            while (valueEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[valueEnd])) &&
                   !std::strchr(",;&)]}", text[valueEnd]))
                ++valueEnd;
        }
        if (valueEnd == valueStart) continue;
        out += text.substr(copied, valueStart - copied) + "<REDACTED>";
        copied = valueEnd;
        at = valueEnd - 1;
    }
    return out + text.substr(copied);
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
    std::string text = message;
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
    if (prefix && !prefix->empty()) text = *prefix + " " + text;

    std::string line = "[" + level + "] " + text;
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
    commitLogLine(line, level, text, std::nullopt, tags, syncWithServer);
}

std::string DAVOLogManager::getSecureParamString(const Parameters& parameters) {
    if (!parameters || !parameters->isDictionary() || parameters->asDictionary().empty()) return "";
    std::shared_ptr<const std::set<std::string>> sensitive;
    {
        std::lock_guard lock(state().mutex);
        sensitive = state().sensitiveLookup;
    }
    static const std::set<std::string> none;
    return render(parameters->asDictionary(), sensitive ? *sensitive : none).value_or("");
}

std::string DAVOLogManager::maskSensitiveText(const std::string& text) {
    if (holdsSensitiveWord(lowercased(text))) return kSensitiveReplacement;
    std::shared_ptr<const std::set<std::string>> sensitive;
    {
        std::lock_guard lock(state().mutex);
        sensitive = state().sensitiveLookup;
    }
    return sensitive ? redactKeyedValues(text, *sensitive) : text;
}

void DAVOLogManager::commitLogLine(const std::string& line, const std::string& level,
                                   const std::string& message, const Parameters&, const Tags& tags,
                                   bool syncWithServer) {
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
    if (sink) sink(level, timestamp, message, tags);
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
