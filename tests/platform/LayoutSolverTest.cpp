/*
 * Lays out real views in a shown window and compares the frames that come out with worked values.
 * Constraints are made from anchors, activated as a group or one by one, and take effect on frames
 * in a layout pass, which a test starts with layoutIfNeeded or by running the main run loop until
 * it is idle. Besides frames, the tests look at where a constraint is installed, when it drops out
 * of force, what a conflict writes to the system log, and how safe area insets follow the views
 * above. The expected numbers rest on a root view of 390 by 844 with safe area insets of 47 at the
 * top and 34 at the bottom.
 */
#include <gtest/gtest-spi.h>

#include <functional>

#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"
#include "tests/support/ConstraintConflictCheck.h"

namespace {
using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

// Changes the constraint it is given and hands the same pointer back, so a priority can be set
// inside a braced list, before the list is activated.
std::shared_ptr<NSLayoutConstraint> withPriority(std::shared_ptr<NSLayoutConstraint> constraint,
                                                 float priority) {
    constraint->setPriority(priority);
    return constraint;
}

// One row of the table: a view is placed at handFrame, make builds its constraints without
// activating them, and the layout pass must then give expected. What the constraints leave open is
// taken from handFrame, so that frame is part of the input even where it looks like a filler.
struct SolverCase {
    const char* name;
    CGRect handFrame;
    std::function<Constraints(const std::shared_ptr<UIView>& container, const std::shared_ptr<UIView>& view)>
        make;
    CGRect expected;
};

// Gives each test its own controller and window, with the controller's view as the container that
// the test's views are pinned to.
class LayoutSolverTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        container = root->view();
    }

    std::shared_ptr<UIView> addView(CGRect frame, const std::string& identifier = "") {
        auto view = std::make_shared<UIView>(frame);
        // Without this the frame would itself count as required constraints, and a width or
        // position asked for by a test would conflict with it, as in
        // AViewThatTranslatesItsFrameKeepsItAgainstConstraints.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setAccessibilityIdentifier(identifier);
        container->addSubview(view);
        return view;
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> container;
};

