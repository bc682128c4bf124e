/*
 * Checks which attributes the formatter leaves on a text for given ranges and style. Most tests
 * adjust the defaults or the style, call format() and read single characters back through
 * attribute() or fontAt(). A pass lays down the defaults and a marker over the text and then
 * applies the ranges in the order given, so later ranges build on what earlier ones left. The
 * system version is process-wide state that one test changes and TearDown puts back. The last test
 * goes through RCTMarkdownUtils, which decides whether a pass runs at all.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownFormatter.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownTextBackground.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "tests/support/TextLooks.h"

namespace {
std::shared_ptr<UIColor> color(double red) {
    return UIColor::colorWithRed(red, 0, 0, 1);
}

// Reads one attribute as an exact type. T has to be the very type that was stored, because
// any_cast does not convert: a depth kept as int is not found when asked for as unsigned.
template <class T>
std::optional<T> attribute(const NSMutableAttributedString& text, const std::string& key, std::size_t index) {
    std::any value = text.attributeAtIndex(key, index);
    // The pointer form of any_cast gives null instead of throwing, for an empty value as well as
    // for another type, so an absent attribute becomes nullopt.
    if (auto typed = std::any_cast<T>(&value)) return *typed;
    return std::nullopt;
}
}  // namespace

class MarkdownFormatterTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaults[NSFontAttributeName] = UIFont::systemFontOfSize(15);
        // Each colour gets its own red value and its own object, so a test that finds the wrong
        // style colour on a character fails.
        style.setSyntaxColor(color(0.1));
        style.setCodeColor(color(0.2));
        style.setCodeBackgroundColor(color(0.3));
        style.setCodeFontFamily("System");
        style.setCodeFontSize(13);
        style.setPreColor(color(0.4));
        style.setPreBackgroundColor(color(0.5));
        style.setH1FontSize(25);
        style.setBlockquoteMarginLeft(4);
        style.setBlockquoteBorderWidth(4);
        style.setBlockquotePaddingLeft(6);
        style.setMentionUserColor(color(0.6));
        style.setMentionUserBackgroundColor(color(0.7));
        style.setMentionUserBorderRadius(5);
    }
    void TearDown() override {
        // The device object outlives the test, so a lowered version would otherwise leak into
        // tests that run later.
        UIDevice::currentDevice().setAvailabilityMajorVersion(UIDevice::kNewestSystemMajorVersion);
    }
    NSMutableAttributedString format(const std::string& text, std::vector<MarkdownRange> ranges) {
        NSMutableAttributedString attributed(text);
        formatter.formatAttributedString(attributed, defaults, ranges, style);
        // The formatter must close the editing it opens on the string; this holds for texts of any
        // length, including the empty one.
        EXPECT_FALSE(attributed.isEditing());
        return attributed;
    }

    NSAttributes defaults;
    RCTMarkdownStyle style;
    MarkdownFormatter formatter;
};

TEST_F(MarkdownFormatterTest, QuotesAreIndentedByDepthAndMarked) {
    NSParagraphStyle given;
    given.lineSpacing = 3;
    defaults[NSParagraphStyleAttributeName] = given;
    // The quote is characters 0 to 9, the line feed is 10 and "next" starts at 11.
    auto text = format("> > quoted\nnext", {MarkdownRange("blockquote", {0, 10}, 2)});
    auto paragraph = attribute<NSParagraphStyle>(text, NSParagraphStyleAttributeName, 4);
    ASSERT_TRUE(paragraph);
    // Two levels of margin 4 + border 4 + padding 6 make 28. First line and wrapped lines get the
    // same indent.
    EXPECT_EQ(paragraph->firstLineHeadIndent, 28);
    EXPECT_EQ(paragraph->headIndent, 28);
    EXPECT_EQ(paragraph->lineSpacing, 3);  // a copy of the default paragraph style
    EXPECT_EQ(attribute<int>(text, RCTLiveMarkdownBlockquoteDepthAttributeName, 9), 2);
    // Index 12 lies in the second paragraph, which keeps the default paragraph style. The indent
    // must therefore be set on a copy and not on the style shared through the defaults.
    EXPECT_EQ(attribute<NSParagraphStyle>(text, NSParagraphStyleAttributeName, 12)->headIndent, 0);
    EXPECT_FALSE(attribute<int>(text, RCTLiveMarkdownBlockquoteDepthAttributeName, 12));
}

TEST_F(MarkdownFormatterTest, APreBlockStartingAtALineFeedKeepsItsBackgroundOffThatCharacter) {
    // The range starts at the line feed at index 1 and runs to index 10, the end of the text.
    auto text = format("a\n123456789", {MarkdownRange("pre", {1, 10}, 1)});
    for (std::size_t i = 1; i < 11; ++i)
        EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSForegroundColorAttributeName, i),
                  style.preColor());
    // The foreground covers the whole range, but the background starts one character later, at
    // index 2.
    EXPECT_FALSE(attribute<std::shared_ptr<UIColor>>(text, NSBackgroundColorAttributeName, 1));
    for (std::size_t i = 2; i < 11; ++i)
        EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSBackgroundColorAttributeName, i),
                  style.preBackgroundColor());
}

TEST_F(MarkdownFormatterTest, FontStepsStartFromTheFontLeftByEarlierRanges) {
    // The order of the ranges matters: italic changes the font h1 has already set, so "Title" ends
    // up bold, italic and 25 points, not italic at the default 15.
    auto heading = format("# Title", {MarkdownRange("h1", {0, 7}, 1), MarkdownRange("italic", {2, 5}, 1)});
    EXPECT_TRUE(fontAt(heading, 0)->isBold());
    EXPECT_EQ(fontAt(heading, 0)->pointSize(), 25);
    EXPECT_TRUE(fontAt(heading, 3)->isBold() && fontAt(heading, 3)->isItalic());
    EXPECT_EQ(fontAt(heading, 3)->pointSize(), 25);

    // Neither range sets a size, so the traits combine and the default 15 points remain.
    auto both = format("*_x_*", {MarkdownRange("bold", {0, 5}, 1), MarkdownRange("italic", {0, 5}, 1)});
    EXPECT_EQ(fontAt(both, 2)->fontName(), "System-BoldItalic");
    EXPECT_EQ(fontAt(both, 2)->pointSize(), 15);
}

TEST_F(MarkdownFormatterTest, ASyntaxRangeInsideCodeTakesTheForegroundAndKeepsTheBackground) {
    // Index 0, the opening backtick, lies in both ranges, while index 2 lies in the code range
    // alone.
    auto text = format("`code`", {MarkdownRange("code", {0, 6}, 1), MarkdownRange("syntax", {0, 1}, 1)});
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSForegroundColorAttributeName, 0),
              style.syntaxColor());
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSBackgroundColorAttributeName, 0),
              style.codeBackgroundColor());
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSForegroundColorAttributeName, 2),
              style.codeColor());
    EXPECT_EQ(fontAt(text, 2)->pointSize(), 13);
}

TEST_F(MarkdownFormatterTest, MentionsGetAPillFromVersion16AndAPlainBackgroundBefore) {
    // The version has to be set before format(), as the choice between background and pill is made
    // during the pass.
    UIDevice::currentDevice().setAvailabilityMajorVersion(15);
    auto old = format("@you", {MarkdownRange("mention-user", {0, 4}, 1)});
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(old, NSBackgroundColorAttributeName, 1),
              style.mentionUserBackgroundColor());
    // The two forms exclude each other: the old system gets no pill attribute and, below, the new
    // one gets no plain background, so the colour is not painted twice.
    EXPECT_FALSE(old.attributeAtIndex(RCTLiveMarkdownTextBackgroundAttributeName, 1).has_value());

    UIDevice::currentDevice().setAvailabilityMajorVersion(16);
    auto pill = format("@you", {MarkdownRange("mention-user", {0, 4}, 1)});
    EXPECT_FALSE(pill.attributeAtIndex(NSBackgroundColorAttributeName, 1).has_value());
    auto background = attribute<std::shared_ptr<RCTMarkdownTextBackground>>(
        pill, RCTLiveMarkdownTextBackgroundAttributeName, 1);
    // Checks both that the attribute exists with this type and that the pointer it holds is not
    // null, before it is dereferenced.
    ASSERT_TRUE(background && *background);
    EXPECT_EQ((*background)->color(), style.mentionUserBackgroundColor());
    EXPECT_EQ((*background)->borderRadius(), 5);
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(pill, NSForegroundColorAttributeName, 1),
              style.mentionUserColor());
}

TEST_F(MarkdownFormatterTest, LinesOfFixedHeightAreCentredWhenThereIsRoom) {
    struct Case {
        double maximumLineHeight;
        std::optional<double> offset;
    };
    // A 16-point font is 20 points high.
    for (const Case& c : {Case{24, 2.0}, Case{20, 0.0}, Case{18, std::nullopt}, Case{0, std::nullopt}}) {
        // The offset is half the spare height: (24 - 20) / 2 = 2. An exact fit still stores 0,
        // while a line lower than the font, or a maximum of 0, stores no attribute at all.
        NSParagraphStyle paragraph;
        paragraph.maximumLineHeight = c.maximumLineHeight;
        defaults[NSParagraphStyleAttributeName] = paragraph;
        defaults[NSFontAttributeName] = UIFont::systemFontOfSize(16);
        auto text = format("one\r\ntwo", {});
        // Index 4 is the line feed of the CR LF pair and index 6 is in the second line, so the
        // offset has to reach the terminator and the following paragraph too.
        EXPECT_EQ(attribute<double>(text, NSBaselineOffsetAttributeName, 4), c.offset) << c.maximumLineHeight;
        EXPECT_EQ(attribute<double>(text, NSBaselineOffsetAttributeName, 6), c.offset) << c.maximumLineHeight;
    }
}

TEST_F(MarkdownFormatterTest, EveryPassStartsOverFromTheDefaultsAndMarksTheText) {
    NSMutableAttributedString text("**bold** and more");
    // An attribute from outside the formatter, over all 17 characters; the next pass must clear
    // it.
    text.addAttribute(NSUnderlineStyleAttributeName, 1, {0, 17});
    formatter.formatAttributedString(text, defaults, {MarkdownRange("bold", {0, 8}, 1)}, style);
    // No style belongs to "sparkle", so this pass should leave only the defaults and drop the bold
    // of the pass before.
    formatter.formatAttributedString(text, defaults, {MarkdownRange("sparkle", {0, 8}, 1)}, style);
    for (std::size_t i = 0; i < text.length(); ++i) {
        // The two are the default font and the markdown marker. An underline or other leftover
        // would raise the count.
        EXPECT_EQ(text.attributesAtIndex(i).size(), 2u) << i;
        EXPECT_EQ(attribute<bool>(text, RCTLiveMarkdownTextAttributeName, i), true);
        EXPECT_EQ(fontAt(text, i), std::any_cast<std::shared_ptr<UIFont>>(defaults[NSFontAttributeName]));
    }
    // With no characters there is nothing to attach attributes to; the pass must still run
    // through.
    auto empty = format("", {});
    EXPECT_EQ(empty.length(), 0u);
}

TEST_F(MarkdownFormatterTest, AColourTheStyleLeavesOutAddsNothingWhileTheRestIsSet) {
    // The defaults hold no foreground colour, so an absent attribute shows that the null colour
    // was skipped rather than stored.
    style.setLinkColor(nullptr);
    style.setCodeColor(nullptr);
    // The link covers 0 to 5 and the code 7 to 9, so index 1 tests the link and index 8 the code.
    auto text = format("[a](b) `c`", {MarkdownRange("link", {0, 6}, 1), MarkdownRange("code", {7, 3}, 1)});
    EXPECT_EQ(attribute<int>(text, NSUnderlineStyleAttributeName, 1), NSUnderlineStyleSingle);
    EXPECT_FALSE(text.attributeAtIndex(NSForegroundColorAttributeName, 1).has_value());
    EXPECT_FALSE(text.attributeAtIndex(NSForegroundColorAttributeName, 8).has_value());
    EXPECT_EQ(attribute<std::shared_ptr<UIColor>>(text, NSBackgroundColorAttributeName, 8),
              style.codeBackgroundColor());
}

TEST_F(MarkdownFormatterTest, UtilsFormatOnlyWithBothAStyleAndAParserId) {
    RCTMarkdownUtils utils;
    NSMutableAttributedString text("plain");
    utils.applyMarkdownFormatting(text, defaults);
    utils.setMarkdownStyle(std::make_shared<RCTMarkdownStyle>(style));
    utils.applyMarkdownFormatting(text, defaults);
    // Covers two calls, one with neither setting and one with the style alone. Not even the
    // defaults or the marker may have been applied.
    EXPECT_TRUE(text.attributesAtIndex(0).empty());
    // Takes the style away again so that the parser id is tested alone.
    utils.setMarkdownStyle(nullptr);
    utils.setParserId(1);
    utils.applyMarkdownFormatting(text, defaults);
    EXPECT_TRUE(text.attributesAtIndex(0).empty());
    // Both set, no markdown runtime: nothing parsed, but the pass still runs.
    utils.setMarkdownStyle(std::make_shared<RCTMarkdownStyle>(style));
    utils.applyMarkdownFormatting(text, defaults);
    EXPECT_EQ(attribute<bool>(text, RCTLiveMarkdownTextAttributeName, 0), true);
}
