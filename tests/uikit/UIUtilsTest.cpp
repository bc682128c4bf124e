/*
 * Checks helpers for bold markup, navigation bar looks, text height, subview search, anchor points
 * and layer snapshots. Each test builds its own objects, calls a helper and reads the result back
 * from the string, view or bitmap, and none of them needs a window. The navigation bar helper
 * reaches further than its arguments: it also writes to the shared appearance proxy, so that test
 * reads both the bar and the proxy after the calls.
 */
#include <gtest/gtest.h>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIUtils.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationBarAppearance.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScrollView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// One character per UTF-16 unit of the result: 'B' where the bold app font of size 15 is set.
std::string boldMask(const NSMutableAttributedString& text) {
    std::string mask;
    for (std::size_t i = 0; i < text.length(); ++i) {
        auto font = text.attributeAtIndex(NSFontAttributeName, i);
        // The pointer form of any_cast gives null when no font is set or the value has another
        // type, so such a unit becomes '.' instead of throwing.
        const auto* held = std::any_cast<std::shared_ptr<UIFont>>(&font);
        mask += held && (*held)->isBold() && (*held)->pointSize() == 15 ? 'B' : '.';
    }
    return mask;
}
}  // namespace

class UIUtilsTest : public ViewLayerTest {};

TEST_F(UIUtilsTest, BoldMarkupLosesItsTagsAndBoldsWhatTheyEnclose) {
    struct Case {
        const char* markup;
        const char* text;
        const char* bold;
    } cases[] = {
        {"no tags at all", "no tags at all", ".............."},
        {"a <b>word</b> b", "a word b", "..BBBB.."},
        {"<B>Up</B>", "Up", "BB"},
        {"x <b>y", "x <b>y", "......"},
        {"x </b>y", "x </b>y", "......."},
        {"<b>a</b> and <b>b</b>", "a and b", "B.....B"},
        {"\xF0\x9F\x98\x80 <b>hi</b>", "\xF0\x9F\x98\x80 hi", "...BB"},
        // A closing tag before its opening one, or a pair inside another, stays as text.
        {"</b>x<b>", "</b>x<b>", "........"},
        {"<b>a<b>b</b>c</b>", "a<b>bc</b>", "BBBBB....."},
    };
    // Masks count UTF-16 units, not bytes: the four-byte character takes two units, so with its
    // space three dots come before "BB". In the last row the first opening tag pairs with the
    // first closing one, so the five units "a<b>b" are bold and "c</b>" stays plain.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        auto result = UIUtils::attributedStringWithBoldMarkup(c.markup);
        EXPECT_EQ(result.string(), c.text);
        EXPECT_EQ(boldMask(result), c.bold);
    }
}