// In the rows with a minimum or maximum, the width moves only when it breaks its bound, and then
// just to the bound: 80 rises to 120, 200 stays above the same minimum, and 300 falls to 150. Rows
// that name fewer than four attributes also check that the others keep their hand-set values.
const SolverCase solverCases[] = {
    {"pins to the edges with insets", CGRect(0, 0, 10, 10),
     [](auto c, auto v) {
         // The trailing constant is negative because it is added to the container's trailing edge:
         // 390 - 16 = 374, and 374 - 16 leaves a width of 358.
         return Constraints{v->leadingAnchor().constraintEqualToAnchor(c->leadingAnchor(), 16),
                            v->trailingAnchor().constraintEqualToAnchor(c->trailingAnchor(), -16),
                            v->topAnchor().constraintEqualToAnchor(c->topAnchor(), 20),
                            v->heightAnchor().constraintEqualToConstant(44)};
     },
     CGRect(16, 20, 358, 44)},
    {"pins to the safe area", CGRect(0, 0, 10, 10),
     [](auto c, auto v) {
         // The guide stands for the container less its insets, so the top is 47 and the height 844
         // - 47 - 34 = 763.
         auto safe = c->safeAreaLayoutGuide();
         return Constraints{v->topAnchor().constraintEqualToAnchor(safe->topAnchor()),
                            v->bottomAnchor().constraintEqualToAnchor(safe->bottomAnchor()),
                            v->leadingAnchor().constraintEqualToAnchor(safe->leadingAnchor()),
                            v->trailingAnchor().constraintEqualToAnchor(safe->trailingAnchor())};
     },
     CGRect(0, 47, 390, 763)},
    {"takes half the width, centred", CGRect(0, 0, 10, 10),
     [](auto c, auto v) {
         // The width is 390 * 0.5 = 195, and centring it puts the left edge at (390 - 195) / 2 =
         // 97.5, so the result must not be rounded to whole points.
         return Constraints{v->widthAnchor().constraintEqualToAnchorMultiplier(c->widthAnchor(), 0.5),
                            v->centerXAnchor().constraintEqualToAnchor(c->centerXAnchor()),
                            v->topAnchor().constraintEqualToAnchor(c->topAnchor()),
                            v->heightAnchor().constraintEqualToConstant(10)};
     },
     CGRect(97.5, 0, 195, 10)},
    {"a minimum raises a smaller frame", CGRect(0, 0, 80, 30),
     [](auto c, auto v) { return Constraints{v->widthAnchor().constraintGreaterThanOrEqualToConstant(120)}; },
     CGRect(0, 0, 120, 30)},
    {"a minimum keeps a larger frame", CGRect(0, 0, 200, 30),
     [](auto c, auto v) { return Constraints{v->widthAnchor().constraintGreaterThanOrEqualToConstant(120)}; },
     CGRect(0, 0, 200, 30)},
    {"a maximum lowers a larger frame", CGRect(0, 0, 300, 30),
     [](auto c, auto v) { return Constraints{v->widthAnchor().constraintLessThanOrEqualToConstant(150)}; },
     CGRect(0, 0, 150, 30)},
    {"priority 999 wins over 250", CGRect(0, 0, 10, 10),
     [](auto c, auto v) {
         // Both priorities are below required, so the weaker constraint is simply left unmet. This
         // is not a conflict, and the test's final check that the log is empty covers it.
         return Constraints{withPriority(v->widthAnchor().constraintEqualToConstant(100), 250),
                            withPriority(v->widthAnchor().constraintEqualToConstant(200), 999)};
     },
     CGRect(0, 0, 200, 10)},
    {"an optional constraint gives way to a required minimum", CGRect(0, 0, 10, 10),
     [](auto c, auto v) {
         // The optional 50 pulls the width down as far as the required minimum lets it, which is
         // 80.
         return Constraints{withPriority(v->widthAnchor().constraintEqualToConstant(50), 750),
                            v->widthAnchor().constraintGreaterThanOrEqualToConstant(80)};
     },
     CGRect(0, 0, 80, 10)},
    {"an under-determined view keeps its hand-set frame", CGRect(5, 60, 70, 80),
     [](auto c, auto v) {
         // With only the leading edge given, the view could move or stretch. It moves: x goes from
         // 5 to 30 while the width stays 70, so the size is kept in preference to the far edge.
         return Constraints{v->leadingAnchor().constraintEqualToAnchor(c->leadingAnchor(), 30)};
     },
     CGRect(30, 60, 70, 80)},
    {"a centred view keeps its size", CGRect(0, 0, 100, 50),
     [](auto c, auto v) {
         // The size comes from the hand-set frame and the origin from the centres: (390 - 100) / 2
         // = 145 and (844 - 50) / 2 = 397.
         return Constraints{v->centerXAnchor().constraintEqualToAnchor(c->centerXAnchor()),
                            v->centerYAnchor().constraintEqualToAnchor(c->centerYAnchor())};
     },
     CGRect(145, 397, 100, 50)},
};

TEST_F(LayoutSolverTest, SolvesTheTableOfPatterns) {
    for (const auto& test : solverCases) {
        SCOPED_TRACE(test.name);
        auto view = addView(test.handFrame);
        NSLayoutConstraint::activateConstraints(test.make(container, view));
        window->layoutIfNeeded();
        EXPECT_EQ(view->frame(), test.expected);
        // The rows share one container, so each view is taken out before the next row adds its
        // own.
        view->removeFromSuperview();
    }
    // Checked once after the loop, so a conflict logged by any row fails here, outside that row's
    // trace.
    EXPECT_TRUE(SystemLog::lines().empty());
}

