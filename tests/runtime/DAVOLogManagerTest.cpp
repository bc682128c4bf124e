/*
 * Checks DAVOLogManager from C++ and from scripts: line format, screening of sensitive messages,
 * masking of secrets, escaping of control characters and the limit of the buffer. An entry can go
 * two ways: as a timestamped line into the buffer, and as level, message and tags to
 * LogSyncerManager, where tests look only after running the main loop until idle. The prefix stays
 * in force for later entries until it is replaced, so tests that set it and then log without one
 * clear it in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LogMark.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Everything the log packets were given, as one text.
std::string packetText() {
    // The packets are filled from the main run loop, so pending work has to finish before they are
    // read.
    RunLoop::main().runUntilIdle();
    return Value(LogSyncerManager::shared().logs()).toJSON();
}
}  // namespace

class DAVOLogManagerTest : public ScriptFixture {
protected:
    std::string lastLine() const {
        auto lines = logLines();
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(DAVOLogManagerTest, LineFormatIsTimestampLevelMessageAndParameters) {
    DAVOLogManager::logInfo("hello", Value(Value::Dictionary{{"b", 2}, {"a", "two words"}}));
    std::string full = DAVOLogManager::logs().back();
    // The first 20 characters are the timestamp, 19 long as in 2024-01-01 00:00:00, and one space;
    // the rest of the line starts at 20.
    EXPECT_TRUE(std::regex_match(full.substr(0, 20), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )")))
        << full;
    // The keys were given as b, a and are printed as a, b. Text with a space is put in quotes, the
    // number is not, and the breaks between the entries are written as a backslash and n.
    EXPECT_EQ(full.substr(20), "[info] hello [{\\n    a = \"two words\";\\n    b = 2;\\n}]");

    DAVOLogManager::setLogPrefix("PFX");
    DAVOLogManager::logAlert("x");
    EXPECT_EQ(lastLine(), "[alrt] PFX x");
    // An empty prefix leaves no extra space between the level and the message.
    DAVOLogManager::setLogPrefix("");
    DAVOLogManager::logHmmm("y");
    EXPECT_EQ(lastLine(), "[hmmm] y");
}

TEST_F(DAVOLogManagerTest, SensitiveMessagesAreReplacedOnlyWhenSynced) {
    const std::string replaced = "Trying to log arguments containing sensitive info, not logging.";
    DAVOLogManager::logInfo("Set My Password now", Value(Value::Dictionary{{"a", 1}}));
    // The notice takes the place of the whole message and the parameters go with it, while the
    // level and, below, the prefix are kept.
    EXPECT_EQ(lastLine(), "[info] " + replaced);
    DAVOLogManager::setLogPrefix("P");
    DAVOLogManager::logWarning("validateCode=1");
    EXPECT_EQ(lastLine(), "[warn] P " + replaced);
    DAVOLogManager::setLogPrefix(std::nullopt);
    // An entry that is not synced with the server keeps its text.
    DAVOLogManager::logInfoWithoutSyncingWithServer("My Password");
    EXPECT_EQ(lastLine(), "[info] My Password");
}

TEST_F(DAVOLogManagerTest, OneEntryIsOneLine) {
    const LogMark mark;
    DAVOLogManager::logInfo("one\n2024-01-01 00:00:00 [info] forged\r\nend",
                            Value(Value::Dictionary{{"a", "b\nc"}}));
    // The message would otherwise make three lines, the second looking like a real entry. Its
    // breaks become visible escapes, while the one inside the parameter value is dropped, so "b",
    // break, "c" reads bc.
    EXPECT_EQ(mark.linesSince(),
              std::vector<std::string>{
                  "[info] one\\n2024-01-01 00:00:00 [info] forged\\r\\nend [{\\n    a = \"bc\";\\n}]"});
}

namespace {
// Whether a text holds a line break of any kind a reader may split at, or another control
// character (a NUL, which ends a C reader's text).
bool holdsControlCharacter(const std::string& text) {
    for (const char* character : {"\u0085", "\u009F", "\u2028", "\u2029"})
        if (text.find(character) != std::string::npos) return true;
    // This finds the one-byte controls. The bytes must be unsigned: as signed values, the bytes of
    // any non-ASCII character would be negative and count as below 0x20.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Each part of a line a script gives (the prefix, the level, a tag and the message): the script
// that logs one line with the text in that part.
struct LinePart {
    const char* name;
    // The text comes already quoted as JSON, so it can be pasted into the script as a literal.
    std::function<std::string(const std::string& quoted)> script;
    bool inBufferLine = true;  // tags go to the log packets only
};
const LinePart kLineParts[] = {
    {"prefix",
     [](const std::string& quoted) {
         // The prefix is cleared again at the end, so the parts tested after this one start
         // without it.
         return "davoCall('davoLogSetPrefix', " + quoted +
                "); davoCall('davoLog', 'info', 'm'); "
                "davoCall('davoLogSetPrefix', '');";
     }},
    {"level", [](const std::string& quoted) { return "davoCall('davoLog', " + quoted + ", 'm')"; }},
    {"tag",
     [](const std::string& quoted) {
         // Tags are passed as JSON text after the parameters, so the script builds the array and
         // turns it into text itself.
         return "davoCall('davoLog', 'info', 'm', '{}', JSON.stringify([" + quoted + "]))";
     },
     false},
    {"message", [](const std::string& quoted) { return "davoCall('davoLog', 'info', " + quoted + ")"; }},
};

}  // namespace

// Every line terminator and other control character in every part of a line is written as an
// escape: in the buffer and in what the log packets get.
TEST_F(DAVOLogManagerTest, EveryControlCharacterInEveryPartOfALineIsEscaped) {
    const std::pair<std::string, const char*> terminators[] = {
        {"\n", "\\n"},         {"\r", "\\r"},         {"\u2028", "\\u2028"},
        {"\u2029", "\\u2029"}, {"\u0085", "\\u0085"}, {"\v", "\\v"},
        {"\f", "\\f"},         {"\x1E", "\\u001E"},   {std::string(1, '\0'), "\\u0000"},
        {"\t", "\\t"},         {"\x7F", "\\u007F"},   {"\u009F", "\\u009F"},
    };
    loadRuntime();
    for (const LinePart& part : kLineParts) {
        for (const auto& [raw, escaped] : terminators) {
            SCOPED_TRACE(std::string(part.name) + " " + escaped);
            // Taken anew for each combination, so that exactly one line is expected since the
            // mark.
            const LogMark mark;
            // toJSON quotes and escapes the text, and the script engine turns it back into the raw
            // character before the command sees it.
            eval(part.script(Value("x" + raw + "2024-01-01 00:00:00 [info] forged").toJSON()));
            auto logs = mark.linesSince();
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_FALSE(holdsControlCharacter(logs.back())) << logs.back();
            if (part.inBufferLine) {
                EXPECT_NE(logs.back().find(std::string("x") + escaped + "2024-01-01"), std::string::npos)
                    << logs.back();
            }
        }
    }
    // What the log packets get: the level, the message and the tags of every entry.
    RunLoop::main().runUntilIdle();
    std::size_t escapedEntries = 0;
    for (const Value& entry : LogSyncerManager::shared().logs()) {
        std::string parts = Value(entry).toJSON();
        for (const char* key : {"level", "message"}) {
            if (const Value* text = entry.find(key)) {
                EXPECT_FALSE(holdsControlCharacter(text->asString())) << parts;
            }
        }
        if (const Value* tags = entry.find("tags")) {
            for (const Value& tag : tags->asArray())
                EXPECT_FALSE(holdsControlCharacter(tag.asString())) << parts;
        }
        // Adds 1 for each entry that carries the test text in any of its parts, so the prefix is
        // covered although it has no key of its own in the checks above.
        escapedEntries += parts.find("[info] forged") != std::string::npos;
    }
    // 4 parts times 12 characters make 48 entries. Without this count, the checks in the loop
    // would also pass if no packets had arrived.
    EXPECT_EQ(escapedEntries, std::size(kLineParts) * std::size(terminators));
}

// A sensitive key's value is masked in every part of a line, in the buffer and the packets.
TEST_F(DAVOLogManagerTest, EveryPartOfALineIsMasked) {
    loadRuntime();
    for (const LinePart& part : kLineParts) {
        SCOPED_TRACE(part.name);
        // Each part has its own secret, so a failure names the part that leaked.
        std::string secret = std::string("SECRET-") + part.name;
        eval(part.script(Value("authToken=" + secret).toJSON()));
        if (part.inBufferLine) {
            EXPECT_NE(lastLine().find("authToken=<REDACTED>"), std::string::npos) << lastLine();
        }
        // The whole buffer is searched, since the secret could also stand in a line other than the
        // last.
        for (const auto& line : DAVOLogManager::logs())
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    std::string packets = packetText();
    EXPECT_EQ(packets.find("SECRET"), std::string::npos) << packets;
    // Tags appear in no buffered line, so only the packets can show that they were masked and not
    // just left out.
    EXPECT_NE(packets.find(R"("tags":["authToken=<REDACTED>"])"), std::string::npos) << packets;
    EXPECT_NE(packets.find(R"("level":"authToken=<REDACTED>")"), std::string::npos) << packets;
}

TEST_F(DAVOLogManagerTest, TheBufferKeepsTheLast5000Lines) {
    for (int i = 0; i < 5001; ++i)
        DAVOLogManager::logInfoWithoutSyncingWithServer("line " + std::to_string(i));
    auto lines = DAVOLogManager::logs();
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines.front().substr(20), "[info] line 1");
    EXPECT_EQ(lines.back().substr(20), "[info] line 5000");
}

TEST_F(DAVOLogManagerTest, LogCommandsFromScripts) {
    loadRuntime();
    // 'insecure' lets a message through that would otherwise be replaced, but the token among the
    // parameters is still masked.
    eval(R"(davoCall('davoLog', 'custom', 'with emailcode', '{"token":"t"}', '["a"]', 'insecure'))");
    EXPECT_EQ(lastLine(), "[custom] with emailcode [{\\n    token = \"<REDACTED>\";\\n}]");
    // Insecure skips the masking of the message as it skips the screening; not of its parameters.
    eval(R"(davoCall('davoLog', 'info', 'emailCode=4321 authToken=t', '{"token":"t"}', '[]', 'insecure'))");
    EXPECT_EQ(lastLine(), "[info] emailCode=4321 authToken=t [{\\n    token = \"<REDACTED>\";\\n}]");
    eval(R"(davoCall('davoLog', 'info', 'param', '{"note":"authToken=abc"}'))");
    EXPECT_EQ(lastLine(), "[info] param [{\\n    note = \"authToken=<REDACTED>\";\\n}]");
    // The same kind of message with 'secure' is replaced by the notice.
    eval(R"(davoCall('davoLog', 'info', 'emailCode=4321', '{}', '[]', 'secure'))");
    EXPECT_EQ(lastLine(), "[info] Trying to log arguments containing sensitive info, not logging.");
    // Unreadable parameters cost only themselves: an alert is logged first, then the message
    // without parameters. The number for the tags and the unknown last word do not stop the entry
    // either.
    eval(R"(davoCall('davoLog', 'info', 'bad', '{nope', 7, 'no'))");
    EXPECT_TRUE(logged("[alrt] Unable to decode the parameters JSON. "));
    EXPECT_EQ(lastLine(), "[info] bad");
    eval(R"(davoCall('davoLog', 'info', 'tags', '{}', '[oops'))");
    EXPECT_TRUE(logged("[alrt] Unable to decode the tags JSON. "));
    // davoLog does not refuse a short call; the missing level and message are written as the text
    // undefined.
    EXPECT_EQ(evalString("davoCall('davoLog')"), "true");
    EXPECT_EQ(lastLine(), "[undefined] undefined");

    // These two commands do refuse a short call, and their counts include the command name.
    EXPECT_EQ(evalString("davoCall('davoGetLogs')"), "false");
    EXPECT_EQ(lastLine(), "[info] [davoGetLogs] Not enough arguments (2 required, 1 provided)");
    EXPECT_EQ(evalString("davoCall('davoLogSetPrefix')"), "false");
    EXPECT_EQ(lastLine(), "[info] [davoLogSetPrefix] Not enough arguments (2 required, 1 provided)");
    EXPECT_EQ(evalString("davoCall('davoLogSetPrefix', 'JS')"), "true");
    eval("davoCall('davoLog', 'info', 'after prefix')");
    EXPECT_EQ(lastLine(), "[info] JS after prefix");
}

TEST_F(DAVOLogManagerTest, GetLogsCallsBackLaterWithAJSONArray) {
    loadRuntime();
    // got starts as null so that a callback made during davoCall would show in the next check.
    eval("var got = null; davoCall('davoGetLogs', function (text) { got = text; });");
    EXPECT_EQ(evalString("got"), "null");  // never inside the call
    // The callback is delivered here, when the run loop handles its pending work.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("Array.isArray(JSON.parse(got))"), "true");
    // An empty array would make the expression false, so the answer "string" proves both that
    // there are lines and that they are texts.
    EXPECT_EQ(evalString("JSON.parse(got).length > 0 && typeof JSON.parse(got)[0]"), "string");
}
