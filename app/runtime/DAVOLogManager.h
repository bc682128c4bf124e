#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/LogArgument.h"
#include "platform/foundation/Value.h"

// The app's one log. Lines are screened for sensitive words, parameters rendered with
// sensitive values masked, and the finished line kept in a buffer of the last 5000 lines.
// Callable from any thread; the shared state is serialised inside.
class DAVOLogManager {
public:
    using Parameters = std::optional<Value>;  // a dictionary
    using Tags = std::optional<std::vector<std::string>>;
    // Receives synced lines: level, timestamp text, message, tags.
    using SyncSink = std::function<void(const std::string& level, const std::string& timestamp,
                                        const std::string& message, const Tags& tags)>;

    static void init();

    // printf-style: every conversion ("%@", "%d", "%ld", "%s", ...) takes the next argument's
    // text; "%%" is a percent sign.
    static std::string logMessage(std::string_view format, std::initializer_list<LogArgument> arguments = {});

    static void logInfo(const std::string& message, Parameters parameters = std::nullopt,
                        Tags tags = std::nullopt);
    static void logWarning(const std::string& message, Parameters parameters = std::nullopt,
                           Tags tags = std::nullopt);
    static void logAlert(const std::string& message, Parameters parameters = std::nullopt,
                         Tags tags = std::nullopt);
    static void logHmmm(const std::string& message, Parameters parameters = std::nullopt,
                        Tags tags = std::nullopt);
    static void logInfoWithoutSyncingWithServer(const std::string& message);

    static void logWithLevel(const std::string& level, const std::string& message,
                             const Parameters& parameters, const Tags& tags, bool syncWithServer,
                             bool isInsecure);
    static std::string getSecureParamString(const Parameters& parameters);
    // A free text that leaves the app (a script error's message) under the same rules: a text
    // naming a password or a code is replaced whole, as a synced line is, and then its keyed
    // values are masked as below.
    static std::string maskSensitiveText(const std::string& text);
    // The text with the values of the current sensitive keys masked (LogMasking::maskKeyedValues).
    // Every part of every line the log writes is masked so, the text of each parameter too (a
    // message marked insecure excepted).
    static std::string maskKeyedValues(const std::string& text);
    // Every line terminator and other control character in the line, its level, message and tags
    // is written as an escape ("\n", "\r", "\t", "\v", "\u0000", "\u2028" …): one entry, one line.
    static void commitLogLine(const std::string& line, const std::string& level, const std::string& message,
                              const Parameters& parameters, const Tags& tags, bool syncWithServer);

    static std::vector<std::string> logs();
    static void setLogPrefix(const std::optional<std::string>& prefix);
    static void setSensitiveKeys(const std::optional<std::vector<std::string>>& keys);
    static std::vector<std::string> getDefaultSensitiveKeys();

    // Where synced lines go next (the log packet syncer installs itself here).
    static void setSyncSink(SyncSink sink);
    // Also print every buffered line to standard output (the host program).
    static void setEchoToStandardOutput(bool echo);
};