// Each top depends on the bottom of the view before it, so a position has to carry through heights
// and gaps: a ends at 5 + 30 = 35, b starts at 35 + 15 = 50 and ends at 80, and c starts at 95.
// The views begin with empty frames, so sizes as well as positions must come from the constraints.
TEST_F(LayoutSolverTest, SolvesAChainOfConstants) {
    auto a = addView(CGRect(), "a");
    auto b = addView(CGRect(), "b");
    auto c = addView(CGRect(), "c");
    Constraints constraints;
    for (const auto& view : {a, b, c}) {
        constraints.push_back(view->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor(), 5));
        constraints.push_back(view->widthAnchor().constraintEqualToConstant(100));
        constraints.push_back(view->heightAnchor().constraintEqualToConstant(30));
    }
    constraints.push_back(a->topAnchor().constraintEqualToAnchor(container->topAnchor(), 5));
    constraints.push_back(b->topAnchor().constraintEqualToAnchor(a->bottomAnchor(), 15));
    constraints.push_back(c->topAnchor().constraintEqualToAnchor(b->bottomAnchor(), 15));
    NSLayoutConstraint::activateConstraints(constraints);
    window->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRect(5, 5, 100, 30));
    EXPECT_EQ(b->frame(), CGRect(5, 50, 100, 30));
    EXPECT_EQ(c->frame(), CGRect(5, 95, 100, 30));
}

// The two constraints are required and contradict each other, so the old one is deactivated before
// the new one is activated. Both changes wait for the same layout pass, and the view goes from 10
// to 300 without a frame in between.
TEST_F(LayoutSolverTest, SwappingActiveConstraintsMovesTheViewAtTheEndOfTheTurn) {
    auto view = addView(CGRect(0, 0, 50, 50));
    auto high = view->topAnchor().constraintEqualToAnchor(container->topAnchor(), 10);
    auto low = view->topAnchor().constraintEqualToAnchor(container->topAnchor(), 300);
    high->setActive(true);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(view->frame().minY(), 10);

    NSLayoutConstraint::deactivateConstraints({high});
    NSLayoutConstraint::activateConstraints({low});
    EXPECT_EQ(view->frame().minY(), 10);  // not before the layout pass
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(view->frame().minY(), 300);
    EXPECT_FALSE(high->isActive());
    EXPECT_TRUE(low->isActive());
}

TEST_F(LayoutSolverTest, ConflictingRequiredConstraintsAreLoggedAndTheLaterOneBroken) {
    // This conflict is planned, so it is allowed in advance by the identifier given to the later
    // constraint below.
    ConstraintConflictCheck::allowInThisTest("second");
    auto view = addView(CGRect(0, 0, 10, 10));
    auto first = view->widthAnchor().constraintEqualToConstant(100);
    auto second = view->widthAnchor().constraintEqualToConstant(200);
    second->setIdentifier("second");
    // The order in the list matters: the constraint activated first keeps its width of 100, and
    // the later one is broken and named in the log.
    NSLayoutConstraint::activateConstraints({first, second});
    window->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 100);
    EXPECT_TRUE(systemLogged("Unable to simultaneously satisfy constraints"));
    EXPECT_TRUE(systemLogged("'second'"));
}

// The view is made directly and not through addView, so its frame still counts as required
// constraints. The width of 300 comes later and loses to the frame's 40. It has no identifier, so
// the conflict is allowed by count.
TEST_F(LayoutSolverTest, AViewThatTranslatesItsFrameKeepsItAgainstConstraints) {
    ConstraintConflictCheck::allowInThisTest(1);
    auto view = std::make_shared<UIView>(CGRect(10, 10, 40, 40));
    container->addSubview(view);
    view->widthAnchor().constraintEqualToConstant(300)->setActive(true);
    window->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(10, 10, 40, 40));
    EXPECT_TRUE(systemLogged("Unable to simultaneously satisfy constraints"));
}

TEST_F(LayoutSolverTest, TheConflictCheckCatchesAConflictLoggedBeforeTheLogIsCleared) {
    auto view = addView(CGRect(0, 0, 10, 10));
    auto second = view->widthAnchor().constraintEqualToConstant(200);
    second->setIdentifier("second");
    NSLayoutConstraint::activateConstraints({view->widthAnchor().constraintEqualToConstant(100), second});
    window->layoutIfNeeded();
    // The conflict must still be reported after the log is emptied, so the check cannot depend on
    // what the log holds at the time it is asked.
    SystemLog::clear();
    // Passes only if the check inside raises exactly one non-fatal failure whose text contains the
    // identifier.
    EXPECT_NONFATAL_FAILURE(ConstraintConflictCheck::expectNone(), "'second'");
    // The allowance has to come after the expected failure, since an earlier one would cover the
    // conflict and leave the check with nothing to report.
    ConstraintConflictCheck::allowInThisTest("second");
}

