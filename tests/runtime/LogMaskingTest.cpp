#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/LogMasking.h"
#include "app/runtime/LogSyncerManager.h"
#include "platform/foundation/RunLoop.h"
#include "tests/support/LogMark.h"
#include "tests/support/ScriptFixture.h"

// The masking's tables, played through the log as its callers play them: each text logged
// natively, synced and not, and by the scripts, and what the log packets get.
class LogMaskingTest : public ScriptFixture {
protected:
    std::string lastLine() const {
        auto lines = logLines();
        return lines.empty() ? "" : lines.back();
    }

    // Everything the log packets were given, as one text.
    static std::string packetText() {
        RunLoop::main().runUntilIdle();
        return Value(LogSyncerManager::shared().logs()).toJSON();
    }

    // The message logged natively, synced and not, and by the scripts, is written as `logged`
    // each time. The runtime must be loaded.
    void expectLoggedAs(const std::string& message, const std::string& logged) {
        for (bool synced : {true, false}) {
            if (synced) {
                DAVOLogManager::logInfo(message);
            } else {
                DAVOLogManager::logInfoWithoutSyncingWithServer(message);
            }
            EXPECT_EQ(lastLine(), "[info] " + logged);
        }
        eval("davoCall('davoLog', 'info', " + Value(message).toJSON() + ")");
        EXPECT_EQ(lastLine(), "[info] " + logged);
    }
};

