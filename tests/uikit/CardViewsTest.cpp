/*
 * Checks three views by what they draw: UIShadowView, RoundedView and UILabelPadding. drawingOf
 * runs drawRect against a recording CGContext, so rectangles, paths, colours and shadows can be
 * compared as data. A UIShadowView paints its card in a separate view behind the content, and that
 * view joins the card only when it is awoken, which is why most card tests start from a nib.
 * Geometry changes arrive with a layout and changes of look with a repaint, so the tests force one
 * or the other before they compare.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/uikit/RoundedView.h"
#include "app/uikit/UILabelPadding.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UINib.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {

class CardViewsTest : public ViewLayerTest {
protected:
    void TearDown() override {
        // Registered nibs are shared by the whole process, so the builder of one test must not
        // stay for the next. This also runs after tests that registered nothing.
        UINib::unregisterNib("Card");
        ViewLayerTest::TearDown();
    }

    // What the view paints of its own (not its subviews) over its bounds.
    static CGContext drawingOf(UIView& view) {
        CGContext context;
        // drawRect takes no context argument and draws into the current one, so the recorder has
        // to be pushed first. The pop comes before the return, so the stack does not keep a
        // pointer to this local.
        UIGraphicsPushContext(&context);
        view.drawRect(view.bounds());
        UIGraphicsPopContext();
        return context;
    }

    // A card as an interface file makes it: white background, a label inside, awoken.
    static std::shared_ptr<UIShadowView> cardFromNib(const CGRect& frame) {
        // The frame is captured by value because the builder stays registered until TearDown, when
        // the caller's rectangle may be gone.
        UINib::registerNib("Card", [frame](const std::shared_ptr<NSObject>&) {
            auto card = std::make_shared<UIShadowView>(frame);
            card->setBackgroundColor(UIColor::whiteColor());
            card->addSubview(std::make_shared<UIView>(CGRect(10, 10, 20, 20)));
            return UINib::Objects{card};
        });
        // An empty nib makes at(0) throw, and an object of another class turns into null.
        return std::dynamic_pointer_cast<UIShadowView>(UINib::loadNibNamed("Card", nullptr).at(0));
    }

    // Each rounded corner adds one arc, so 0 means a plain rectangle, 2 two rounded corners and 4
    // all of them.
    static int arcs(const UIBezierPath& path) {
        int count = 0;
        for (const auto& element : path.elements())
            if (element.type == UIBezierPath::ElementType::Arc) ++count;
        return count;
    }
};

TEST_F(CardViewsTest, AShadowCardFromANibPaintsBehindItsContentPastItsEdges) {
    auto card = cardFromNib(CGRect(0, 0, 100, 50));
    ASSERT_TRUE(card);
    auto painter = card->internalShadowView();
    ASSERT_EQ(card->subviews().size(), 2u);
    // The first subview is the rearmost, so the painter lies behind the view that the nib added.
    EXPECT_EQ(card->subviews().front(), painter);
    EXPECT_FALSE(card->clipsToBounds());
    // The container is clear; its background colour is the card's fill.
    EXPECT_TRUE(card->UIView::backgroundColor()->isEqual(*UIColor::clearColor()));
    // This call reaches UIShadowView's own colour, while the UIView:: call reads the base class's.
    EXPECT_TRUE(card->backgroundColor()->isEqual(*UIColor::whiteColor()));

    card->layoutIfNeeded();
    // The blur of 6 needs room on every side: the origin moves to -6, and the size grows to 100 +
    // 12 by 50 + 12. In the painter's own coordinates the card therefore starts at (6, 6).
    EXPECT_EQ(painter->frame(), CGRect(-6, -6, 112, 62));
    CGContext painted = drawingOf(*painter);
    ASSERT_EQ(painted.operations().size(), 2u);
    // These references point into painted, so it has to outlive them.
    const auto& fill = painted.operations()[0];
    const auto& stroke = painted.operations()[1];
    EXPECT_EQ(fill.kind, CGContext::OperationKind::Fill);
    EXPECT_EQ(fill.rect, CGRect(6, 6, 100, 50));
    EXPECT_EQ(arcs(fill.path), 0);
    EXPECT_TRUE(fill.color->isEqual(*UIColor::whiteColor()));
    ASSERT_TRUE(fill.shadow);
    EXPECT_EQ(fill.shadow->offset, CGSize(0, -1));
    EXPECT_EQ(fill.shadow->blur, 6);
    EXPECT_TRUE(fill.shadow->color->isEqual(*UIColor::colorWithRed(0, 0, 0, 0.6)));
    // Both drawn with the shadow; the outline has no width by default.
    EXPECT_EQ(stroke.kind, CGContext::OperationKind::Stroke);
    EXPECT_EQ(stroke.lineWidth, 0);
    EXPECT_TRUE(stroke.color->isEqual(*UIColor::blackColor()));
    EXPECT_TRUE(stroke.shadow);

    card->setShouldShadowBeExtended(true);
    // layoutIfNeeded does nothing unless a layout is pending, so one is requested first.
    card->setNeedsLayout();
    card->layoutIfNeeded();
    // The extra 6 goes to the top alone: y moves from -6 to -12 and the height from 62 to 68,
    // while the bottom stays at 56.
    EXPECT_EQ(painter->frame(), CGRect(-6, -12, 112, 68));
    // The rectangle is copied, because the context that drawingOf returns is a temporary that ends
    // with this statement.
    CGRect extended = drawingOf(*painter).operations()[0].rect;
    EXPECT_EQ(extended, CGRect(6, 6, 100, 56));
    // A top of 6 in a painter that starts at y -12 is -6 in the card, so the fill begins above the
    // card's edge.
    EXPECT_EQ(painter->convertRectToView(extended, card).minY(), -6);
}

TEST_F(CardViewsTest, CornersBorderAndFillReachThePaintingAtTheNextRepaint) {
    auto card = cardFromNib(CGRect(0, 0, 100, 50));
    card->layoutIfNeeded();
    // Uses up the display requests made so far. Without this, needsDisplay would be true already
    // and the check after the setters would prove nothing.
    RunLoop::main().runUntilIdle();
    auto painter = card->internalShadowView();
    ASSERT_FALSE(painter->needsDisplay());

    card->setRoundCorners(UIRectCornerTopLeft | UIRectCornerTopRight);
    card->setCornerRadius(8);
    card->setBorderWidth(1);
    card->setBackgroundColor(UIColor::blackColor());
    EXPECT_TRUE(painter->needsDisplay());
    CGContext painted = drawingOf(*painter);
    const auto& fill = painted.operations()[0];
    EXPECT_EQ(arcs(fill.path), 2);
    // The card's top edge is at 6 and the radius is 8, so both centres must be at 6 + 8 = 14. A
    // rounded bottom corner would have its centre at 56 - 8 = 48.
    for (const auto& element : fill.path.elements()) {
        if (element.type != UIBezierPath::ElementType::Arc) continue;
        EXPECT_EQ(element.radius, 8);
        EXPECT_EQ(element.center.y, 14);  // the top corners of the card at y 6
    }
    EXPECT_TRUE(fill.color->isEqual(*UIColor::blackColor()));
    EXPECT_EQ(painted.operations()[1].lineWidth, 1);
}

TEST_F(CardViewsTest, ABlurRadiusSetBeforeInstallationWaitsForTheNextLayout) {
    auto card = std::make_shared<UIShadowView>(CGRect(0, 0, 100, 50));
    RunLoop::main().runUntilIdle();
    card->setShadowBlurRadius(10);
    // Before the card is awoken, the setter asks for no repaint. The value is kept, and the layout
    // below uses it: origin -10, width 100 + 20, height 50 + 20.
    EXPECT_FALSE(card->internalShadowView()->needsDisplay());
    card->awakeFromNib();
    card->layoutIfNeeded();
    EXPECT_EQ(card->internalShadowView()->frame(), CGRect(-10, -10, 120, 70));
}

TEST_F(CardViewsTest, AShadowViewMadeInCodePaintsNoCard) {
    auto card = std::make_shared<UIShadowView>(CGRect(0, 0, 100, 50));
    auto content = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    card->addSubview(content);
    card->setBackgroundColor(UIColor::whiteColor());
    card->layoutIfNeeded();
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(card->subviews().size(), 1u);
    EXPECT_EQ(card->subviews()[0], content);
    // The painter exists even here, but without awakeFromNib it has no superview, and neither it
    // nor the card draws anything.
    EXPECT_FALSE(card->internalShadowView()->superview());
    EXPECT_TRUE(drawingOf(*card).operations().empty());
    EXPECT_TRUE(drawingOf(*card->internalShadowView()).operations().empty());
}

TEST_F(CardViewsTest, ARoundedViewClipsAtItsDrawingPasses) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto rounded = std::make_shared<RoundedView>(CGRect(0, 0, 100, 40));
    root->view()->addSubview(rounded);
    RunLoop::main().runUntilIdle();
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(rounded->layer()->mask());
    ASSERT_TRUE(mask && mask->path());
    // Without settings of its own the view rounds all four corners with a radius of 4.
    EXPECT_EQ(arcs(*mask->path()), 4);
    EXPECT_EQ(mask->path()->elements()[1].radius, 4);

    // A plain assignment waits for a drawing pass that happens for another reason.
    rounded->setRadius(12);
    RunLoop::main().runUntilIdle();
    // The same mask object is still in place, so the radius of 12 has not been applied yet.
    EXPECT_EQ(rounded->layer()->mask(), mask);

    // Unlike setRadius, this call brings about a drawing pass of its own. The pass makes a new
    // mask, and its radius of 10 takes the place of the waiting 12.
    rounded->setCorners(UIRectCornerTopLeft | UIRectCornerTopRight, 10);
    RunLoop::main().runUntilIdle();
    auto topOnly = std::dynamic_pointer_cast<CAShapeLayer>(rounded->layer()->mask());
    ASSERT_TRUE(topOnly && topOnly != mask);
    EXPECT_EQ(arcs(*topOnly->path()), 2);
    for (const auto& element : topOnly->path()->elements()) {
        if (element.type == UIBezierPath::ElementType::Arc) {
            EXPECT_EQ(element.radius, 10);
            EXPECT_EQ(element.center.y, 10);
        }
    }
    // The clip still covers the whole view: rounding two corners does not shrink the path.
    EXPECT_EQ(topOnly->path()->bounds(), CGRect(0, 0, 100, 40));
}

TEST_F(CardViewsTest, APaddedLabelAddsItsMarginToSizeAndDrawing) {
    // Seven characters of the metric text model at this size measure 50 × 18.
    auto font = UIFont::systemFontOfSize(14.28);
    auto plain = std::make_shared<UILabel>();
    plain->setFont(font);
    plain->setText("abcdefg");
    // Pins the unpadded size first, since the padded numbers below are built on it.
    ASSERT_EQ(plain->intrinsicContentSize(), CGSize(50, 18));

    auto padded = std::make_shared<UILabelPadding>(CGRect(0, 0, 66, 22));
    padded->setFont(font);
    padded->setText("abcdefg");
    // The margin is 8 at each side and 2 above and below: 50 + 16 = 66 and 18 + 4 = 22. The text
    // itself keeps its size and is drawn from (8, 2).
    EXPECT_EQ(padded->intrinsicContentSize(), CGSize(66, 22));
    CGContext painted = drawingOf(*padded);
    ASSERT_EQ(painted.operations().size(), 1u);
    EXPECT_EQ(painted.operations()[0].kind, CGContext::OperationKind::Text);
    EXPECT_EQ(painted.operations()[0].rect, CGRect(8, 2, 50, 18));
    EXPECT_EQ(painted.operations()[0].text, "abcdefg");
}

}  // namespace
