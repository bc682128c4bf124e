/*
 * Exercises a submit button and its builder: highlight colours, capsule layout, gradient upkeep,
 * placement, constraints and delivery of presses. The first tests make the button directly and
 * call its style methods, then read the result back from the button and its layers. The later ones
 * go through the builder, whose configure callback sets the options that build() turns into a
 * placed and wired button. The last test puts the result in a window, since it sends a tap through
 * the driver instead of firing the control event by hand. Layout and deferred work must be run
 * before their effects are read.
 */
#include <gtest/gtest.h>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Does nothing on a press, because the test that uses it checks the gesture recognizers the
// builder attaches and sends no touches.
class NullDelegate : public CustomOnPressViewDelegate {
public:
    void customViewPressed(const std::shared_ptr<UIView>&) override {}
};

using Colors = std::vector<std::shared_ptr<UIColor>>;
}  // namespace

class SubmitButtonTest : public ViewLayerTest {};

TEST_F(SubmitButtonTest, HighlightSwapsTheBackgroundByStyle) {
    // With no style applied, highlighting must leave the background null; this is the contrast to
    // the submit style below, where it turns green.
    auto plain = std::make_shared<TallyvaneSubmitButton>(CGRect(0, 0, 200, 50));
    EXPECT_EQ(plain->backgroundColor(), nullptr);
    EXPECT_EQ(plain->gradientStartColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(plain->gradientEndColor(), UIColorTallyvane::brandGreen());
    plain->setHighlighted(true);
    EXPECT_EQ(plain->backgroundColor(), nullptr);

    auto submit = std::make_shared<TallyvaneSubmitButton>(CGRect(0, 0, 200, 50));
    submit->applySubmitStyle();
    EXPECT_EQ(submit->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
    // The title is dimmed first so that the alpha of 1 read after highlighting has to come from
    // the button restoring it, not from a value left untouched.
    submit->titleLabel()->setAlpha(0.3);
    submit->setHighlighted(true);
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::brandGreen());
    // The alpha is read only after the run loop has moved on a little, so the test allows the
    // restoring to be deferred rather than immediate.
    RunLoop::main().advance(0.001);
    EXPECT_DOUBLE_EQ(submit->titleLabel()->alpha(), 1);  // the title stays opaque while held
    submit->setHighlighted(false);
    EXPECT_EQ(submit->backgroundColor(), nullptr);

    auto red = std::make_shared<TallyvaneSubmitButton>(CGRect(0, 0, 200, 50));
    red->applyRedStyle();
    EXPECT_EQ(red->backgroundColor(), UIColorTallyvane::brandRed());
    red->applyCancelStyle();  // the last style wins
    EXPECT_EQ(red->backgroundColor(), UIColor::clearColor());
    EXPECT_EQ(red->titleColorForState(UIControlStateHighlighted), UIColorTallyvane::textSupporting());
}

TEST_F(SubmitButtonTest, LayoutRoundsIntoACapsuleAndKeepsOneGradientBeneathTheTitle) {
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect(0, 0, 200, 50));
    button->layoutIfNeeded();
    // The radius is half the height, which gives the capsule ends: 50 / 2 = 25 here, and 64 / 2 =
    // 32 after the resize below.
    EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 25);
    EXPECT_EQ(button->gradient()->frame(), CGRect(0, 0, 200, 50));
    EXPECT_EQ(button->gradient()->startPoint(), (CGPoint{0, 0}));
    // Gradient points are in unit coordinates, so (0, 0) to (0, 1) runs from top to bottom
    // whatever the button's size.
    EXPECT_EQ(button->gradient()->endPoint(), (CGPoint{0, 1}));
    EXPECT_EQ(button->gradient()->locations(), (std::vector<double>{0.0, 1.0}));

    // A foreign layer at index 0 pushes the gradient up by one. The next layout has to bring the
    // gradient back to the bottom without adding another, so two sublayers remain: the gradient
    // and this stray one.
    button->layer()->insertSublayerAtIndex(std::make_shared<CALayer>(), 0);
    // Nothing calls setNeedsLayout here, so the change of size itself has to mark the button for
    // layout.
    button->setFrame(CGRect(0, 0, 240, 64));
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 32);
    EXPECT_EQ(button->gradient()->frame(), CGRect(0, 0, 240, 64));
    ASSERT_EQ(button->layer()->sublayers().size(), 2u);
    EXPECT_EQ(button->layer()->sublayers()[0], button->gradient());
}

TEST_F(SubmitButtonTest, TheSecondaryStyleReachesTheGradientOnlyAtTheNextLayout) {
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect(0, 0, 200, 50));
    button->layoutIfNeeded();
    // The style changes the background at once, but the gradient keeps its green pair until a
    // layout pass copies the new colours into it.
    button->applySecondaryStyle();
    EXPECT_EQ(button->backgroundColor(), UIColorTallyvane::buttonSecondary());
    EXPECT_EQ(button->gradient()->colors(),
              (Colors{UIColorTallyvane::brandGreen(), UIColorTallyvane::brandGreen()}));
    // layoutIfNeeded does work only for a view marked as needing it, so the button is marked
    // explicitly before the gradient is read again.
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_EQ(button->gradient()->colors(),
              (Colors{UIColorTallyvane::buttonSecondary(), UIColorTallyvane::buttonSecondary()}));
}

