/*
 * Tests a dialog that leads through numbered steps, using a small four-step flow driven by script
 * calls. Opening the dialog and sending it a model comes first; a step request then reaches the
 * flow's hook, which builds a view and hands it to the card to slide in while the progress bar
 * moves along. Slides are checked in two stages: constraints and running animation records right
 * after the call, and the view hierarchy once the run loop has advanced. The rest covers the
 * card's layout, the callback, the keyboard inset and a flow that lacks its titles.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/pagecore/StepPageViewController.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/StepPageView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/ModalDialogFixture.h"

// A four-step flow as the concrete flows are written: "transitionToPage" reads the step under
// "page", builds its view and slides it over the current one.
class StepFlowTestViewController : public StepPageViewController {
public:
    // The position in this array is the step's index everywhere: in the title, on the progress bar
    // and in the transition. Its size must match getNumberOfPoints(), since at() throws for an
    // index past the end.
    static constexpr std::array<const char*, 4> kSteps{"A", "B", "C", "D"};

    // Scripts open the page by this string, which is the class name without "Controller".
    std::string name() const override { return "StepFlowTestView"; }
    int getNumberOfPoints() override { return 4; }
    std::string getStepTitle(int index) override { return std::string("Title ") + kSteps.at(index); }
    // Returns false, with nothing built, when "page" is missing, is not a string or names no step.
    // For 'C' the loop stops at index 2, so the bar is sent to its third point.
    bool transitionToPage(const Value& arguments) override {
        const Value* page = arguments.find("page");
        if (!page || !page->isString()) return false;
        for (int index = 0; index < int(kSteps.size()); ++index) {
            if (page->asString() != kSteps[index]) continue;
            auto view = StepPageView::make();
            // Set before the transition so that stepView("C") can find the view as "step:C" while
            // it is still sliding.
            view->setAccessibilityIdentifier(std::string("step:") + kSteps[index]);
            // currentPage() is null for the first step, and the card then shows the view in place
            // without a slide.
            stepPageView()->transition(currentPage(), view, index);
            return true;
        }
        return false;
    }
};
TALLYVANE_REGISTER_CLASS(StepFlowTestViewController);

// A flow that forgot its step titles.
class UntitledStepFlowViewController : public StepPageViewController {
public:
    std::string name() const override { return "UntitledStepFlowView"; }
    int getNumberOfPoints() override { return 2; }
};
TALLYVANE_REGISTER_CLASS(UntitledStepFlowViewController);

namespace {
// invoke writes the command header into the caller's own object, or into a fresh one when no
// arguments are given. Its result is the bridge's answer, which the tests compare as the text
// "true" or "false".
constexpr const char* kStepScripts = R"(
var invoke = function (methodName, args) {
    args = args || {};
    args._commandHeader = {viewHostID: ids.dialog, isInvokeMethod: true, methodName: methodName};
    return davoCall('davoControllerToViewControllerBridge', JSON.stringify(args));
};
var step = function (name) { return invoke('transitionToPage', {page: name}); };
)";

// Returns copies, so a test can go on reading the start, end and duration after the animation is
// over. Call it before settling, as it looks only at animations still running.
std::vector<UIViewAnimationRecord> centerRecordsOf(const std::shared_ptr<UIView>& view) {
    std::vector<UIViewAnimationRecord> found;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        if (record.view.lock() == view && record.property == "center") found.push_back(record);
    }
    return found;
}

// Searches the superview's constraints, so the view must still be attached; a view whose slide has
// finished no longer qualifies. The constant found is the slide's end position, not where the view
// is on screen at the moment.
std::shared_ptr<NSLayoutConstraint> leadingOf(const std::shared_ptr<UIView>& view) {
    for (const auto& constraint : view->superview()->constraints()) {
        if (constraint->firstItem() == view && constraint->firstAttribute() == NSLayoutAttribute::Leading) {
            return constraint;
        }
    }
    return nullptr;
}
}  // namespace

class StepPageTest : public ModalDialogFixture {
protected:
    void SetUp() override {
        ModalDialogFixture::SetUp();
        eval(kStepScripts);
    }

    // Opens the flow over the root page with a callback that records its arguments.
    std::shared_ptr<StepFlowTestViewController> openFlow() {
        // The dialog has to be open before the model is sent to it. The check below is an EXPECT
        // because gtest's ASSERT macros work only in functions returning void.
        eval("openDialog('StepFlowTestView');");
        EXPECT_EQ(evalString("model({callback: '_function#0'}, [record('flow')])"), "true");
        settle();
        return dialog<StepFlowTestViewController>();
    }
    std::shared_ptr<UIView> stepView(const std::string& name) { return AppDriver::findView("step:" + name); }
    static void callCallback(const StepPageViewController& page, const std::string& argument) {
        // A failure here ends only this helper; the calling test goes on and then misses the call
        // in its record.
        ASSERT_TRUE(page.callback().has_value());
        VAVIVE::callFunction(*page.callback(), {Value(argument)});
    }
};

TEST_F(StepPageTest, TheModelTakesTheFlowFunctionOnlyWhenItIsOne) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->stepPageView()->progressBar()->numberOfPoints(), 4);
    callCallback(*page, "first");

    // Not a function: refused, and the flow keeps the function it has.
    EXPECT_EQ(evalString("model({callback: 3})"), "false");
    EXPECT_TRUE(logged("Model not handled: "));
    // Still answered by the first function, so a refused model must not clear what was stored
    // before.
    callCallback(*page, "second");

    // A title wins over everything else in the model.
    EXPECT_EQ(
        evalString("model({setTitle: {text: 'Replace card'}, callback: '_function#0'}, [record('other')])"),
        "true");
    EXPECT_EQ(page->navigationItem()->title(), "Replace card");
    // The model with the title was answered "true", yet its callback was not taken: the third call
    // goes to "flow", not to "other".
    callCallback(*page, "third");
    EXPECT_EQ(calls(), "flow:first flow:second flow:third");
}

TEST_F(StepPageTest, TransitionToPageAnswersTheFlowsHookAndOtherNamesAreAlerts) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(evalString("step('A')"), "true");
    // The two refusals here come from the flow's own hook, for an unknown step and for a missing
    // one. The name 'foo' never gets that far and is logged as an alert, even though its page
    // argument is valid.
    EXPECT_EQ(evalString("step('Z')"), "false");
    EXPECT_EQ(evalString("invoke('transitionToPage')"), "false");
    EXPECT_EQ(evalString("invoke('foo', {page: 'B'})"), "false");
    EXPECT_TRUE(logged("[alrt] Unable to invoke method named: foo"));
    settle();
    EXPECT_EQ(page->currentPage(), stepView("A"));
    EXPECT_EQ(stepView("B"), nullptr);
}

TEST_F(StepPageTest, TheCardSitsInTheSafeAreaWithTheBarOverThePageArea) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->view()->backgroundColor()->isEqual(*UIColorTallyvane::background()));
    auto card = page->stepPageView();
    // The phone's safe area is 47 at the top and 34 at the bottom; the card keeps 10 inside it.
    EXPECT_EQ(card->frame(), CGRect(10, 57, 370, 743));
    EXPECT_TRUE(card->backgroundColor()->isEqual(*UIColor::whiteColor()));
    EXPECT_EQ(card->layer()->cornerRadius(), 8);
    EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.1f);
    EXPECT_FALSE(card->layer()->masksToBounds());
    EXPECT_TRUE(card->scrollView()->isDirectionalLockEnabled());
    // The negative right inset pushes the scroll indicator 15 points outwards, beyond the scroll
    // view's right edge.
    EXPECT_EQ(card->scrollView()->scrollIndicatorInsets(), (UIEdgeInsets{0, 0, 0, -15}));

    auto bar = card->progressBar();
    // The bar is centred over the 340 wide page area, with 25 + 290 + 25. It ends at 85, and the
    // pages start at 100 and fill the rest of the card: 100 + 643 = 743.
    EXPECT_EQ(bar->frame(), CGRect(25, 0, 290, 85));
    EXPECT_EQ(card->pageHoldingView()->frame(), CGRect(0, 100, 340, 643));
    EXPECT_DOUBLE_EQ(bar->stepAnimationDuration(), 0.55);
    EXPECT_TRUE(bar->progressColor()->isEqual(*UIColorTallyvane::brandGreen()));
    EXPECT_TRUE(bar->currentSelectedTextColor()->isEqual(*UIColorTallyvane::brandDarkGreen()));
    EXPECT_TRUE(bar->backgroundColor()->isEqual(*UIColor::whiteColor()));
    EXPECT_EQ(bar->circleRadius(), 5);
    EXPECT_EQ(bar->progressRadius(), 8);
    EXPECT_EQ(bar->lineHeight(), 5);
}

TEST_F(StepPageTest, TheBarShowsTitlesUnderItsPointsAndIgnoresTaps) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    auto bar = page->stepPageView()->progressBar();
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(bar->drawnText(index, SteppedProgressBarTextLocation::Bottom),
                  std::string("Title ") + StepFlowTestViewController::kSteps[index]);
        EXPECT_EQ(bar->drawnText(index, SteppedProgressBarTextLocation::Top), "");
        EXPECT_EQ(bar->drawnText(index, SteppedProgressBarTextLocation::Center), "");
    }
    // Converting to a null view gives window coordinates, which the tap needs. The third point is
    // used because the bar stands at 0, so a tap that was taken would change the index.
    CGPoint third = bar->convertPointToView(bar->pointCenter(2), nullptr);
    AppDriver::tapAtPoint(third);
    settle();
    EXPECT_EQ(bar->currentIndex(), 0);
}

TEST_F(StepPageTest, TheFirstStepShowsInPlaceWithoutASlide) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    // Only step views count as the current page.
    page->stepPageView()->pageHoldingView()->addSubview(std::make_shared<UIView>());
    EXPECT_EQ(page->currentPage(), nullptr);

    ASSERT_EQ(evalString("step('A')"), "true");
    auto a = stepView("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->frame(), CGRect(0, 0, 340, 643));
    // Checked before settle(), since finished animations would leave no record and the test would
    // prove nothing.
    EXPECT_TRUE(centerRecordsOf(a).empty());
    auto bar = page->stepPageView()->progressBar();
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(bar->completedTillIndex(), 0);
    auto scroll = page->stepPageView()->scrollView()->lastScrollRectToVisible();
    ASSERT_TRUE(scroll.has_value());
    // A tiny rectangle in the top left corner brings the scroll view back to the top for the new
    // step.
    EXPECT_EQ(scroll->rect, CGRect(0, 0, 5, 5));
    EXPECT_TRUE(scroll->animated);
    settle();
    EXPECT_EQ(page->currentPage(), a);
    // The plain view from above and step A: a first step removes nothing.
    EXPECT_EQ(page->stepPageView()->pageHoldingView()->subviews().size(), 2u);
}

TEST_F(StepPageTest, ALaterStepSlidesInAndThePreviousOneLeavesAndGoes) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    eval("step('A')");
    settle();
    auto a = stepView("A");
    ASSERT_NE(a, nullptr);

    // The travel distance is the page width of 340 plus 20, so a gap stays between the two views
    // as they move.
    const double d = 340 + 20;
    ASSERT_EQ(evalString("step('C')"), "true");
    auto c = stepView("C");
    ASSERT_NE(c, nullptr);
    // The constraints jump to their end values at once; only the recorded centres still describe
    // the movement.
    EXPECT_EQ(leadingOf(c)->constant(), 0);
    EXPECT_EQ(leadingOf(a)->constant(), -d);
    auto slideIn = centerRecordsOf(c);
    auto slideOut = centerRecordsOf(a);
    ASSERT_EQ(slideIn.size(), 1u);
    ASSERT_EQ(slideOut.size(), 1u);
    // Half the page width is 170, so the new view's centre goes from 530 to 170 while the old
    // one's goes from 170 to -190.
    EXPECT_EQ(std::get<CGPoint>(slideIn[0].from).x, d + 170);
    EXPECT_EQ(std::get<CGPoint>(slideIn[0].to).x, 170);
    EXPECT_EQ(std::get<CGPoint>(slideOut[0].from).x, 170);
    EXPECT_EQ(std::get<CGPoint>(slideOut[0].to).x, 170 - d);
    EXPECT_DOUBLE_EQ(slideIn[0].duration, 0.5);

    // Brackets the half second: at 0.49 the old view is still attached, at 0.51 it is gone. Step B
    // was skipped, and the bar still counts everything up to index 2 as completed.
    RunLoop::main().advance(0.49);
    EXPECT_EQ(a->superview(), page->stepPageView()->pageHoldingView());
    RunLoop::main().advance(0.02);
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_EQ(page->currentPage(), c);
    EXPECT_EQ(page->stepPageView()->pageHoldingView()->subviews().size(), 1u);
    auto bar = page->stepPageView()->progressBar();
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(bar->completedTillIndex(), 2);
}

// Two slides at once: the second one moves the view it was given, and the step view the first
// slide was still taking out goes at once instead of staying under the new one.
TEST_F(StepPageTest, AnOverlappingSlideMovesTheViewItWasGivenAndDropsTheOlderOne) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    eval("step('A')");
    settle();
    // No settle() follows, so A is still on its way out and B on its way in when the next
    // transition starts.
    eval("step('B')");
    auto a = stepView("A");
    auto b = stepView("B");
    ASSERT_NE(b, nullptr);
    auto c = StepPageView::make();
    // Calls the card directly, so the test and not currentPage() decides which view leaves.
    page->stepPageView()->transition(b, c, 2);

    const double d = 360;
    // No time has passed since the second transition, so A was removed by that call and not by the
    // end of its own slide.
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_EQ(leadingOf(b)->constant(), -d);
    EXPECT_EQ(leadingOf(c)->constant(), 0);
    settle();
    EXPECT_EQ(page->stepPageView()->pageHoldingView()->subviews(), std::vector<std::shared_ptr<UIView>>{c});
}

TEST_F(StepPageTest, TheKeyboardAddsItsHeightAndFiftyOnAPhoneOnly) {
    auto page = openFlow();
    ASSERT_NE(page, nullptr);
    auto scroll = page->stepPageView()->scrollView();
    AppDriver::showKeyboard(300);
    // The keyboard's 300 plus 50 makes a bottom inset of 350.
    EXPECT_EQ(scroll->contentInset(), (UIEdgeInsets{0, 0, 350, 0}));
    AppDriver::hideKeyboard();
    EXPECT_EQ(scroll->contentInset(), UIEdgeInsets());

    // The page was opened as on a phone, so this also shows that the device kind is looked up when
    // the keyboard appears, not when the page is built.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    AppDriver::showKeyboard(300);
    EXPECT_EQ(scroll->contentInset(), UIEdgeInsets());
}

TEST_F(StepPageTest, AStepViewCarriesASubmitButtonFiftyHigh) {
    auto view = StepPageView::make(CGRect(0, 0, 300, 400));
    auto button = view->submitButton();
    ASSERT_EQ(button->superview(), view);
    EXPECT_FALSE(button->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(button->selectedBackgroundColor()->isEqual(*UIColorTallyvane::brandGreen()));
    // Only the height is fixed on the button itself; its width and position are left to whoever
    // places it.
    ASSERT_EQ(button->constraints().size(), 1u);
    EXPECT_EQ(button->constraints()[0]->firstAttribute(), NSLayoutAttribute::Height);
    EXPECT_EQ(button->constraints()[0]->constant(), 50);

    auto spacer = view->makeSpacer(12);
    EXPECT_EQ(spacer->frame(), CGRect(0, 0, 0, 12));
    ASSERT_EQ(spacer->constraints().size(), 1u);
    EXPECT_EQ(spacer->constraints()[0]->constant(), 12);
}

using StepPageDeathTest = StepPageTest;

TEST_F(StepPageDeathTest, AFlowWithoutStepTitlesStopsWhenTheBarAsks) {
    // In this style the child process starts the test program afresh and runs this test from its
    // beginning, SetUp included, instead of carrying on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child only, so the parent never opens this dialog. Either statement
    // may end the process; what counts is that its error output matches the message naming the
    // missing override.
    EXPECT_DEATH(
        {
            eval("openDialog('UntitledStepFlowView'); model({callback: '_function#0'}, [record('flow')]);");
            settle();
        },
        "Function \"getStepTitle\" must be overridden by a subclass");
}