// Makes two separate conflicts, one in width and one in height, and allows only the first by name.
// The check must still fail, and name the height constraint. The allowance by count at the end
// takes in that remaining conflict once the failure has been seen.
TEST_F(LayoutSolverTest, AnAllowanceCoversOnlyThePlannedConflicts) {
    auto view = addView(CGRect(0, 0, 10, 10));
    auto planned = view->widthAnchor().constraintEqualToConstant(200);
    planned->setIdentifier("planned");
    auto unplanned = view->heightAnchor().constraintEqualToConstant(200);
    unplanned->setIdentifier("unplanned");
    NSLayoutConstraint::activateConstraints({view->widthAnchor().constraintEqualToConstant(100), planned,
                                             view->heightAnchor().constraintEqualToConstant(100), unplanned});
    window->layoutIfNeeded();
    ConstraintConflictCheck::allowInThisTest("planned");
    EXPECT_NONFATAL_FAILURE(ConstraintConflictCheck::expectNone(), "'unplanned'");
    ConstraintConflictCheck::allowInThisTest(1);
}

// The holder is the lowest view that contains both items: the group for two siblings, the view
// itself for a constant width, and the container for a constraint to the container's guide, where
// the guide counts as its owning view.
TEST_F(LayoutSolverTest, ConstraintsAreInstalledOnTheNearestCommonAncestor) {
    auto group = addView(CGRect(0, 0, 200, 200));
    auto a = std::make_shared<UIView>();
    auto b = std::make_shared<UIView>();
    group->addSubview(a);
    group->addSubview(b);
    auto between = a->topAnchor().constraintEqualToAnchor(b->bottomAnchor());
    auto own = a->widthAnchor().constraintEqualToConstant(10);
    auto outer =
        a->leadingAnchor().constraintEqualToAnchor(container->safeAreaLayoutGuide()->leadingAnchor());
    NSLayoutConstraint::activateConstraints({between, own, outer});
    EXPECT_EQ(between->holder(), group);
    EXPECT_EQ(own->holder(), a);
    EXPECT_EQ(outer->holder(), container);
    EXPECT_EQ(group->constraints(), Constraints{between});

    // Leaving the tree takes the constraints that reach outside the removed view with it.
    a->removeFromSuperview();
    EXPECT_FALSE(between->isActive());
    EXPECT_FALSE(outer->isActive());
    EXPECT_TRUE(own->isActive());
    EXPECT_TRUE(group->constraints().empty());
}

// The second view has no superview, so the two share no ancestor to hold the constraint.
// Activation is refused quietly: the constraint stays inactive and the reason goes to the log.
TEST_F(LayoutSolverTest, ConstraintsBetweenSeparateTreesAreNotActivated) {
    auto view = addView(CGRect());
    auto stranger = std::make_shared<UIView>();
    auto constraint = view->topAnchor().constraintEqualToAnchor(stranger->topAnchor());
    constraint->setActive(true);
    EXPECT_FALSE(constraint->isActive());
    EXPECT_TRUE(systemLogged("no common ancestor"));
}

// Constraints hold their items weakly: once an item is gone, or the view a guide follows, the
// constraint can be activated no more.
TEST_F(LayoutSolverTest, AConstraintWhoseItemIsGoneIsNotActivatedAgain) {
    auto view = addView(CGRect(0, 0, 10, 10));
    auto passing = std::make_shared<UIView>(CGRect(0, 0, 50, 50));
    container->addSubview(passing);
    // The test keeps its own reference to the guide, so the guide outlives its view. That
    // separates the two cases: one constraint loses its item, the other still has its item but not
    // the view behind it.
    std::shared_ptr<UILayoutGuide> guide = passing->safeAreaLayoutGuide();
    auto toView = view->topAnchor().constraintEqualToAnchor(passing->bottomAnchor());
    auto toGuide = view->leadingAnchor().constraintEqualToAnchor(guide->leadingAnchor(), 5);
    NSLayoutConstraint::activateConstraints({toView, toGuide});
    container->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(5, 50, 10, 10));

    passing->removeFromSuperview();
    // The superview's reference is already gone, so dropping this one destroys the view. Were it
    // still held elsewhere, the null checks below would fail.
    passing.reset();
    EXPECT_EQ(toView->liveSecondItem(), nullptr);
    EXPECT_EQ(guide->liveOwningView(), nullptr);
    for (const auto& constraint : {toView, toGuide}) {
        constraint->setActive(true);
        EXPECT_FALSE(constraint->isActive());
    }
    EXPECT_TRUE(systemLogged("no common ancestor"));
}

