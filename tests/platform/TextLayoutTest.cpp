/*
 * Checks text measurement: sizes, line ranges, glyph rectangles and the character under a point.
 * Most tests use the metric model, whose simple widths allow exact expected numbers; the Pango
 * test compares results with one another, since real font files decide them. Plain text goes in
 * with one font and a width, attributed text as runs with a fallback font. Positions in the text
 * count UTF-16 units, not bytes. The default backend is shared by the whole process, so the test
 * that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITextView.h"

namespace {

// Metric model: a regular grapheme advances 0.5 × size, a bold one 0.55 × size, a wide one
// 1.0 × size; a line is ceil(1.2 × size) high. At 10 pt: 5 per grapheme, 12 per line.
struct WrapCase {
    // Doubles as the suffix of the generated test's name, so it must be unique among the cases and
    // hold just letters and digits.
    const char* name;
    std::string text;
    bool bold;
    double size;
    double width;
    // Zero means no limit.
    int maxLines;
    CGSize expected;
};

// A failure names the case, not its bytes.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class MetricWrapTest : public ::testing::TestWithParam<WrapCase> {};

// The size is that of the laid-out lines, not of the box: "hello world" in a width of 1000 still
// measures 55.
TEST_P(MetricWrapTest, BoundingRect) {
    const auto& c = GetParam();
    auto font = c.bold ? UIFont::boldSystemFontOfSize(c.size) : UIFont::systemFontOfSize(c.size);
    CGRect rect = TextLayout(TextLayout::Backend::MetricModel)
                      .boundingRect(c.text, font->textFont(), c.width, c.maxLines);
    EXPECT_EQ(rect.origin, CGPointZero);
    EXPECT_EQ(rect.size, c.expected);
}

// An infinite width leaves hard breaks as the one cause of a new line.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// At 10 pt "hello " fills a width of 30, but its trailing space is not measured, so the size is 25
// wide and two lines high. A word with no space breaks where it must: 22 holds four graphemes of
// 5, so ten letters make lines of 4, 4 and 2. Bold at 20 pt advances 11, hence 22 for "ab".
// Fractional widths round up: 3 × 7.5 = 22.5 gives 23.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetricWrapTest,
    ::testing::Values(
        WrapCase{"OneLine", "hello world", false, 10, 1000, 0, {55, 12}},
        WrapCase{"Unbounded", "hello world", false, 10, kNoLimit, 0, {55, 12}},
        WrapCase{"ExactFit", "hello world", false, 10, 55, 0, {55, 12}},
        WrapCase{"WrapsAtTheSpace", "hello world", false, 10, 30, 0, {25, 24}},
        WrapCase{"TrailingSpacesHang", "hi   ", false, 10, 10, 0, {10, 12}},
        WrapCase{"LongWordBreaksBetweenGraphemes", "abcdefghij", false, 10, 22, 0, {20, 36}},
        WrapCase{"LineLimit", "abcdefghij", false, 10, 22, 2, {20, 24}},
        WrapCase{"HardBreaks", "a\nbb\n\nc", false, 10, kNoLimit, 0, {10, 48}},
        WrapCase{"TrailingBreakEndsWithAnEmptyLine", "ab\n", false, 10, kNoLimit, 0, {10, 24}},
        // CR LF is one break, a lone CR one too; other controls take no room.
        WrapCase{"BreaksAndControls", "a\r\nb\rc\td\x7f", false, 10, kNoLimit, 0, {10, 36}},
        WrapCase{"BreaksAndControlsInABox", "a\r\nb\rc\td\x7f", false, 10, 100, 0, {10, 36}},
        WrapCase{
            "BreaksAndControlsBesideAWideText", "\u00e9\r\nb\rc\td\x7f", false, 10, kNoLimit, 0, {10, 36}},
        WrapCase{"HardBreaksUpToTheLimit", "a\nbb\nc", false, 10, kNoLimit, 2, {10, 24}},
        WrapCase{"Bold", "ab cd", true, 20, 30, 0, {22, 48}},
        WrapCase{"WideGraphemes", "日本語", false, 10, 25, 0, {20, 24}},
        WrapCase{"EmojiAndCombiningMarks", "👍e\u0301", false, 10, kNoLimit, 0, {15, 12}},
        WrapCase{"Empty", "", false, 10, 100, 0, {0, 0}},
        WrapCase{"FractionalRoundsUp", "abc", false, 15, kNoLimit, 0, {23, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts laid out before are answered again from what was found then: one text asked for in
// turn with each thing it is laid out by changed, and again as at first.
TEST(TextLayoutTest, TheSameTextAgainIsLaidOutByWhatChanged) {
    // One layout object serves all the asks, so that a result kept from an earlier ask could show
    // up in a later one.
    TextLayout layout(TextLayout::Backend::MetricModel);
    struct Ask {
        const char* change;
        std::shared_ptr<UIFont> font;
        double width;
        int maxLines;
        CGSize expected;
    };
    // The text stays the same, so the font's weight and size, the width and the line limit must
    // each tell the asks apart. Bold gives 11 × 5.5 = 60.5, rounded up to 61. "one line" differs
    // from "narrower" by its limit alone and loses the second line's 12 points.
    const Ask asks[] = {
        {"at first", UIFont::systemFontOfSize(10), kNoLimit, 0, {55, 12}},
        {"bold", UIFont::boldSystemFontOfSize(10), kNoLimit, 0, {61, 12}},
        {"larger", UIFont::systemFontOfSize(20), kNoLimit, 0, {110, 24}},
        {"narrower", UIFont::systemFontOfSize(10), 30, 0, {25, 24}},
        {"one line", UIFont::systemFontOfSize(10), 30, 1, {25, 12}},
        {"as at first", UIFont::systemFontOfSize(10), kNoLimit, 0, {55, 12}},
    };
    for (const Ask& ask : asks) {
        EXPECT_EQ(layout.boundingRect("hello world", ask.font->textFont(), ask.width, ask.maxLines).size,
                  ask.expected)
            << ask.change;
    }
}

TEST(TextLayoutTest, LineFragmentsCarryUTF16RangesAndRects) {
    auto font = UIFont::systemFontOfSize(10);
    TextLayout layout(TextLayout::Backend::MetricModel);
    auto lines = layout.lineFragments("hello world", font->textFont(), 30);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].location, 0u);
    // The space at the break belongs to the first line's range, so the two ranges meet at 6 with
    // no unit left out.
    EXPECT_EQ(lines[0].length, 6u);
    EXPECT_EQ(lines[1].location, 6u);
    EXPECT_EQ(lines[1].length, 5u);
    EXPECT_EQ(lines[1].usedRect, CGRect(0, 12, 25, 12));

    // Emoji outside the basic plane take two UTF-16 units each.
    lines = layout.lineFragments("👍👍", font->textFont(), 10);
    // An emoji is 10 wide, so a width of 10 holds one and the second wraps.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].location, 2u);
    EXPECT_EQ(lines[1].length, 2u);
}

TEST(TextLayoutTest, DefaultBackendIsTheMetricModelAndSettable) {
    // Holds as long as no earlier test in the same process has left another default behind.
    EXPECT_EQ(TextLayout::defaultBackend(), TextLayout::Backend::MetricModel);
    TextLayout::setDefaultBackend(TextLayout::Backend::Pango);
    EXPECT_EQ(TextLayout().backend(), TextLayout::Backend::Pango);
    // The setting outlives this test; left at Pango, it would change what later tests measure
    // wherever they take the default.
    TextLayout::setDefaultBackend(TextLayout::Backend::MetricModel);
}

TEST(TextLayoutTest, PangoGivesPositiveDeterministicHeightsThatGrowWhenNarrower) {
    const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the bootstrap installs fonts-dejavu-core";
    // Built straight from the file, without the font registry, so the name need not match the face
    // inside it.
    UIFont appFont("TallyvaneNeue-Bold", "TallyvaneNeue", file, UIFontDescriptorTraitBold, 15);
    auto systemFont = UIFont::systemFontOfSize(15);
    const std::string text = "Your expense report was submitted for approval and will be reviewed soon.";
    TextLayout pango(TextLayout::Backend::Pango);

    for (const UIFont* font : {&appFont, systemFont.get()}) {
        CGRect wide = pango.boundingRect(text, font->textFont(), 2000);
        CGRect narrow = pango.boundingRect(text, font->textFont(), 120);
        EXPECT_GT(wide.height(), 0);
        EXPECT_GT(wide.width(), 0);
        // The same request repeated must give exactly the same rectangle.
        EXPECT_EQ(pango.boundingRect(text, font->textFont(), 120), narrow);
        EXPECT_GT(narrow.height(), wide.height());
        EXPECT_LE(narrow.width(), 120);
        auto lines = pango.lineFragments(text, font->textFont(), 120);
        EXPECT_GT(lines.size(), 1u);
        EXPECT_EQ(lines.back().location + lines.back().length, text.size());  // ASCII: bytes are units
    }
    // Empty text measures nothing here, whereas an empty text view keeps the height of one line.
    EXPECT_EQ(pango.boundingRect("", systemFont->textFont(), 100), CGRect());
}

}  // namespace

TEST(TextLayoutTest, ATextViewFitsItsShownLinesInsideItsInsetsAndPadding) {
    auto textView = std::make_shared<UITextView>(CGRect(0, 0, 120, 30));
    textView->setFont(UIFont::systemFontOfSize(20));  // 10 points a character, lines of 24
    struct Case {
        std::string text;
        UIEdgeInsets inset;
        double padding;
        double height;
    };
    // The height is the lines × 24 plus the top and bottom insets; the width left for text is 120
    // less the side insets and the padding on both sides. With padding 5 that leaves 110, or 11
    // characters a line, so 22 fill two lines exactly. In the last case a left inset of 10 also
    // leaves 110, and the twelfth character wraps.
    const Case cases[] = {
        {"", {8, 0, 8, 0}, 5, 24 + 16},                        // an empty view keeps one line
        {"abcdefghij", {8, 0, 8, 0}, 5, 24 + 16},              // 11 characters fit in 120 - 10
        {"abcdefghijklmnopqrstuv", {8, 0, 8, 0}, 5, 48 + 16},  // 22 need two lines
        {"abcdefghijkl", {0, 0, 0, 0}, 0, 24},                 // 12 fit without padding
        {"abcdefghijkl", {0, 10, 0, 0}, 0, 48},
    };
    for (const auto& c : cases) {
        textView->setText(c.text);
        textView->setTextContainerInset(c.inset);
        textView->setLineFragmentPadding(c.padding);
        // The frame's height of 30 does not cap the result: two lines with insets come to 64.
        CGSize fitted = textView->sizeThatFits(textView->frame().size);
        EXPECT_EQ(fitted.height, c.height) << c.text;
        EXPECT_EQ(fitted.width, 120) << c.text;
    }
}

namespace {
// "ab" at 10 pt (5 wide, 12 high) then "CD" at 20 pt (10 wide, 24 high).
NSMutableAttributedString twoSizes(const std::string& tail = "") {
    NSMutableAttributedString text("abCD" + tail);
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(10), NSRange{0, 2});
    // The tail joins the 20 pt run. Its length is counted in bytes while ranges count UTF-16
    // units, so the two agree for ASCII tails.
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(20), NSRange{2, 2 + tail.size()});
    return text;
}
}  // namespace

TEST(TextLayoutTest, AttributedTextTakesEachRunsFontAndTheTallestCharacterOfALine) {
    auto fallback = UIFont::systemFontOfSize(17);
    TextLayout layout(TextLayout::Backend::MetricModel);
    auto result = layout.layoutAttributedText(twoSizes().textRuns(), fallback->textFont(), 1000);
    ASSERT_EQ(result.lines.size(), 1u);
    // Two characters of 5 and two of 10 make 30; the larger font sets the line's height.
    EXPECT_EQ(result.lines[0].usedRect, CGRect(0, 0, 30, 24));
    ASSERT_EQ(result.glyphs.size(), 4u);
    // A glyph's rectangle spans the full height of its line, so b is 24 high although its own font
    // gives 12.
    EXPECT_EQ(result.glyphs[1].rect, CGRect(5, 0, 5, 24));
    EXPECT_EQ(result.glyphs[2].rect, CGRect(10, 0, 10, 24));

    // Characters without a font take the fallback's; an image attachment its image's size.
    NSMutableAttributedString withImage("a\uFFFCb");
    // The attachment sits on U+FFFC, a single UTF-16 unit, hence the range of length 1 even though
    // it takes three bytes.
    withImage.addAttribute(NSAttachmentAttributeName, UIImage::imageWithBitmap(ImageBitmap(40, 30)),
                           NSRange{1, 1});
    result =
        layout.layoutAttributedText(withImage.textRuns(), UIFont::systemFontOfSize(10)->textFont(), 1000);
    ASSERT_EQ(result.glyphs.size(), 3u);
    EXPECT_EQ(result.glyphs[1].rect, CGRect(5, 0, 40, 30));
    // b starts after 5 + 40, and the image's 30 becomes the height of the line.
    EXPECT_EQ(result.glyphs[2].rect, CGRect(45, 0, 5, 30));
}

TEST(TextLayoutTest, CharacterIndexAtPointIsTheNearestCharacterOfTheLineUnderThePoint) {
    auto fallback = UIFont::systemFontOfSize(10);
    TextLayout layout(TextLayout::Backend::MetricModel);
    // 10 pt "hello world" in a 30-wide box: "hello " on line 0 (y 0..12), "world" on line 1.
    NSMutableAttributedString text("hello world");
    // A character owns its left edge but not its right: x = 4.9 is still h, x = 5 is e. Lines
    // split the same way, so y = 12 belongs to the second. Points outside are pulled to the
    // nearest line and character: x = 29 on "world" gives its last letter, 10, and y = 100 gives
    // the second line's w, 6.
    struct Case {
        CGPoint point;
        std::size_t index;
    } cases[] = {
        {{0, 0}, 0},  {{4.9, 5}, 0}, {{5, 5}, 1},    {{24, 11}, 4},  {{27, 5}, 5},
        {{29, 5}, 5}, {{0, 12}, 6},  {{24, 20}, 10}, {{29, 20}, 10},  // past the line's end
        {{-5, 5}, 0}, {{2, -10}, 0}, {{2, 100}, 6},                   // outside the text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            layout.characterIndexAtPoint(text.textRuns(), fallback->textFont(), CGSize{30, 24}, 0, c.point),
            c.index)
            << c.point.x << "," << c.point.y;
    }
    // A line limit leaves the rest out; an empty text has no characters.
    EXPECT_EQ(layout.characterIndexAtPoint(text.textRuns(), fallback->textFont(), CGSize{30, 12}, 1,
                                           CGPoint{2, 20}),
              0u);
    EXPECT_EQ(layout.characterIndexAtPoint(NSMutableAttributedString().textRuns(), fallback->textFont(),
                                           CGSize{30, 12}, 0, CGPoint{0, 0}),
              std::nullopt);
    // Emoji count two UTF-16 units; the run fonts decide the positions.
    NSMutableAttributedString emoji("👍ab");
    // The emoji covers 0 to 10, so x = 11 falls on a, whose index is 2 because the emoji takes
    // units 0 and 1.
    EXPECT_EQ(layout.characterIndexAtPoint(emoji.textRuns(), fallback->textFont(), CGSize{100, 12}, 0,
                                           CGPoint{11, 5}),
              2u);
    // The 10 pt pair ends at 10 and C at 20, so x = 21 falls on D.
    EXPECT_EQ(layout.characterIndexAtPoint(twoSizes().textRuns(), fallback->textFont(), CGSize{100, 24}, 0,
                                           CGPoint{21, 5}),
              3u);
}