TEST_F(UIUtilsTest, TheBarKeepsItsOtherTitleAttributesAndEveryBarGetsTheOpaqueLook) {
    auto bar = std::make_shared<UINavigationBar>();
    auto font = UIFont::systemFontOfSize(12);
    // The bar starts with a font and no colour, so the checks below can show that adding a colour
    // does not drop the font.
    bar->setTitleTextAttributes({font, nullptr});
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    UIUtils::setNavigationBarAppareance(bar, NSForegroundColorAttributeName, red);
    EXPECT_EQ(bar->titleTextAttributes().font, font);
    EXPECT_EQ(bar->titleTextAttributes().foregroundColor, red);

    const auto& proxy = UINavigationBar::appearance();
    ASSERT_NE(proxy.standardAppearance, nullptr);
    for (const auto& appearance :
         {proxy.scrollEdgeAppearance, proxy.compactAppearance, proxy.compactScrollEdgeAppearance})
        EXPECT_EQ(appearance, proxy.standardAppearance);
    EXPECT_TRUE(proxy.standardAppearance->isOpaqueBackground());
    EXPECT_EQ(proxy.standardAppearance->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(proxy.standardAppearance->shadowColor(), UIColorTallyvane::background());
    EXPECT_EQ(proxy.standardAppearance->titleTextAttributes().foregroundColor, red);
    // An optional holding a null pointer differs from an empty one: the shadow image was
    // explicitly set to nothing, not left alone.
    EXPECT_EQ(proxy.shadowImage, std::optional<std::shared_ptr<UIImage>>(nullptr));
    EXPECT_EQ(proxy.backgroundImages.size(), 4u);
    for (const auto& [position, image] : proxy.backgroundImages) EXPECT_EQ(image, nullptr);

    // Without a bar only the proxy changes, with the one attribute given; no value removes it.
    UIUtils::setNavigationBarAppareance(nullptr, NSForegroundColorAttributeName, std::any());
    EXPECT_EQ(UINavigationBar::appearance().standardAppearance->titleTextAttributes().foregroundColor,
              nullptr);
    EXPECT_EQ(bar->titleTextAttributes().foregroundColor, red);
}

TEST_F(UIUtilsTest, TextHeightIsMeasuredInTheAppFontAndCutToAWholeNumber) {
    // The metric text model: lines of ceil(1.2 × size) points.
    EXPECT_EQ(UIUtils::heightForText("one line", false, 300, 10), 12u);
    // Empty text has no line at all, so its height is 0 and not the 12 points (1.2 × 10) of a
    // single line.
    EXPECT_EQ(UIUtils::heightForText("", false, 300, 10), 0u);
    // 80 points is too narrow for the four words, so the text wraps and must be higher than one 12
    // point line.
    unsigned long regular = UIUtils::heightForText("wrapping words wrapping words", false, 80, 10);
    unsigned long bold = UIUtils::heightForText("wrapping words wrapping words", true, 80, 10);
    EXPECT_GT(regular, 12u);
    // Equal heights are allowed, since wider bold letters may still break at the same words.
    EXPECT_GE(bold, regular);
}

TEST_F(UIUtilsTest, TheFirstSubviewOfATypeIsSearchedDepthFirstFromTheViewItself) {
    auto top = std::make_shared<UIScrollView>();
    auto branch = std::make_shared<UIView>();
    auto deep = std::make_shared<UIScrollView>();
    auto later = std::make_shared<UIScrollView>();
    branch->addSubview(deep);
    top->addSubview(branch);
    top->addSubview(later);
    EXPECT_EQ(UIUtils::firstSubviewOfType<UIScrollView>(top), top);
    auto holder = std::make_shared<UIView>();
    // A view has one superview, so this takes the branch, with the deep scroll view in it, away
    // from top.
    holder->addSubview(branch);
    holder->addSubview(later);
    // The deep scroll view is one level lower than its rival but wins, because branch is searched
    // to its end before its sibling. A search level by level would give the later one.
    EXPECT_EQ(UIUtils::firstSubviewOfType<UIScrollView>(holder), deep);
    EXPECT_EQ(UIUtils::firstSubviewOfType<UIScrollView>(nullptr), nullptr);
}

TEST_F(UIUtilsTest, MovingTheAnchorPointLeavesTheViewWhereItIs) {
    // The rotated case matters because the correction then has to follow the view's transform; at
    // angle 0 a plain shift along the axes would pass.
    for (double angle : {0.0, 0.7}) {
        SCOPED_TRACE(angle);
        auto view = std::make_shared<UIView>(CGRect(40, 100, 80, 60));
        view->setTransform(CGAffineTransform::makeRotation(angle));
        CGRect before = view->frame();
        // Moving the anchor alone would move the view. Unrotated, the centre is at y 130, so an
        // anchor at the bottom edge would put the top at 130 - 60 = 70 instead of 100. The helper
        // has to move the position along with the anchor.
        UIUtils::setAnchorPoint({0.5, 1}, view);
        EXPECT_EQ(view->layer()->anchorPoint(), (CGPoint{0.5, 1}));
        CGRect after = view->frame();
        EXPECT_NEAR(after.minX(), before.minX(), 1e-9);
        EXPECT_NEAR(after.minY(), before.minY(), 1e-9);
        EXPECT_NEAR(after.width(), before.width(), 1e-9);
        EXPECT_NEAR(after.height(), before.height(), 1e-9);
        // With the anchor back in the middle, the centre must again be the midpoint of the first
        // frame, which also shows that the two corrections cancel out.
        UIUtils::setAnchorPoint({0.5, 0.5}, view);
        EXPECT_NEAR(view->center().x, before.midX(), 1e-9);
        EXPECT_NEAR(view->center().y, before.midY(), 1e-9);
    }
}

TEST_F(UIUtilsTest, ALayerBecomesAnImageOfItsFrameThatStretchesWhole) {
    // The origin is away from zero on purpose: the image must start at the layer's own corner, so
    // a drawing shifted by (50, 70) would fail the pixel checks.
    auto view = std::make_shared<UIView>(CGRect(50, 70, 20, 10));
    view->setBackgroundColor(UIColor::colorWithRed(1, 0, 0, 1));
    // Blue covers the right half, x from 10 to 19, which is why (15, 5) is sampled.
    auto inner = std::make_shared<UIView>(CGRect(10, 0, 10, 10));
    inner->setBackgroundColor(UIColor::colorWithRed(0, 0, 1, 1));
    view->addSubview(inner);
    // If it were drawn, white would cover the top left 5 × 5 points, including the sampled pixel
    // (2, 2).
    auto hidden = std::make_shared<UIView>(CGRect(0, 0, 5, 5));
    hidden->setBackgroundColor(UIColor::whiteColor());
    hidden->setHidden(true);
    view->addSubview(hidden);
    // A bare layer without a view, to show that sublayers are drawn too. It covers x 0 to 1 and y
    // 5 to 9, hence the sample at (1, 7).
    auto badge = std::make_shared<CALayer>();
    badge->setFrame(CGRect(0, 5, 2, 5));
    badge->setBackgroundColor(UIColor::colorWithRed(0, 1, 0, 1));
    view->layer()->addSublayer(badge);

    auto image = UIUtils::imageFromLayer(view->layer());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{20, 10}));
    EXPECT_EQ(image->capInsets(), UIEdgeInsetsZero);
    EXPECT_EQ(image->resizingMode(), UIImageResizingMode::Stretch);
    auto pixels = image->bitmap();
    ASSERT_TRUE(pixels);
    // The lambda captures the bitmap variable by reference, so after the reassignment further down
    // it reads the new image.
    auto rgba = [&](int x, int y) {
        const std::uint8_t* p = pixels->pixel(x, y);
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(rgba(2, 2), (std::vector<int>{255, 0, 0, 255}));  // the hidden view is not drawn
    EXPECT_EQ(rgba(15, 5), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(rgba(1, 7), (std::vector<int>{0, 255, 0, 255}));

    // Rounded corners let the transparent context through; a layer of no size gives nothing.
    view->layer()->setCornerRadius(5);
    view->setClipsToBounds(true);
    pixels = UIUtils::imageFromLayer(view->layer())->bitmap();
    ASSERT_TRUE(pixels);
    // With radius 5 the corner circle is centred on (5, 5). The middle of pixel (0, 0) is about
    // 6.4 points away, outside the circle, so its alpha is 0.
    EXPECT_EQ(rgba(0, 0)[3], 0);
    EXPECT_EQ(rgba(5, 5), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(UIUtils::imageFromLayer(std::make_shared<CALayer>()), nullptr);
    EXPECT_EQ(UIUtils::imageFromLayer(nullptr), nullptr);
}
