#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIFont.h"

TEST(AttributedStringRunsTest, LinesEndAtEveryPlatformTerminatorAndEnclosingRangesKeepThem) {
    struct Case {
        const char* text;
        std::vector<std::pair<NSRange, NSRange>> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {{{0, 3}, {0, 3}}}},
        {"a\nb", {{{0, 1}, {0, 2}}, {{2, 1}, {2, 1}}}},
        {"a\r\nb", {{{0, 1}, {0, 3}}, {{3, 1}, {3, 1}}}},
        {"a\rb\n", {{{0, 1}, {0, 2}}, {{2, 1}, {2, 2}}}},
        {"\n\n", {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}}},
        {"a\xC2\x85"
         "b\xE2\x80\xA8"
         "c\xE2\x80\xA9"
         "d",
         {{{0, 1}, {0, 2}}, {{2, 1}, {2, 2}}, {{4, 1}, {4, 2}}, {{6, 1}, {6, 1}}}},
    };
    for (const Case& c : cases) {
        NSMutableAttributedString text(c.text);
        std::vector<std::pair<NSRange, NSRange>> seen;
        text.enumerateLines([&](NSRange line, NSRange enclosing) { seen.emplace_back(line, enclosing); });
        EXPECT_EQ(seen, c.lines) << c.text;
    }
}

TEST(AttributedStringRunsTest, RunsFollowEqualValuesAndSetAttributesReplacesEverything) {
    NSMutableAttributedString text("abcdefgh");
    auto font = UIFont::systemFontOfSize(12);
    text.addAttribute(NSFontAttributeName, font, {0, 8});
    text.addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(12), {6, 2});  // equal but not the same
    NSParagraphStyle wide;
    wide.maximumLineHeight = 30;
    text.addAttribute(NSParagraphStyleAttributeName, wide, {0, 2});
    text.addAttribute(NSParagraphStyleAttributeName, wide.mutableCopy(), {2, 2});  // an equal copy
    text.setAttributes({{NSUnderlineStyleAttributeName, 1}}, {4, 2});

    auto runs = [&](const std::string& key) {
        std::vector<NSRange> found;
        text.enumerateAttribute(key, {0, 100}, [&](const std::any&, NSRange run) { found.push_back(run); });
        return found;
    };
    EXPECT_EQ(runs(NSFontAttributeName), (std::vector<NSRange>{{0, 4}, {4, 2}, {6, 2}}));
    EXPECT_EQ(runs(NSParagraphStyleAttributeName), (std::vector<NSRange>{{0, 4}, {4, 4}}));
    EXPECT_EQ(text.attributesAtIndex(4).size(), 1u);

    auto copy = text.mutableCopy();
    copy->setAttributes({}, {0, 8});
    EXPECT_EQ(text.attributesAtIndex(0).size(), 2u);
}