// Nested renderings are escaped, then the escapes stripped; the outer line breaks stay.
TEST_F(LogMaskingTest, ParametersAreMaskedByKeyAtEveryDepth) {
    struct Case {
        const char* json;
        const char* rendered;
    };
    const Case cases[] = {
        {R"({"Password":"p","n":5})", "[{\\n    Password = \"<REDACTED>\";\\n    n = 5;\\n}]"},
        {R"({"TOKEN":{"a":1}})", "[{\\n    TOKEN = \"<REDACTED>\";\\n}]"},
        {R"({"outer":{"authToken":"t","ok":"v"}})",
         "[{\\n    outer = \"{    authToken = \"<REDACTED>\";    ok = v;}\";\\n}]"},
        {R"({"list":[1,2]})", "[]"},
        {R"({})", "[]"},
        {R"({"password":null})", "[{\\n    password = \"<null>\";\\n}]"},
        {R"({"password":[1]})", "[]"},
        // A text under an ordinary key is masked as a message is, at every depth.
        {R"({"note":"authToken=abc","status":"ok userID=5"})",
         "[{\\n    note = \"authToken=<REDACTED>\";\\n    status = \"ok userID=5\";\\n}]"},
        {R"({"outer":{"note":"retry with token\uFF1Aabc"}})",
         "[{\\n    outer = \"{    note = \"retry with token\uFF1A<REDACTED>\";}\";\\n}]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DAVOLogManager::logInfo("m", Value::parseJSON(c.json));
        EXPECT_EQ(lastLine(), std::string("[info] m ") + c.rendered);
    }

    DAVOLogManager::setSensitiveKeys(std::vector<std::string>{"custom"});
    DAVOLogManager::logInfo("m", Value(Value::Dictionary{{"custom", 1}, {"password", "shown"}}));
    EXPECT_EQ(lastLine(), "[info] m [{\\n    custom = \"<REDACTED>\";\\n    password = shown;\\n}]");
}

TEST_F(LogMaskingTest, KeyedSecretsInAnyMessageAreMaskedWhereverTheLineGoes) {
    struct Case {
        const char* message;
        const char* logged;
    };
    const Case cases[] = {
        {"request failed authToken=S1", "request failed authToken=<REDACTED>"},
        {R"({"authToken":"ab\"S2"} more)", R"({"authToken":"<REDACTED>"} more)"},
        {"authToken\t=S3 after", "authToken\\t=<REDACTED>"},
        {"token:\tS4", "token:\\t<REDACTED>"},
        {"Authorization: Bearer S5", "Authorization: Bearer <REDACTED>"},
        {"authorization=Basic S6, next", "authorization=Basic <REDACTED>, next"},
        {"Authorization: S7", "Authorization: <REDACTED>"},
        // A text quoted once more, and an escaped line break before the key.
        {R"({\"cookie\":\"S8\\\"x\"})", R"({\"cookie\":\"<REDACTED>\"})"},
        {R"(first\nsso=S9)", R"(first\nsso=<REDACTED>)"},
        {"tokens=1 mytoken=2", "tokens=1 mytoken=2"},
        // A value wrapped onto the next line, a no-break space around the separator, a
        // URL-encoded query inside another, and a bearer credential without its header name.
        {"authToken=\nS10 next", "authToken=\\n<REDACTED>"},
        {"authToken\u00A0=\u00A0S11, next", "authToken\u00A0=\u00A0<REDACTED>, next"},
        {"open /login?next=%2Fhome%3FauthToken%3DS12%26view%3D1",
         "open /login?next=%2Fhome%3FauthToken%3D<REDACTED>%26view%3D1"},
        {"retry with Bearer eyJhbGciOiJIUzI1NiJ9.S13.", "retry with Bearer <REDACTED>."},
        {"bearer S14-opaque", "bearer <REDACTED>"},
        // The compatibility forms of "=" and ":" separate a key from its value as they do: the
        // full-width, small and vertical forms, also percent-encoded.
        {"req token\uFF1DS15", "req token\uFF1D<REDACTED>"},
        {"authToken \uFF1A S16, next", "authToken \uFF1A <REDACTED>, next"},
        {"cookie\uFE66S17; next", "cookie\uFE66<REDACTED>; next"},
        {"{\"sso\"\uFE55\"S18\"}", "{\"sso\"\uFE55\"<REDACTED>\"}"},
        {"idToken\uFE13S19", "idToken\uFE13<REDACTED>"},
        {"login?token%EF%BC%9DS20%26x%3D1", "login?token%EF%BC%9D<REDACTED>%26x%3D1"},
        // Words after the word are left alone.
        {"the bearer of bad news: Bearer token expired", "the bearer of bad news: Bearer token expired"},
    };
    loadRuntime();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        expectLoggedAs(c.message, c.logged);
    }
    // What the log packets get is masked the same way.
    RunLoop::main().runUntilIdle();
    std::string packets = Value(LogSyncerManager::shared().logs()).toJSON();
    for (const char* secret : {"S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7",  "S8",  "S9",  "S10",
                               "S11", "S12", "S13", "S14", "S15", "S16", "S17", "S18", "S19", "S20"})
        EXPECT_EQ(packets.find(secret), std::string::npos) << secret;
    EXPECT_NE(packets.find("request failed authToken=<REDACTED>"), std::string::npos);
}

