/*
 * Feeds HTML to the renderer and checks the attributed string that comes back, first its plain
 * text and then the attributes at chosen positions. Further tests cover image attachments, link
 * identifiers, style sheets and input that is refused with an empty result. Positions are counted
 * by hand from the expected text, so a change to a sample's markup means recounting the indexes
 * below it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "platform/html/HTMLAttributedStringRenderer.h"
#include "platform/html/HTMLStyleSheet.h"
#include "platform/html/HTMLTextAttachment.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"

namespace {

// A refused document is reported as a failure and returned as a marker text, so the caller's
// comparison still runs without touching a null result. ASSERT macros cannot be used here because
// the function returns a value.
std::string rendered(const std::string& html, const HTMLRenderingOptions& options = {}) {
    auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(html, options);
    EXPECT_TRUE(text) << html;
    return text ? text->string() : std::string("<nothing>");
}

// A missing attribute fails the test and yields a default value, which is null for shared
// pointers. An attribute stored under another type than T makes any_cast throw, so T must match
// the stored type exactly.
template <typename T>
T attributeAt(const NSMutableAttributedString& text, const std::string& key, std::size_t index) {
    std::any value = text.attributeAtIndex(key, index);
    EXPECT_TRUE(value.has_value()) << key << " at " << index;
    return value.has_value() ? std::any_cast<T>(value) : T();
}

// Block elements are separated by one line break, with none at the end, and list items get their
// marker and a tab. Runs of white space shrink to one space even across tags, so the spaces around
// and inside the bold element leave just "b c d".
TEST(HTMLRendererTest, BlocksListsAndWhiteSpaceBecomeLines) {
    // The huge list start is held at 2147483647, and the next item is still 2147483648, so
    // numbering must go on past the 32-bit signed range without wrapping.
    struct Case {
        const char* name;
        const char* html;
        const char* text;
    } cases[] = {
        {"plain text", "just text", "just text"},
        {"white space collapses", "  a \n\t b   <b> c </b>  d ", "a b c d"},
        {"paragraphs and headings", "<h1>Title</h1><p>one</p><p>two<br>three</p>", "Title\none\ntwo\nthree"},
        {"bulleted list", "<ul><li>first</li><li> second </li></ul>", "\u2022\tfirst\n\u2022\tsecond"},
        {"numbered list from its start", "<ol start=\"3\"><li>c</li><li>d</li></ol>", "3.\tc\n4.\td"},
        {"a start beyond the integers is held at the largest",
         "<ol start=\"1e300\"><li>a</li><li>b</li></ol>", "2147483647.\ta\n2147483648.\tb"},
        {"preformatted text keeps its spaces", "<pre>a  b\n  c</pre>", "a  b\n  c"},
        {"entities", "fish &amp; chips &lt;3 &eacute;", "fish & chips <3 \u00e9"},
        {"scripts, styles and frames are dropped unread",
         "<script>alert(1)</script><style>p{}</style>shown<iframe src=\"https://x.invalid\">no</iframe>",
         "shown"},
        {"hidden elements", "a<span style=\"display:none\">b</span>c", "ac"},
        {"empty input", "", ""},
        {"a declared charset does not override UTF-8",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"><meta "
         "charset=\"latin1\">"
         "caf\u00e9 \u20ac",
         "caf\u00e9 \u20ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rendered(c.html), c.text);
    }
}

TEST(HTMLRendererTest, TextCarriesFontsColoursDecorationsAndLinks) {
    HTMLRenderingOptions options;
    options.defaultFontSize = 10;
    options.defaultTextColor = UIColor::colorWithRed(0.1, 0.2, 0.3, 1);
    options.defaultTextAlignment = 1;
    // The text is "nbi", "h", "rls" and "p" on separate lines. Line breaks count as positions, so
    // n, b, i are 0 to 2, h is 4, r, l, s are 6 to 8 and p is 10.
    auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(
        R"(n<b>b</b><i>i</i><h2>h</h2><span style="color: rgb(255, 0, 0); font-size: 2em">r</span>)"
        R"(<a href="https://example.invalid/x">l</a><s>s</s><p align="right">p</p>)",
        options);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->string(), "nbi\nh\nrls\np");
    auto font = [&](std::size_t i) {
        return attributeAt<std::shared_ptr<UIFont>>(*text, NSFontAttributeName, i);
    };
    auto colour = [&](std::size_t i) {
        return attributeAt<std::shared_ptr<UIColor>>(*text, NSForegroundColorAttributeName, i);
    };
    EXPECT_EQ(font(0)->pointSize(), 10);
    EXPECT_FALSE(font(0)->isBold());
    EXPECT_TRUE(font(1)->isBold());
    EXPECT_TRUE(font(2)->isItalic());
    EXPECT_TRUE(font(4)->isBold());
    // Sizes follow the default of 10: the second-level heading is one and a half times that, 15,
    // and the 2em span is 20.
    EXPECT_EQ(font(4)->pointSize(), 15);
    EXPECT_EQ(font(6)->pointSize(), 20);
    EXPECT_TRUE(colour(0)->isEqual(*options.defaultTextColor));
    EXPECT_TRUE(colour(6)->isEqual(*UIColor::colorWithRed(1, 0, 0, 1)));
    EXPECT_EQ(attributeAt<std::string>(*text, NSLinkAttributeName, 7), "https://example.invalid/x");
    // The link is underlined without any styling in the markup.
    EXPECT_EQ(attributeAt<int>(*text, NSUnderlineStyleAttributeName, 7), NSUnderlineStyleSingle);
    EXPECT_EQ(attributeAt<int>(*text, NSStrikethroughStyleAttributeName, 8), NSUnderlineStyleSingle);
    // The numeric alignment 1 from the options arrives as Center, and the last paragraph's own
    // align attribute overrides it.
    EXPECT_EQ(attributeAt<NSParagraphStyle>(*text, NSParagraphStyleAttributeName, 0).alignment,
              NSTextAlignment::Center);
    EXPECT_EQ(attributeAt<NSParagraphStyle>(*text, NSParagraphStyleAttributeName, 10).alignment,
              NSTextAlignment::Right);
}

// An image larger than the limit is scaled down in proportion: 400 by 100 in a 100 by 100 box is
// multiplied by 0.25 and becomes 100 by 25. Smaller ones keep their size, whether it comes from
// attributes or from inline style, and one without a size takes the whole box.
TEST(HTMLRendererTest, ImagesAreAttachmentsFittedIntoTheLargestSizeAndNeverLoaded) {
    HTMLRenderingOptions options;
    options.maxImageSize = {100, 100};
    struct Case {
        const char* html;
        CGSize size;
    } cases[] = {
        {R"(<img src="https://example.invalid/a.png" width="50" height="20">)", {50, 20}},
        {R"(<img src="a.png" width="400" height="100">)", {100, 25}},
        {R"(<img src="a.png" style="width: 30px; height: 60px">)", {30, 60}},
        {R"(<img src="a.png">)", {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(c.html, options);
        ASSERT_TRUE(text);
        // One character stands in the text for the image, so the attachment is at index 0.
        ASSERT_EQ(text->string(), "\xEF\xBF\xBC");
        auto image = attributeAt<std::shared_ptr<UIImage>>(*text, NSAttachmentAttributeName, 0);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), c.size);
    }
}

TEST(HTMLRendererTest, ImagesKeepTheirAddressAndAttributesAndLinkRunsTheirLinksIdentifier) {
    HTMLRenderingOptions options;
    options.maxImageSize = {100, 100};
    // The first link covers 0 to 2 in three runs, because its middle letter is bold; the second
    // covers 4 to 6 and the image is at 8. Both links have the same address, so an identifier made
    // from the address alone would fail the test.
    auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(
        R"(<a href="https://x.invalid/1">o<b>n</b>e</a> <a href="https://x.invalid/1">two</a> )"
        R"(<IMG SRC="https://x.invalid/p.png" Data-Tallyvane-Source="https://x.invalid/r/7" width="10" height="5">)",
        options);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->string(), "one two \xEF\xBF\xBC");
    auto identifier = [&](std::size_t i) {
        return attributeAt<std::string>(*text, HTMLLinkIdentifierAttributeName, i);
    };
    // One identifier per link element, across its runs; another element has another one.
    EXPECT_FALSE(identifier(0).empty());
    EXPECT_EQ(identifier(1), identifier(0));
    EXPECT_EQ(identifier(2), identifier(0));
    EXPECT_NE(identifier(4), identifier(0));
    // The space between the links belongs to neither. It is read directly because attributeAt
    // would count the missing value as a failure.
    EXPECT_FALSE(text->attributeAtIndex(HTMLLinkIdentifierAttributeName, 3).has_value());

    auto attachment =
        attributeAt<std::shared_ptr<HTMLTextAttachment>>(*text, HTMLTextAttachmentAttributeName, 8);
    ASSERT_TRUE(attachment);
    // The markup writes the tag and attribute names in mixed case, and they are found here in
    // lower case. An attribute that was not written gives no value rather than an empty one.
    EXPECT_EQ(attachment->tagName, "img");
    EXPECT_EQ(attachment->contentURL, "https://x.invalid/p.png");
    EXPECT_EQ(attachment->attribute("data-tallyvane-source"), "https://x.invalid/r/7");
    EXPECT_EQ(attachment->attribute("alt"), std::nullopt);
    EXPECT_EQ(attachment->displaySize, (CGSize{10, 5}));
    EXPECT_TRUE(attributeAt<std::shared_ptr<UIImage>>(*text, NSAttachmentAttributeName, 8));
}

TEST(HTMLRendererTest, StyleSheetRulesApplyByElementAndInlineStylesWin) {
    // Two rules apply to em and are merged: size and colour come from the first, and the second
    // only removes the italics.
    auto sheet = HTMLStyleSheet::styleSheetWithText(
        "/* note */ em, strong { font-size: 20px; color: #0f0 } p.x { color: red } em { font-style: normal; "
        "}");
    ASSERT_TRUE(sheet);
    HTMLRenderingOptions options;
    options.defaultStyleSheet = sheet;
    auto text = HTMLAttributedStringRenderer::attributedStringWithHTMLData(
        R"(<em>a</em><strong style="font-size: 8pt">b</strong><p>c</p>)", options);
    ASSERT_TRUE(text);
    auto a = attributeAt<std::shared_ptr<UIFont>>(*text, NSFontAttributeName, 0);
    EXPECT_EQ(a->pointSize(), 20);
    EXPECT_FALSE(a->isItalic());
    EXPECT_TRUE(attributeAt<std::shared_ptr<UIColor>>(*text, NSForegroundColorAttributeName, 0)
                    ->isEqual(*UIColor::colorWithRed(0, 1, 0, 1)));
    // The sheet asks for 20 here, but the element's own style asks for 8 and wins.
    EXPECT_EQ(attributeAt<std::shared_ptr<UIFont>>(*text, NSFontAttributeName, 1)->pointSize(), 8);
    // "p.x" is not an element-name selector and matches nothing.
    EXPECT_TRUE(attributeAt<std::shared_ptr<UIColor>>(*text, NSForegroundColorAttributeName, 3)
                    ->isEqual(*UIColor::blackColor()));

    // One mistake refuses the whole sheet: a block left open, a missing selector, a declaration
    // without a value, a nested block, or text after the last block.
    for (const char* broken : {"p { color: red", "{ color: red }", "p { color }", "p { a { } }", "p {} q"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(HTMLStyleSheet::styleSheetWithText(broken));
    }
}

TEST(HTMLRendererTest, BytesThatAreNotUTF8OrNestingTooDeepAreRefused) {
    // The byte 0xFF never occurs in UTF-8. The literal is split because b is a hex digit and would
    // otherwise be read as part of the escape.
    EXPECT_FALSE(
        HTMLAttributedStringRenderer::attributedStringWithHTMLData("a\xFF"
                                                                   "b",
                                                                   {}));
    // This byte opens a two-byte sequence, but the input ends before the second byte.
    EXPECT_FALSE(HTMLAttributedStringRenderer::attributedStringWithHTMLData("\xC3", {}));
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<i>";
    EXPECT_FALSE(HTMLAttributedStringRenderer::attributedStringWithHTMLData(deep, {}));
    // Nesting the parser allows is walked without recursion.
    std::string allowed;
    // Two hundred levels are within the limit, so the text inside must come out whole, unlike the
    // 100000 levels above.
    for (int i = 0; i < 200; ++i) allowed += "<span>";
    EXPECT_EQ(rendered(allowed + "deep"), "deep");
}

}  // namespace