TEST_F(SubmitButtonTest, TheBuilderPlacesStylesAndWiresTheButton) {
    EXPECT_EQ(TallyvaneSubmitButtonConstants::sideMargin, 20);
    EXPECT_EQ(TallyvaneSubmitButtonConstants::height, 50);
    using Type = TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType;

    // Picks the builder's constructor and the overrides made in configure, and so where the button
    // should end up.
    enum class Place { superviewOnly, stackOnly, both, neither };
    struct Case {
        const char* name;
        Place place;
        bool noConstraint;
    } cases[] = {
        {"superview only", Place::superviewOnly, false},
        {"stack only", Place::stackOnly, false},
        {"both", Place::both, false},
        {"neither", Place::neither, false},
        {"no constraint", Place::superviewOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = std::make_shared<UIView>(CGRect(0, 0, 300, 100));
        auto stack = std::make_shared<UIStackView>(CGRect(0, 0, 300, 100));
        int fired = 0;
        // The owner lives in this scope until after the event is sent, so the action can fire
        // however the button holds on to it.
        auto owner = std::make_shared<int>(0);
        auto configure = [&](TallyvaneSubmitButtonBuilder& builder) {
            builder.title = "Submit";
            builder.targetAction = TallyvaneSubmitButtonBuilder::TargetAction{owner, [&fired] { ++fired; }};
            // The container came in through the constructor, so adding the stack here gives the
            // builder both targets; the next line instead takes the container away, leaving
            // neither.
            if (c.place == Place::both) builder.stackView = stack;
            if (c.place == Place::neither) builder.superview = nullptr;
            if (c.noConstraint) builder.applyConstraint = TallyvaneSubmitButtonBuilder::noConstraint;
        };
        auto builder = c.place == Place::stackOnly
                           ? TallyvaneSubmitButtonBuilder(stack, Type::submit, configure)
                           : TallyvaneSubmitButtonBuilder(container, Type::submit, configure);
        auto button = builder.build();

        EXPECT_EQ(button->titleForState(UIControlStateNormal), "Submit");
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 5, 0, 5}));
        EXPECT_EQ(button->titleLabel()->lineBreakMode(), NSLineBreakMode::ByWordWrapping);
        EXPECT_EQ(button->titleLabel()->numberOfLines(), 2);
        EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
        // Sends the event straight to the control with no hit testing, so it also works in the
        // case where the button has no superview.
        button->sendActionsForControlEvents(UIControlEventTouchUpInside);
        EXPECT_EQ(fired, 1);

        bool inSuperview = c.place == Place::superviewOnly || c.place == Place::both;
        EXPECT_EQ(button->superview() == container, inSuperview);
        // With both targets given the superview wins: the stack receives the button only when it
        // is the sole target.
        EXPECT_EQ(stack->arrangedSubviews().size(), c.place == Place::stackOnly ? 1u : 0u);
        if (c.place == Place::neither) {
            EXPECT_EQ(button->superview(), nullptr);
        }

        // Constraints may be held by the container or by the button itself, so both lists are
        // counted together.
        std::size_t constraints = container->constraints().size() + button->constraints().size();
        if (inSuperview && !c.noConstraint) {
            EXPECT_EQ(constraints, 5u);
            // Auto Layout needs this off; otherwise the autoresizing mask would add constraints
            // that compete with the five installed here.
            EXPECT_FALSE(button->translatesAutoresizingMaskIntoConstraints());
            std::vector<double> constants;
            for (const auto& list : {container->constraints(), button->constraints()}) {
                for (const auto& constraint : list) constants.push_back(constraint->constant());
            }
            // The container's list is read first, then the button's. The side margin of 20 appears
            // as 20 and -20, because an inset at the far edge is a negative offset, and 50 is the
            // fixed height.
            EXPECT_EQ(constants, (std::vector<double>{20, -20, 0, 0, 50}));
        } else {
            EXPECT_EQ(constraints, 0u);
        }
    }
}

TEST_F(SubmitButtonTest, TheCancelTypeAndAPressDelegate) {
    auto container = std::make_shared<UIView>(CGRect(0, 0, 300, 100));
    auto delegate = std::make_shared<NullDelegate>();
    auto button =
        TallyvaneSubmitButtonBuilder(
            container, TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::cancel,
            [&](TallyvaneSubmitButtonBuilder& builder) { builder.customOnPressViewDelegate = delegate; })
            .build();
    // No title was configured, so the button reads back an empty one.
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "");
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::textSupporting());
    EXPECT_EQ(button->backgroundColor(), UIColor::clearColor());
    EXPECT_EQ(button->gestureRecognizers().size(), 2u);
}

TEST_F(SubmitButtonTest, ATapOnScreenHighlightsAndSendsTheAction) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto container = std::make_shared<UIView>(CGRect(0, 700, 390, 50));
    root->view()->addSubview(container);
    int fired = 0;
    auto button =
        TallyvaneSubmitButtonBuilder(
            container, TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
            [&](TallyvaneSubmitButtonBuilder& builder) {
                builder.title = "Save";
                // The target action has an empty owner here, unlike the table test, and must still
                // fire.
                builder.targetAction = TallyvaneSubmitButtonBuilder::TargetAction{{}, [&] { ++fired; }};
            })
            .build();
    // The constraints have to be resolved into a frame before the tap can land. The container is
    // 390 wide, so margins of 20 on both sides leave 390 - 40 = 350.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(button->frame(), CGRect(20, 0, 350, 50));
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->backgroundColor(), nullptr);
    button->setEnabled(false);
    // The result of this tap is ignored; what matters is that the count stays at 1 when the button
    // is disabled.
    AppDriver::tapView(button);
    EXPECT_EQ(fired, 1);
}
