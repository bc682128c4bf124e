/*
 * Checks Base64 decoding and encoding against tables of known pairs, then reads localized strings
 * from a JSON table in the app's resources. The lenient decoder drops foreign characters first and
 * judges the padding of what remains, while the strict one refuses such input outright. String
 * lookups answer with the caller's fallback whenever the table cannot give a string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSDataBase64.h"
#include "tests/support/AppHomeFixture.h"

TEST(Base64DecodingTest, SkipsCharactersOutsideTheAlphabetAndRefusesWhatIsThenNotBase64) {
    struct Case {
        const char* text;
        // Empty bytes mean the text decoded to nothing; nullopt means it was refused. "!!!" gives
        // the former, since no characters are left after skipping.
        std::optional<std::string> bytes;
    };
    // Bytes holding a zero are built with an explicit length, because a plain literal would end at
    // the zero.
    const Case cases[] = {
        {"", std::string()},
        {"aGVsbG8=", std::string("hello")},
        {"aGVs\nbG8=", std::string("hello")},
        {"a!GV sbG8=", std::string("hello")},
        {"AAE=", std::string("\x00\x01", 2)},
        {"/+8=", std::string("\xff\xef")},
        {"!!!", std::string()},
        {"aGVsbG8", std::nullopt},   // unpadded
        {"aG=Vsb==", std::nullopt},  // padding inside
        {"a===", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NSDataBase64::dataFromBase64IgnoringUnknownCharacters(c.text), c.bytes) << c.text;
        // Encoding the bytes and decoding them again must give the same bytes. Refused and empty
        // cases have nothing to send round.
        if (c.bytes && !c.bytes->empty()) {
            EXPECT_EQ(NSDataBase64::dataFromBase64IgnoringUnknownCharacters(
                          NSDataBase64::base64EncodedString(*c.bytes)),
                      c.bytes);
        }
    }
}

TEST(Base64DecodingTest, StrictDecodingTakesNothingOutsideTheAlphabet) {
    // The space and the trailing newline, which the lenient decoder would skip, are enough for a
    // refusal here.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"aGVsbG8=", std::string("hello")}, {"", std::string()},       {"aGVs bG8=", std::nullopt},
        {"aGVsbG8=\n", std::nullopt},       {"aGVsbG8", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(NSDataBase64::dataFromBase64(text), bytes) << text;
}

TEST(Base64EncodingTest, PadsTheLastGroupAndUsesTheStandardAlphabet) {
    // "f" is 01100110: its first six bits are 25, Z, and the last two padded with zeros are 32, g,
    // so two pad signs complete the group.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\x00\xff\xef\xbe", 4), "AP/vvg=="},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(NSDataBase64::base64EncodedString(bytes), text) << text;
}

class BundleStringTableTest : public AppHomeFixture {};

TEST_F(BundleStringTableTest, KeysReadFromTheDefaultTableWithTheValueAsFallback) {
    NSBundle& bundle = NSBundle::mainBundle();
    // The third argument is a note that goes with the key and does not appear in the result.
    EXPECT_EQ(bundle.localizedStringForKey("card.title", "card.title", "no table yet"), "card.title");
    writeResource("Localizable.json", R"({"card.title": "Company card", "count": 3})");
    EXPECT_EQ(bundle.localizedStringForKey("card.title", "card.title"), "Company card");
    EXPECT_EQ(bundle.localizedStringForKey("missing", "fallback"), "fallback");
    // The key exists but holds a number, so it counts as having no string.
    EXPECT_EQ(bundle.localizedStringForKey("count", "count"), "count");
    writeResource("Localizable.json", "not json");
    // The table read earlier must not answer once the file has become unreadable.
    EXPECT_EQ(bundle.localizedStringForKey("card.title", "card.title"), "card.title");
}