// A view's safe area, once read, follows each change of what it comes from: its superview's
// frame, anchor and safe area, its own frame and anchor, the superview it has.
TEST_F(LayoutSolverTest, AViewsSafeAreaFollowsEveryChangeItComesFrom) {
    auto outer = std::make_shared<UIView>(CGRect(0, 0, 390, 100));
    auto inner = std::make_shared<UIView>(CGRect(0, 0, 100, 100));
    container->addSubview(outer);
    outer->addSubview(inner);
    struct Step {
        const char* change;
        std::function<void()> make;
        double top = 0, bottom = 0;
    };
    // The steps build on one another, so their order matters. The top inset is the superview's
    // inset less the view's offset in it: 47 - 20 = 27 when the superview moves, then 27 - 10 = 17
    // when the view does. At that point the view also reaches 10 past the superview's bottom,
    // which gives the bottom inset.
    const Step steps[] = {
        {"as placed", [] {}, 47, 0},
        {"the superview moves", [&] { outer->setFrame(CGRect(0, 20, 390, 100)); }, 27, 0},
        {"the view moves", [&] { inner->setFrame(CGRect(0, 10, 100, 100)); }, 17, 10},
        {"the view changes superview", [&] { container->addSubview(inner); }, 37, 0},
        {"the view's anchor moves",
         [&] {
             // The layer's position stays at 10 + 50 = 60, so an anchor at 0.3 of the height of
             // 100 puts the top edge at 60 - 30 = 30, and the inset becomes 47 - 30 = 17.
             inner->layer()->setAnchorPoint(CGPoint{0.5, 0.3});
         },
         17},
        {"the superview's safe area grows",
         [&] {
             container->setAdditionalSafeAreaInsets(UIEdgeInsets{10, 0, 0, 0});
         },
         27},
        {"the superview's anchor moves",
         [&] {
             // Lowering the anchor by 1/128 moves the container down by 844 / 128 = 6.59375, and
             // its safe area shrinks by as much. A power of two keeps the sum exact in binary, so
             // it can be compared with EXPECT_EQ.
             container->layer()->setAnchorPoint(CGPoint{0.5, 0.5 - 1.0 / 128});
         },
         27 - 844.0 / 128},
    };
    for (const Step& step : steps) {
        step.make();
        EXPECT_EQ(inner->safeAreaInsets().top, step.top) << step.change;
        EXPECT_EQ(inner->safeAreaInsets().bottom, step.bottom) << step.change;
    }
}

// The bar lies below the top inset of 47 and is 44 high, so the page's safe area starts at 91 and
// is 844 - 91 - 34 = 719 high. Hiding the bar, without animation, must give those 44 points back
// to content that is already laid out.
TEST_F(LayoutSolverTest, ThePageOfANavigationControllerHasTheBarOutsideItsSafeArea) {
    auto page = std::make_shared<UIViewController>();
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(page);
    auto navigationWindow = showWindow(navigation);
    auto content = std::make_shared<UIView>();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    page->view()->addSubview(content);
    auto safe = page->view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activateConstraints(
        {content->topAnchor().constraintEqualToAnchor(safe->topAnchor()),
         content->bottomAnchor().constraintEqualToAnchor(safe->bottomAnchor()),
         content->leadingAnchor().constraintEqualToAnchor(safe->leadingAnchor()),
         content->trailingAnchor().constraintEqualToAnchor(safe->trailingAnchor())});
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(navigation->navigationBar()->frame(), CGRect(0, 47, 390, 44));
    EXPECT_EQ(content->frame(), CGRect(0, 91, 390, 719));

    navigation->setNavigationBarHidden(true, false);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(content->frame(), CGRect(0, 47, 390, 763));
}
}  // namespace
