/*
 * Checks how live markdown is drawn by replaying the operations recorded in a CGContext rather
 * than looking at pixels. Most tests go through show(): the formatter turns text and ranges into
 * attributes, the storage takes the result, and the layout manager yields fragments that draw
 * themselves. The delegate holds the same storage and utils as the fixture, so the style filled in
 * SetUp serves formatting and drawing alike. Two tests write attributes directly to control font
 * sizes, and the last of them draws through NSLayoutManager into the current graphics context,
 * with no fragments involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/hybrid/markdown/MarkdownAttributeNames.h"
#include "app/hybrid/markdown/MarkdownFormatter.h"
#include "app/hybrid/markdown/MarkdownLayoutManager.h"
#include "app/hybrid/markdown/MarkdownTextLayoutFragment.h"
#include "app/hybrid/markdown/MarkdownTextLayoutManagerDelegate.h"
#include "app/hybrid/markdown/RCTMarkdownStyle.h"
#include "app/hybrid/markdown/RCTMarkdownUtils.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/NSLayoutManager.h"
#include "platform/uikit/NSTextLayoutManager.h"
#include "platform/uikit/NSTextStorage.h"
#include "platform/uikit/UIFont.h"

namespace {
// Which corners a path rounds, read from where its arcs stand.
unsigned cornersOf(const UIBezierPath& path) {
    // Square corners have no arc and so add no bit. In a box from (30, 0) sized 50 by 24 the
    // middle is (55, 12), so an arc centred at (35, 5) counts as top left and one at (35, 19) as
    // bottom left.
    CGRect bounds = path.bounds();
    unsigned corners = 0;
    for (const auto& element : path.elements()) {
        if (element.type != UIBezierPath::ElementType::Arc) continue;
        bool left = element.center.x < bounds.midX();
        bool top = element.center.y < bounds.midY();
        // The corners are single bits: top left 1, top right 2, bottom left 4, bottom right 8. All
        // four make 15, the left pair 5 and the right pair 10, which are the numbers the pill
        // cases expect.
        corners |= top ? (left ? UIRectCornerTopLeft : UIRectCornerTopRight)
                       : (left ? UIRectCornerBottomLeft : UIRectCornerBottomRight);
    }
    return corners;
}

// Keeps the drawing order, so callers can index the result. Colour is what tells ribbons from
// pills, which is why the fixture gives each its own colour object.
std::vector<CGContext::Operation> fillsIn(const CGContext& context, const std::shared_ptr<UIColor>& color) {
    std::vector<CGContext::Operation> fills;
    for (const auto& operation : context.operations()) {
        if (operation.kind == CGContext::OperationKind::Fill && operation.color == color)
            fills.push_back(operation);
    }
    return fills;
}
}  // namespace

// Text at 20 points on the metric model: 10 points a character, lines 24 high, ascender 16.
class MarkdownDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One quote level takes margin 4 + border 4 + padding 6 = 14 points. Text at depth 2
        // therefore starts at 28, and the ribbon of level n (from 0) starts at 14n + 4.
        style->setBlockquoteMarginLeft(4);
        style->setBlockquoteBorderWidth(4);
        style->setBlockquotePaddingLeft(6);
        style->setBlockquoteBorderColor(ribbonColor);
        style->setMentionUserColor(UIColor::blackColor());
        style->setMentionUserBackgroundColor(pillColor);
        style->setMentionUserBorderRadius(5);
        utils->setMarkdownStyle(style);
        defaults[NSFontAttributeName] = UIFont::systemFontOfSize(20);
        manager.setTextStorage(storage);
        manager.setDelegate(delegate);
        manager.setFallbackFont(UIFont::systemFontOfSize(20));
    }

    // Replaces the whole text and then sets the width, so a test can call it repeatedly on the
    // same manager. Width 0 leaves lines unwrapped: the 13 characters of "hi @bob there" stay on
    // one line.
    void show(const std::string& text, const std::vector<MarkdownRange>& ranges, double width = 0) {
        NSMutableAttributedString formatted(text);
        MarkdownFormatter().formatAttributedString(formatted, defaults, ranges, *style);
        storage->setAttributedString(formatted);
        manager.setContainerWidth(width);
    }

    std::shared_ptr<UIColor> ribbonColor = UIColor::colorWithRed(0, 0, 1, 1);
    std::shared_ptr<UIColor> pillColor = UIColor::colorWithRed(0, 1, 0, 1);
    std::shared_ptr<RCTMarkdownStyle> style = std::make_shared<RCTMarkdownStyle>();
    std::shared_ptr<RCTMarkdownUtils> utils = std::make_shared<RCTMarkdownUtils>();
    NSAttributes defaults;
    std::shared_ptr<NSTextStorage> storage = std::make_shared<NSTextStorage>();
    // Built from storage and utils, so it must stay declared below them; members are initialised
    // in declaration order.
    std::shared_ptr<MarkdownTextLayoutManagerDelegate> delegate =
        std::make_shared<MarkdownTextLayoutManagerDelegate>(storage, utils);
    NSTextLayoutManager manager;
};

TEST_F(MarkdownDrawingTest, QuotedParagraphGetsRibbonsLeftOfItsText) {
    // The range covers the six letters of "quoted" without the line feed at 12, at depth 2.
    show("plain\nquoted\n", {{"blockquote", {6, 6}, 2}});
    auto fragments = manager.layoutFragments();
    ASSERT_EQ(fragments.size(), 3u);
    // Neither mark, and the empty paragraph after the last terminator: the platform's fragment.
    EXPECT_EQ(dynamic_cast<MarkdownTextLayoutFragment*>(fragments[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<MarkdownTextLayoutFragment*>(fragments[2].get()), nullptr);
    auto quoted = std::dynamic_pointer_cast<MarkdownTextLayoutFragment>(fragments[1]);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->depth(), 2u);
    // Two levels of 14 points push the text to 28.
    EXPECT_EQ(quoted->textLineFragments().front().typographicBounds().minX(), 28);

    // The box spans both ribbons, not the text: from the first one's left edge at 4 to the second
    // one's right edge at 18 + 4 = 22, hence a width of 18.
    EXPECT_EQ(quoted->boundingRect(), CGRect(4, 0, 18, 24));
    EXPECT_EQ(quoted->renderingSurfaceBounds().minX(), 4);

    CGContext context;
    // The point is the fragment's own origin, so the ribbons are expected at y 0 although the
    // paragraph is the second one in the text.
    quoted->drawAtPoint(CGPoint{0, 0}, context);
    auto ribbons = fillsIn(context, ribbonColor);
    ASSERT_EQ(ribbons.size(), 2u);
    EXPECT_EQ(ribbons[0].rect, CGRect(4, 0, 4, 24));
    EXPECT_EQ(ribbons[1].rect, CGRect(18, 0, 4, 24));
    // The text is painted after the ribbons.
    EXPECT_EQ(context.operations().back().kind, CGContext::OperationKind::Text);
}

TEST_F(MarkdownDrawingTest, MentionPillsAreRoundedAtTheirRealEnds) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<MarkdownRange> ranges;
        double width;
        std::vector<CGRect> pills;
        std::vector<unsigned> corners;
    };
    // Width 80 holds eight characters, so "xx @bob " fills the first line and "smith" goes to the
    // second. The mention covers characters 3 to 12: five on each line, 50 points wide both times.
    // Only its true start and end are rounded, giving corners 5 and then 10.
    const std::vector<Case> cases = {
        {"inside one line", "hi @bob there", {{"mention-user", {3, 4}, 0}}, 0, {CGRect(30, 0, 40, 24)}, {15}},
        {"wrapped over two lines",
         "xx @bob smith",
         {{"mention-user", {3, 10}, 0}},
         80,
         {CGRect(30, 0, 50, 24), CGRect(0, 24, 50, 24)},
         {5, 10}},
        {"two on one line",
         "@a and @b",
         {{"mention-user", {0, 2}, 0}, {"mention-user", {7, 2}, 0}},
         0,
         {CGRect(0, 0, 20, 24), CGRect(70, 0, 20, 24)},
         {15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.text, c.ranges, c.width);
        auto fragments = manager.layoutFragments();
        ASSERT_EQ(fragments.size(), 1u);
        ASSERT_TRUE(std::dynamic_pointer_cast<MarkdownTextLayoutFragment>(fragments[0]));
        // A new context for each case, since the recorded operations would otherwise add up.
        CGContext context;
        fragments[0]->drawAtPoint(CGPoint{0, 0}, context);
        auto pills = fillsIn(context, pillColor);
        ASSERT_EQ(pills.size(), c.pills.size());
        for (std::size_t i = 0; i < pills.size(); ++i) {
            EXPECT_EQ(pills[i].rect, c.pills[i]) << i;
            EXPECT_EQ(cornersOf(pills[i].path), c.corners[i]) << i;
        }
    }
}

TEST_F(MarkdownDrawingTest, PillIsOneLineOfTheMentionFontFromItsAscender) {
    // A 30-point word sets the baseline at 24; the 20-point mention starts 16 above it.
    NSMutableAttributedString text("Big @bob");
    // The large run includes the space, so the mention begins after four characters of 15 points,
    // at x 60.
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(30), NSRange{0, 4});
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(20), NSRange{4, 4});
    // The pill attribute is attached by hand, without the formatter, so nothing resets the two
    // font sizes.
    auto background = std::make_shared<RCTMarkdownTextBackground>();
    background->setColor(pillColor);
    background->setBorderRadius(3);
    text.addAttribute(RCTLiveMarkdownTextBackgroundAttributeName, background, NSRange{4, 4});
    storage->setAttributedString(text);

    auto fragments = manager.layoutFragments();
    CGContext context;
    fragments[0]->drawAtPoint(CGPoint{0, 10}, context);
    auto pills = fillsIn(context, pillColor);
    ASSERT_EQ(pills.size(), 1u);
    // The baseline lies 24 below the drawing point at y 10, and the mention's ascender is 16, so
    // the top is 18. The height is the 24 of the mention's own font, not that of the taller line.
    EXPECT_EQ(pills[0].rect, CGRect(60, 10 + 24 - 16, 40, 24));
}

TEST_F(MarkdownDrawingTest, OlderTextSystemPaintsRibbonsBesideQuotedLines) {
    // A 20-high line above a 22-high quoted line.
    NSMutableAttributedString text("top\nquoted");
    NSAttributes small{{NSFontAttributeName, UIFont::systemFontOfSize(16)}};
    // The line feed at index 3 belongs to the small run, so it does not make the first line
    // taller.
    text.setAttributes(small, NSRange{0, 4});
    text.setAttributes({{NSFontAttributeName, UIFont::systemFontOfSize(18)}}, NSRange{4, 6});
    text.addAttribute(RCTLiveMarkdownBlockquoteDepthAttributeName, 2, NSRange{4, 6});
    storage->setAttributedString(text);

    NSLayoutManager layoutManager;
    layoutManager.setTextStorage(storage);
    layoutManager.setContainerWidth(300);
    auto markdown = std::make_shared<MarkdownLayoutManager>();
    markdown->setMarkdownUtils(utils);
    // The markdown drawing is attached to a plain NSLayoutManager as a subclass object, and
    // className() reports the attached class until nullptr detaches it.
    layoutManager.setSubclass(markdown);
    EXPECT_EQ(layoutManager.className(), "MarkdownLayoutManager");

    CGContext context;
    // drawBackgroundForGlyphRange takes no context and paints into the current one, so the push
    // has to come first and be matched by a pop.
    UIGraphicsPushContext(&context);
    layoutManager.drawBackgroundForGlyphRange(layoutManager.glyphRangeForTextContainer(), CGPoint{8, 8});
    UIGraphicsPopContext();
    auto ribbons = fillsIn(context, ribbonColor);
    ASSERT_EQ(ribbons.size(), 2u);
    // The container origin (8, 8) is added to both axes: x is 8 + 4 = 12, and y is 8 plus the 20
    // of the first line. The second ribbon is one level, 14 points, further right.
    EXPECT_EQ(ribbons[0].rect, CGRect(12, 28, 4, 22));
    EXPECT_EQ(ribbons[1].rect, CGRect(26, 28, 4, 22));

    layoutManager.setSubclass(nullptr);
    EXPECT_EQ(layoutManager.className(), "NSLayoutManager");
}
