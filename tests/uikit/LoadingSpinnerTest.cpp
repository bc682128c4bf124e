/*
 * Checks the ring-shaped loading spinner and the submit button that carries one. The geometry
 * tests read the spinner's mask or record its drawing in a graphics context, then compare radii,
 * directions and angles of the arcs. The animation test advances the main run loop through the
 * quarter turns and looks at the transform and the shared animator's records. The last test covers
 * how the button lays out its spinner and switches title, enabled state and animation between idle
 * and loading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/uikit/SubmitLoadingButton.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/CGContext.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

class LoadingSpinnerTest : public ViewLayerTest {
protected:
    // The ring mask's two arcs: inner then outer.
    static std::vector<UIBezierPath::Element> ringArcs(const TallyvaneLoadingSpinner& spinner) {
        // A spinner that has not drawn yet may have no mask or path; the result is then an empty
        // list, which the callers expecting two arcs catch by its size.
        auto mask = std::dynamic_pointer_cast<CAShapeLayer>(spinner.layer()->mask());
        std::vector<UIBezierPath::Element> arcs;
        if (!mask || !mask->path()) return arcs;
        for (const auto& element : mask->path()->elements()) {
            // Lines and other joining elements are dropped, so the indices 0 and 1 refer to the
            // arcs alone.
            if (element.type == UIBezierPath::ElementType::Arc) arcs.push_back(element);
        }
        return arcs;
    }

    static std::size_t runningAnimationsOf(const std::shared_ptr<UIView>& view) {
        std::size_t count = 0;
        for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
            // A record holds its view weakly. One whose view is gone locks to null and can't match
            // the live view passed in.
            if (record.view.lock() == view) ++count;
        }
        return count;
    }
};

TEST_F(LoadingSpinnerTest, TheRingBandSitsInsideTheSpinnerWhereverItIsPlaced) {
    // Each band is 2 wide and ends 2 short of the frame's half width: 40 / 2 - 2 = 18 outside and
    // 16 inside, or 44 / 2 - 2 = 20 and 18. The middle is in the spinner's own coordinates, so a
    // frame at (120, 300) still gives (20, 20).
    struct Case {
        const char* name;
        CGRect frame;
        double diameter;  // 0: default
        double inner, outer;
        CGPoint middle;
    } cases[] = {
        {"default at the origin", CGRect(0, 0, 40, 40), 0, 16, 18, {20, 20}},
        {"default away from the origin", CGRect(120, 300, 40, 40), 0, 16, 18, {20, 20}},
        {"diameter 44 away from the origin", CGRect(60, 80, 44, 44), 44, 18, 20, {22, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
        auto spinner = std::make_shared<TallyvaneLoadingSpinner>(c.frame);
        parent->addSubview(spinner);
        if (c.diameter > 0) {
            spinner->setDiameter(c.diameter);
            spinner->setThickness(2);
            // Changing the measurements must itself ask for a redraw; the default case changes
            // nothing and so has to request one by hand.
            EXPECT_TRUE(spinner->needsDisplay());
        } else {
            spinner->setNeedsDisplay();
        }
        RunLoop::main().runUntilIdle();
        auto arcs = ringArcs(*spinner);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_DOUBLE_EQ(arcs[0].radius, c.inner);
        // The arcs run in opposite directions, so the outline goes along one edge of the band and
        // comes back along the other.
        EXPECT_FALSE(arcs[0].clockwise);
        EXPECT_DOUBLE_EQ(arcs[1].radius, c.outer);
        EXPECT_TRUE(arcs[1].clockwise);
        EXPECT_EQ(arcs[0].center, c.middle);
        EXPECT_EQ(arcs[1].center, c.middle);
    }
}

// The drawing holds the whole ring in the secondary colour, then the turning half in the
// primary one, each filled and then stroked with the default line; the ring is the mask too.
TEST_F(LoadingSpinnerTest, ItPaintsTheRingAndTheHalfRingEachInItsColour) {
    auto spinner = std::make_shared<TallyvaneLoadingSpinner>(CGRect(120, 300, 40, 40));
    spinner->setPrimaryColor(UIColor::colorWithRed(1, 0, 0, 1));
    spinner->setSecondaryColor(UIColor::colorWithRed(0, 0, 1, 1));
    CGContext drawing;
    // drawRect paints into the current context, so pushing this one captures the operations. The
    // pop has to follow, or later drawing would go to a context that is destroyed at the end of
    // the test.
    UIGraphicsPushContext(&drawing);
    spinner->drawRect(spinner->bounds());
    UIGraphicsPopContext();

    using Kind = CGContext::OperationKind;
    const auto& painted = drawing.operations();
    ASSERT_EQ(painted.size(), 4u);
    // The order of the rows matters, because the half ring has to be painted over the full one. An
    // end angle of 7 lies beyond a full turn of about 6.28 radians, and 3.14 is about half a turn.
    struct Expected {
        Kind kind;
        std::shared_ptr<UIColor> color;
        double endAngle;  // of the outer arc, before its chord is taken off
    } expected[] = {{Kind::Fill, UIColor::colorWithRed(0, 0, 1, 1), 7},
                    {Kind::Stroke, UIColor::colorWithRed(0, 0, 1, 1), 7},
                    {Kind::Fill, UIColor::colorWithRed(1, 0, 0, 1), 3.14},
                    {Kind::Stroke, UIColor::colorWithRed(1, 0, 0, 1), 3.14}};
    // Angle spanned by a chord of length 2 on the outer circle of radius 18: 2 * asin(1 / 18),
    // about 0.111. The full ring's outer arc therefore ends near 7 - 0.111 = 6.889.
    double outerChord = 2 * std::asin(1.0 / 18);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painted[i].kind, expected[i].kind);
        EXPECT_TRUE(painted[i].color->isEqual(*expected[i].color));
        if (expected[i].kind == Kind::Stroke) {
            EXPECT_EQ(painted[i].lineWidth, 1);
        }
        EXPECT_FALSE(painted[i].shadow);
        std::vector<UIBezierPath::Element> arcs;
        for (const auto& element : painted[i].path.elements())
            if (element.type == UIBezierPath::ElementType::Arc) arcs.push_back(element);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_EQ(arcs[1].center, (CGPoint{20, 20}));
        EXPECT_DOUBLE_EQ(arcs[0].radius, 16);
        EXPECT_DOUBLE_EQ(arcs[1].radius, 18);
        EXPECT_DOUBLE_EQ(arcs[1].endAngle, expected[i].endAngle - outerChord);
    }
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(spinner->layer()->mask());
    ASSERT_TRUE(mask && mask->path());
    // Compares the extents of the mask and of the first fill, which is the whole ring, not the
    // half.
    EXPECT_EQ(mask->path()->bounds(), painted[0].path.bounds());
}

TEST_F(LoadingSpinnerTest, AThickRingStillGetsFiniteAngles) {
    auto spinner = std::make_shared<TallyvaneLoadingSpinner>(CGRect(0, 0, 40, 40));
    spinner->setThickness(17.5);  // the inner arc's chord no longer fits its radius
    spinner->displayIfNeeded();
    // The arc sine of a value above 1 is not a number. Once half the chord is longer than the
    // radius the quotient passes 1, and an unguarded angle would spoil the path.
    for (const auto& arc : ringArcs(*spinner)) {
        EXPECT_TRUE(std::isfinite(arc.startAngle));
        EXPECT_TRUE(std::isfinite(arc.endAngle));
    }
}

TEST_F(LoadingSpinnerTest, ItTurnsAQuarterEveryStepUntilStopped) {
    auto spinner = std::make_shared<TallyvaneLoadingSpinner>(CGRect(0, 0, 40, 40));
    // Hidden beforehand to show that starting the animation also reveals the spinner.
    spinner->setHidden(true);
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_TRUE(spinner->isAnimating());
    RunLoop::main().advance(0.15);
    // One record at the moment when the first step hands over to the second, so the steps follow
    // each other without piling up.
    EXPECT_EQ(runningAnimationsOf(spinner), 1u);
    // Each step sets its final transform as it starts: at 0, 0.15, 0.3 and 0.45 s a full turn.
    RunLoop::main().advance(0.3 + 0.001);
    // The clock is at 0.15 + 0.301 = 0.451 s, just after the fourth step began. Four quarters make
    // 360 degrees, so the matrix is back at a = 1 and b = 0, within rounding.
    CGAffineTransform turned = spinner->transform();
    EXPECT_NEAR(turned.a, 1, 1e-9);
    EXPECT_NEAR(turned.b, 0, 1e-9);

    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_FALSE(spinner->isAnimating());
    // Longer than one step of 0.15 s, so a turn that was under way at the stop has run out before
    // the count is taken.
    RunLoop::main().advance(0.2);
    EXPECT_EQ(runningAnimationsOf(spinner), 0u);
    CGAffineTransform stopped = spinner->transform();
    RunLoop::main().advance(1);
    // A whole second, more than six steps, passes without a change, so no further turn was left
    // scheduled.
    EXPECT_EQ(spinner->transform(), stopped);
}

TEST_F(LoadingSpinnerTest, TheLoadingButtonWidensItsInsetsPast88AndSwitchesState) {
    // The limit itself still gets the narrow inset: 88 gives 10, and the wider 20 starts just
    // above it, at 88.5.
    for (auto [width, inset] : {std::pair{88.0, 10.0}, std::pair{88.5, 20.0}}) {
        SCOPED_TRACE(width);
        auto button = std::make_shared<SubmitLoadingButton>(CGRect(0, 0, width, 44));
        button->layoutIfNeeded();
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, inset, 0, inset}));
        EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 22);
        EXPECT_EQ(button->loadingSpinner()->center(), (CGPoint{width / 2, 22}));
        EXPECT_EQ(button->loadingSpinner()->superview(), button);
        EXPECT_EQ(button->backgroundColor(), UIColorTallyvane::brandGreen());
    }

    auto button = std::make_shared<SubmitLoadingButton>(CGRect(0, 0, 200, 44));
    // Black is set on purpose to differ from the white expected after stopLoading: the button
    // doesn't remember a custom title colour but sets white, so a caller who wants another one has
    // to set it again.
    button->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
    EXPECT_TRUE(button->loadingSpinner()->isHidden());
    int taps = 0;
    button->addTarget(
        {}, [&taps] { ++taps; }, UIControlEventTouchUpInside);

    button->startLoading();
    EXPECT_TRUE(button->isLoading());
    EXPECT_FALSE(button->isEnabled());
    // The title is hidden by a clear colour rather than by removing its text, leaving the spinner
    // to be seen in its place.
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColor::clearColor());
    EXPECT_FALSE(button->loadingSpinner()->isHidden());
    EXPECT_TRUE(button->loadingSpinner()->isAnimating());
    // Sent directly, without a touch, to show that the disabled button itself holds the action
    // back while loading.
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 0);

    button->stopLoading();
    EXPECT_FALSE(button->isLoading());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
    EXPECT_TRUE(button->loadingSpinner()->isHidden());
    EXPECT_FALSE(button->loadingSpinner()->isAnimating());
}
