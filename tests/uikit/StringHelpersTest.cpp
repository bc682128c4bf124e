/*
 * Tests text helpers that space out characters, bold email addresses and turn HTML into attributed
 * text. The fixture registers the app's font faces and the HTML renderer's font table, which are
 * process-wide and have to be reset afterwards. Address bolding is checked against hand-written
 * cases and then against the shared email expression on thousands of generated texts. Attributes
 * are counted in UTF-16 units while std::string counts bytes, so the two kinds of position agree
 * only for ASCII text.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "app/runtime/DAVOUtils.h"
#include "app/uikit/StringTallyvane.h"
#include "platform/html/HTMLRendererFonts.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "tests/support/ScriptFixture.h"
#include "tests/support/TextLooks.h"

namespace {

// Compared with the log, so it must match the logged wording exactly.
const char* const kRendererNil =
    "Attempted to process an HTML string to AttributedString, but it returned nil";

// The app's faces from the bundle, and the renderer's font table as the app delegate sets it.
class StringHelpersTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Gives the app's font names real files to load, so that the tests can ask for the faces
        // by name.
        writeResource("AppFonts.json", R"({
            "TallyvaneNeue-Regular": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "TallyvaneNeue-Bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})");
        HTMLRendererFonts::setOverrideFontName("TallyvaneNeue-Regular", "TallyvaneNeue", false, false);
        HTMLRendererFonts::setOverrideFontName("TallyvaneNeue-Bold", "TallyvaneNeue", true, false);
    }
    void TearDown() override {
        // Both tables are static and would otherwise carry over into other tests.
        HTMLRendererFonts::reset();
        UIFont::resetRegisteredFonts();
        ScriptFixture::TearDown();
    }

    // Looks at every UTF-16 unit, so even an attribute on a single unit is found.
    static bool anyUnitHas(const NSMutableAttributedString& text, const std::string& key) {
        for (std::size_t i = 0; i < text.length(); ++i)
            if (text.attributeAtIndex(key, i).has_value()) return true;
        return false;
    }
};

TEST_F(StringHelpersTest, InsertingSpacesGroupsUserPerceivedCharacters) {
    // The literals below are split after their hex escapes on purpose: an escape takes every hex
    // digit that follows, so the b, c and d of "bcd" would be swallowed by it.
    struct Case {
        const char* text;
        int every;
        const char* expected;
    } cases[] = {
        {"abcdefgh", 4, "abcd efgh"},
        {"abcdefghi", 4, "abcd efgh i"},
        {"abcd", 4, "abcd"},
        {"abcdefghijklmnop", 4, "abcd efgh ijkl mnop"},
        {"", 4, ""},
        {"abc", 1, "a b c"},
        // A letter with a combining accent and a flag are one character each.
        {"e\xCC\x81"
         "bcd"
         "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
         "x",
         4,
         "e\xCC\x81"
         "bcd \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
         "x"},
        // No group size to divide by: the text comes back as it was.
        {"abcdefgh", 0, "abcdefgh"},
        {"abcdefgh", -3, "abcdefgh"},
    };
    // Spaces go between groups and never at the end: 8 letters by 4 give one space, and 9 give two
    // with a last group of one. In the accented case the e with its accent counts once, so it
    // fills the first group together with b, c and d.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.every));
        EXPECT_EQ(StringTallyvane::insertingSpaces(c.text, c.every), c.expected);
    }
}

TEST_F(StringHelpersTest, EveryEmailAddressIsBoldAndTheRestHasNoFont) {
    std::string text = "Write to ann@example.com or BOB.SMITH@EXAMPLE.ORG today";
    NSMutableAttributedString bolded = StringTallyvane::boldingEmailAddresses(text, 13);
    EXPECT_EQ(bolded.string(), text);
    // Byte positions can serve as unit positions because the text is ASCII: the addresses cover 9
    // to 23 and 28 to 48.
    std::size_t first = text.find("ann@"), second = text.find("BOB");
    std::size_t firstEnd = first + std::string("ann@example.com").size();
    std::size_t secondEnd = second + std::string("BOB.SMITH@EXAMPLE.ORG").size();
    for (std::size_t i = 0; i < bolded.length(); ++i) {
        SCOPED_TRACE(i);
        bool inAddress = (i >= first && i < firstEnd) || (i >= second && i < secondEnd);
        auto font = fontAt(bolded, i);
        if (!inAddress) {
            // No attributes at all outside an address, not merely a font that isn't bold.
            EXPECT_TRUE(bolded.attributesAtIndex(i).empty());
            continue;
        }
        ASSERT_TRUE(font);
        EXPECT_EQ(font->fontName(), "TallyvaneNeue-Bold");
        EXPECT_EQ(font->pointSize(), 13);
    }

    NSMutableAttributedString plain = StringTallyvane::boldingEmailAddresses("no addresses @ here", 13);
    EXPECT_FALSE(anyUnitHas(plain, NSFontAttributeName));
}

// The bold runs as "start+length" in UTF-16 units, comma separated.
std::string boldRuns(const NSMutableAttributedString& text) {
    // Any font counts as bold here, since text outside an address has none. Adjacent matches merge
    // into one run, so two matches with no gap between them cannot be told from a single long one.
    std::string runs;
    std::size_t i = 0;
    while (i < text.length()) {
        if (!text.attributeAtIndex(NSFontAttributeName, i).has_value()) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.length() && text.attributeAtIndex(NSFontAttributeName, i).has_value()) ++i;
        runs += (runs.empty() ? "" : ",") + std::to_string(start) + "+" + std::to_string(i - start);
    }
    return runs;
}

// The same runs straight from the shared address expression over the whole text.
std::string expressionRuns(const std::string& text) {
    NSMutableAttributedString marked(text);
    // boldRuns asks only whether the font attribute is present, so a plain int will do as the
    // mark.
    for (const NSRange& match : DAVOUtils::emailRegex()->matchesInString(text))
        marked.addAttribute(NSFontAttributeName, std::any(1), match);
    return boldRuns(marked);
}

TEST_F(StringHelpersTest, AddressesAreFoundWhereverTheyTouchOtherText) {
    struct Case {
        const char* text;
        const char* bold;
    } cases[] = {
        {"no addresses here", ""},
        {"@", ""},
        {"@@ @ a@ @b.cc", ""},
        {"a@b.cc", "0+6"},
        {"ann@example.com, bob@example.org; carl@x.io.", "0+15,17+15,34+9"},
        {"(ann@example.com)<bob@EXAMPLE.org>", "1+15,18+15"},
        {"a@b@c.com", "2+7"},
        {"a@b.c.d@e.fg", "2+10"},
        {"x@y.cc1@d.ee", "0+12"},
        {"first.last+tag%1@sub-domain.example.co.uk", "0+41"},
        {"a@b.c", ""},
        {"a@b.cd2", "0+6"},
        {"a@b.com.x@c.com", "0+15"},  // two matches side by side,
        {"name@host.123", ""},
        {"..-@-.ab", "0+8"},
        {"\xC3\xA9t\xC3\xA9@caf\xC3\xA9.fr, \xC3\xA9@x.fr", ""},
        {"\xC5\xBF@\xE2\x84\xAA.ab", "0+6"},  // long s and Kelvin sign match their ASCII letters
        {"\xF0\x9F\x98\x80me@x.io\xF0\x9F\x98\x80", "2+7"},
        {"user@domain.com@other.net", "0+15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(boldRuns(StringTallyvane::boldingEmailAddresses(c.text, 13)), c.bold);
    }

    // Short texts over an alphabet of every kind of character the expression treats apart.
    const char* const pieces[] = {"a",
                                  "Z",
                                  "7",
                                  ".",
                                  "-",
                                  "_",
                                  "%",
                                  "+",
                                  "@",
                                  " ",
                                  ",",
                                  "\xC3\xA9",
                                  "\xC5\xBF",
                                  "\xE2\x84\xAA",
                                  "\xF0\x9F\x98\x80",
                                  "co"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 1 to 14 pieces; "co" and the non-ASCII pieces make the text longer in bytes than
        // that.
        int length = 1 + round % 14;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Uses the upper bits of the state, since the low bits of such a generator repeat
            // after a few steps. The multiplication wraps at 32 bits, which is well defined for
            // unsigned numbers.
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        SCOPED_TRACE(text);
        // Stops at the first difference, with the generated text in the trace.
        ASSERT_EQ(boldRuns(StringTallyvane::boldingEmailAddresses(text, 13)), expressionRuns(text));
    }
}

TEST_F(StringHelpersTest, EmailRangesCountUTF16UnitsAfterWideCharacters) {
    // An emoji before the address takes two units: the bold range must still cover the address.
    std::string text = "\xF0\x9F\x98\x80 mail me@x.io";
    NSMutableAttributedString bolded = StringTallyvane::boldingEmailAddresses(text, 13);
    // The emoji takes units 0 and 1 and " mail " takes 2 to 7, so the address starts at 8.
    // Counting the emoji as one character would already make unit 7 bold.
    EXPECT_FALSE(fontAt(bolded, 7));
    EXPECT_TRUE(fontAt(bolded, 8));
    EXPECT_TRUE(fontAt(bolded, bolded.length() - 1));
}

TEST_F(StringHelpersTest, HTMLTakesTheAppFontAndSizeAndDropsTheForegroundColour) {
    // Only the size of this font shows up in the result; the face is the app's own.
    auto font = UIFont::systemFontOfSize(15);
    NSMutableAttributedString html = StringTallyvane::htmlAttributedString(
        R"(<p>Hello <span style="color: #ff0000">red</span> <font color="blue">blue</font> <b>bold</b></p>)",
        *font);
    EXPECT_EQ(html.string(), "Hello red blue bold");
    // Covers both ways the markup sets a colour, the style attribute and the font tag.
    EXPECT_FALSE(anyUnitHas(html, NSForegroundColorAttributeName));
    auto regular = fontAt(html, 0);
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->fontName(), "TallyvaneNeue-Regular");
    EXPECT_EQ(regular->pointSize(), 15);
    // The face registered as bold in SetUp is picked for the b tag.
    auto bold = fontAt(html, html.string().find("bold"));
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->fontName(), "TallyvaneNeue-Bold");
    EXPECT_FALSE(logged(kRendererNil));
}

TEST_F(StringHelpersTest, HTMLUsesTheAppStyleSheetForCodeAndImages) {
    auto font = UIFont::systemFontOfSize(15);
    NSMutableAttributedString html = StringTallyvane::htmlAttributedString(
        R"(<p>run <code>make</code></p><img src="https://example.invalid/a.png" width="700" height="100">)",
        *font);
    std::string text = html.string();
    auto code = fontAt(html, text.find("make"));
    ASSERT_TRUE(code);
    // The style sheet makes code smaller than the 15 points of the text around it.
    EXPECT_EQ(code->pointSize(), 12);
    std::any background = html.attributeAtIndex(NSBackgroundColorAttributeName, text.find("make"));
    ASSERT_TRUE(background.has_value());
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIColor>>(background)->description(), "#FAFAFA");

    // The style sheet's size wins over the markup's, and the picture is never fetched.
    std::any attachment = html.attributeAtIndex(NSAttachmentAttributeName, html.length() - 1);
    ASSERT_TRUE(attachment.has_value());
    auto image = std::any_cast<std::shared_ptr<UIImage>>(attachment);
    // The markup asks for 700 by 100; neither number may survive.
    EXPECT_EQ(image->size().width, 175);
    EXPECT_EQ(image->size().height, 130);
}

TEST_F(StringHelpersTest, HTMLTheRendererRefusesGivesAnEmptyTextAndOneWarningPerCall) {
    auto font = UIFont::systemFontOfSize(15);
    std::string nested;
    for (int i = 0; i < 20000; ++i) nested += "<b>";
    // Two different reasons to refuse: a lone E9 byte is not valid UTF-8, and 20000 open tags are
    // nested too deeply.
    const std::string refused[] = {std::string("<p>caf\xE9</p>"), nested};
    int calls = 0;
    for (const std::string& html : refused) {
        NSMutableAttributedString result = StringTallyvane::htmlAttributedString(html, *font);
        EXPECT_EQ(result.length(), 0u);
        // The log keeps earlier messages, so the expected count grows to 1 and then 2: exactly one
        // new warning per call.
        EXPECT_EQ(countLogged(std::string("[warn] ") + kRendererNil), ++calls);
    }
    // Markup that is merely sloppy still renders.
    NSMutableAttributedString sloppy =
        StringTallyvane::htmlAttributedString("<p>open <b>bold<i>both</p> tail", *font);
    // The end of the paragraph becomes a line break, and the space before "tail" is dropped.
    EXPECT_EQ(sloppy.string(), "open boldboth\ntail");
    // The count is still 2, so no warning was added for the sloppy markup.
    EXPECT_EQ(countLogged(kRendererNil), calls);
}

TEST_F(StringHelpersTest, LongTextsDoNotExhaustTheStack) {
    std::string text;
    while (text.size() < 100 * 1024) text += "plain words and someone@example.com, ";
    NSMutableAttributedString bolded = StringTallyvane::boldingEmailAddresses(text, 13);
    // Over 100 KB with an address in every repeat; a matcher that recursed per character could run
    // out of stack on it.
    EXPECT_TRUE(fontAt(bolded, text.find("someone")));

    std::string code(100 * 1024, 'x');
    // 102400 characters make 25600 groups with a space between them, 25599 in all, so the result
    // has 127999 bytes.
    EXPECT_EQ(StringTallyvane::insertingSpaces(code, 4).size(), code.size() + code.size() / 4 - 1);

    auto font = UIFont::systemFontOfSize(15);
    NSMutableAttributedString html = StringTallyvane::htmlAttributedString("<p>" + text + "</p>", *font);
    // The text is ASCII, so its length in units can be compared with its size in bytes.
    EXPECT_EQ(html.length(), text.size() - 1);  // the trailing space collapses away
    EXPECT_FALSE(logged(kRendererNil));
}

}  // namespace