// A value is masked whole, to the end of its field: a quoted value to its closing quote, a bare
// one up to the separator or closing mark after it, the line's end or the text's end, whatever
// spaces it holds; and in a percent-encoded text, once or several times over, its key and its
// quotes encoded too.
TEST_F(LogMaskingTest, AKeyedValueIsMaskedToTheEndOfItsFieldPercentEncodedOrNot) {
    struct Case {
        const char* message;
        const char* logged;
    };
    const Case cases[] = {
        {"cardNumber=4111 1111 1111 1111", "cardNumber=<REDACTED>"},
        {"cardNumber: \"4111 1111 1111 1112\", holder: Ann", "cardNumber: \"<REDACTED>\", holder: Ann"},
        {"cardNumber='4111 1111 1111 1113'; holder=Ann", "cardNumber='<REDACTED>'; holder=Ann"},
        {"cardNumber=4111 1111 1111 1114, holder=Ann", "cardNumber=<REDACTED>, holder=Ann"},
        {"cardNumber=4111 1111 1111 1115; holder=Ann", "cardNumber=<REDACTED>; holder=Ann"},
        {"cardNumber=4111 1111 1111 1116&holder=Ann", "cardNumber=<REDACTED>&holder=Ann"},
        {"cardNumber=4111 1111 1111 1117 \nholder=Ann", "cardNumber=<REDACTED> \\nholder=Ann"},
        {"{cardNumber = 4111 1111 1111 1118} [ssn: 123 45 6789] (token=abc def)",
         "{cardNumber = <REDACTED>} [ssn: <REDACTED>] (token=<REDACTED>)"},
        // Encoded once, twice and three times; an encoded key; URL-encoded JSON.
        {"pay?cardNumber%3D4111%201111%201111%201119%26holder%3DAnn",
         "pay?cardNumber%3D<REDACTED>%26holder%3DAnn"},
        {"next=%252Fpay%253FcardNumber%253D4111%25201111%25201111%25201120%2526holder%253DAnn",
         "next=%252Fpay%253FcardNumber%253D<REDACTED>%2526holder%253DAnn"},
        {"next=%25252Fpay%25253FauthToken%25253DT-triple%252526x",
         "next=%25252Fpay%25253FauthToken%25253D<REDACTED>%252526x"},
        {"login?%61uthToken%3DT-encoded-key%26x%3D1", "login?%61uthToken%3D<REDACTED>%26x%3D1"},
        {"data=%7B%22authToken%22%3A%22T-encoded-json%22%2C%22x%22%3A1%7D",
         "data=%7B%22authToken%22%3A%22<REDACTED>%22%2C%22x%22%3A1%7D"},
        {"data=%257B%2522cardNumber%2522%253A%25224111%25201111%25201111%25201121%2522%257D",
         "data=%257B%2522cardNumber%2522%253A%2522<REDACTED>%2522%257D"},
        // A bearer credential with its padding.
        {"retry with Bearer dGVzdDpULXBhZGRlZA==, later", "retry with Bearer <REDACTED>, later"},
        // A quote closes only a value it opened: an apostrophe in a bare value is the value's.
        {"answer=O'Brien, next", "answer=<REDACTED>, next"},
        {"question=What's your pet's name", "question=<REDACTED>"},
        // A separator encoded more times than the key's "=" is data of the value.
        {"token=abc%2Cdef&x=1", "token=<REDACTED>&x=1"},
        {"login?token=abc%27def%26x%3D1", "login?token=<REDACTED>"},
        {"x&token=sec%2526ret&y", "x&token=<REDACTED>&y"},
        {"next=%2Fpay%3FauthToken%3DT-nested%2526x%3D1%26y%3D2",
         "next=%2Fpay%3FauthToken%3D<REDACTED>%26y%3D2"},
        // After a space, another pair or an opening JSON or bracket ends a bare value; words
        // without one are the value's.
        {"authToken=T-pair userID=5 status=ok", "authToken=<REDACTED> userID=5 status=ok"},
        {"token=T-json {\"status\":\"ok\"}", "token=<REDACTED> {\"status\":\"ok\"}"},
        {"token=T-quoted-pair  \"status\":\"ok\"", "token=<REDACTED>  \"status\":\"ok\""},
        {"cookie: 'T-quoted=1' token= \"T-quoted-value\"", "cookie: '<REDACTED>' token= \"<REDACTED>\""},
        {"token=T-list [1, 2] (retry)", "token=<REDACTED> [1, 2] (retry)"},
        {"authToken=T-first token=T-second note\uFF1Aok",
         "authToken=<REDACTED> token=<REDACTED> note\uFF1Aok"},
        {"answer=correct horse battery staple", "answer=<REDACTED>"},
        {"q=authToken%3DT-encoded-pair%20view%3D1", "q=authToken%3D<REDACTED>%20view%3D1"},
        {"token=T-space%2520encoded%253Dtwice", "token=<REDACTED>"},
        // After a colon the blank is only how the value is written: a value that reads as a pair
        // is the value.
        {"Cookie: session=T-cookie", "Cookie: <REDACTED>"},
        {"cookie: sid=T-sid; path=/", "cookie: <REDACTED>; path=/"},
        {"authToken: user:T-colon-pair", "authToken: <REDACTED>"},
        {"token\uFF1A a=T-wide-colon", "token\uFF1A <REDACTED>"},
    };
    loadRuntime();
    const LogMark mark;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        expectLoggedAs(c.message, c.logged);
    }
    // A NUL inside a value is the value's, as any other byte: nothing after it shows.
    using namespace std::string_literals;
    expectLoggedAs("token=T-nul\0T-after-nul, next"s, "token=<REDACTED>, next");
    expectLoggedAs("token=T-nul \0T-after-nul-space"s, "token=<REDACTED>");
    // Nothing of a secret reaches the buffer or what the log packets get.
    std::string packets = packetText();
    for (const char* secret : {"1111",
                               "%25201111",
                               "T-triple",
                               "T-encoded-key",
                               "T-encoded-json",
                               "123 45",
                               "6789",
                               "abc def",
                               "dGVzdDpULXBhZGRlZA",
                               "Brien",
                               "pet's",
                               "%2Cdef",
                               "%27def",
                               "%2526ret",
                               "T-nested",
                               "T-pair",
                               "T-json",
                               "T-quoted",
                               "T-list",
                               "T-first",
                               "T-second",
                               "horse",
                               "T-encoded-pair",
                               "T-space",
                               "encoded%253Dtwice",
                               "T-nul",
                               "T-cookie",
                               "T-sid",
                               "T-colon-pair",
                               "T-wide-colon",
                               "T-after-nul"}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(packets.find(secret), std::string::npos) << packets;
        for (const auto& line : mark.linesSince()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// Text that names no sensitive key before a separator is written as it stands, percent-encoded or
// not: the masking never takes an ordinary value for a secret.
TEST_F(LogMaskingTest, OrdinaryTextIsWrittenAsItStands) {
    const char* ordinary[] = {
        "tokens=1 mytoken=2 token_type=bearer csrfTokenName=x sso_enabled=true",
        "the bearer of bad news: Bearer token expired",
        "token expired, signing in again",
        "Loaded 3 answers and 2 questions; the answer is 42",
        "Authorization header missing (401)",
        "reportID=42; policyID=ABC, amount=12.50 USD & 3 receipts",
        R"({"reportID":"42","name":"March travel","tokenCount":3})",
        "open https://ex.test/search?q=card%20number&page=2#top",
        "%7B%22name%22%3A%22Ann%22%2C%22tokens%22%3A2%7D",
        "next=%252Fhome%253Fview%253D1%2526tab%253Dinbox",
        "x%3Dtokens%3D1 %2561nswers%3D2",
        "upload 100% done, 50%off, %ZZ, 5% of %",
        "question (optional) and answer later",
        // An empty value takes nothing after it; a compatibility separator after an ordinary name.
        "authToken= status=ok",
        "token= userID=5, cookie=\u3000\"status\":\"ok\"",
        "tokens\uFF1D1 reportID\uFF1A42 ratio 16\u22369",
    };
    loadRuntime();
    for (const char* text : ordinary) {
        SCOPED_TRACE(text);
        expectLoggedAs(text, text);
    }
}

// A masking reads its own keys, in any case, whatever keys the log holds; an Authorization
// header's credential and a bearer credential are masked with no key at all.
TEST(LogMaskingUnitTest, AMaskingReadsItsOwnKeysInAnyCase) {
    const LogMasking custom({"Custom"});
    EXPECT_TRUE(custom.isSensitiveKey("CUSTOM"));
    EXPECT_FALSE(custom.isSensitiveKey("token"));
    EXPECT_EQ(custom.maskKeyedValues("CUSTOM=1 token=2"), "CUSTOM=<REDACTED> token=2");

    const LogMasking none;
    EXPECT_EQ(none.maskKeyedValues("authToken=1, Authorization: Bearer abc-123, then Bearer eyJh.x.y"),
              "authToken=1, Authorization: Bearer <REDACTED>, then Bearer <REDACTED>");
}
