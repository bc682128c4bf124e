/*
 * Sends simulated taps and presses into a small view tree and checks which recogniser, control or
 * view gets them. The fixture shows one recording view in a window; tests add recognisers to it,
 * to its ancestors or to controls, then compare action counts and touch phases. Time and
 * recogniser resets depend on the main run loop, so tests drain it between gestures, or advance it
 * by hand for a long press.
 */
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UILongPressGestureRecognizer.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Counts the actions of a recogniser and remembers the states and locations it saw.
struct Actions {
    int count = 0;
    std::vector<UIGestureRecognizerState> states;
    CGPoint location;

    // Returns the recogniser it was given, so creating, hooking up and adding one fit in a single
    // expression. The action captures this object's address, so an Actions must not be moved or
    // destroyed while its recogniser can still fire.
    template <class Recognizer>
    std::shared_ptr<Recognizer> attach(std::shared_ptr<Recognizer> recognizer) {
        recognizer->addTarget(std::weak_ptr<void>(),
                              [this](const std::shared_ptr<UIGestureRecognizer>& sender) {
                                  ++count;
                                  states.push_back(sender->state());
                                  // State and location are read inside the action, because the
                                  // recogniser resets once the run loop turns.
                                  location = sender->locationInView(sender->view());
                              });
        return recognizer;
    }
};

// Keeps the order of touch phases, which tells a touch that ended normally from one a recogniser
// took away. The base class is not called.
class TouchRecordingView : public UIView {
public:
    using UIView::UIView;
    void touchesBegan(const Touches&, const UIEvent*) override { phases.push_back("began"); }
    void touchesEnded(const Touches&, const UIEvent*) override { phases.push_back("ended"); }
    void touchesCancelled(const Touches&, const UIEvent*) override { phases.push_back("cancelled"); }
    std::vector<std::string> phases;
};

// Refuses every touch offered to its recogniser and counts the offers.
class Watcher : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, const std::shared_ptr<UITouch>&) override {
        ++asked;
        return false;
    }
    int asked = 0;
};

class Simultaneous : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer&,
                                                                             UIGestureRecognizer&) override {
        return true;
    }
};

class GestureTest : public ViewLayerTest {
protected:
    // The view has both an identifier and a label because the driver can find it by either. A tap
    // in its middle is at (100, 25) in its own coordinates, half of 200 by 50.
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        button = std::make_shared<TouchRecordingView>(CGRect(20, 100, 200, 50));
        button->setAccessibilityIdentifier("button");
        button->setAccessibilityLabel("Submit");
        root->view()->addSubview(button);
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<TouchRecordingView> button;
};

// Both recognisers sit on the same view and want the same tap. The one added later wins and the
// earlier one fails, so its action never runs.
TEST_F(GestureTest, ATapFiresOnlyTheLastRecogniserAddedToTheViewOnce) {
    Actions first, second;
    auto older = first.attach(std::make_shared<UITapGestureRecognizer>());
    auto newer = second.attach(std::make_shared<UITapGestureRecognizer>());
    button->addGestureRecognizer(older);
    button->addGestureRecognizer(newer);

    EXPECT_TRUE(AppDriver::tap("button"));
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(second.states, std::vector<UIGestureRecognizerState>{UIGestureRecognizerState::Ended});
    EXPECT_EQ(second.location, CGPoint(100, 25));
    EXPECT_EQ(older->state(), UIGestureRecognizerState::Failed);
    // The recognised tap cancels the view's own touch.
    EXPECT_EQ(button->phases, (std::vector<std::string>{"began", "cancelled"}));

    // The run loop has to turn before the winner is Possible again; the second tap then raises its
    // count from 1 to 2.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(newer->state(), UIGestureRecognizerState::Possible);
    EXPECT_TRUE(AppDriver::tap("Submit"));
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(first.count, 0);
}

TEST_F(GestureTest, TheDeepestViewWinsOverItsAncestors) {
    Actions outer, inner;
    root->view()->addGestureRecognizer(outer.attach(std::make_shared<UITapGestureRecognizer>()));
    button->addGestureRecognizer(inner.attach(std::make_shared<UITapGestureRecognizer>()));
    AppDriver::tapView(button);
    EXPECT_EQ(inner.count, 1);
    EXPECT_EQ(outer.count, 0);
    // This point is outside the inner view, which ends at x 220 and y 150, so the outer recogniser
    // gets its first tap.
    AppDriver::tapAtPoint({300, 600});
    EXPECT_EQ(outer.count, 1);
}

// A single tap on an enabled button belongs to the button, even with a tap recogniser on an
// ancestor. The three parts change one condition at a time: enabled, disabled, and a recogniser
// that needs two taps.
TEST_F(GestureTest, AnEnabledButtonKeepsItsSingleTapsFromTheRecognisersAroundIt) {
    Actions single, twice;
    auto taps = single.attach(std::make_shared<UITapGestureRecognizer>());
    root->view()->addGestureRecognizer(taps);
    auto control = std::make_shared<UIButton>(CGRect(20, 300, 100, 40));
    root->view()->addSubview(control);
    int sent = 0;
    control->addTarget(
        std::weak_ptr<void>(), [&] { ++sent; }, UIControlEventTouchUpInside);

    ASSERT_TRUE(AppDriver::tapView(control));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(single.count, 0);
    RunLoop::main().runUntilIdle();

    // Disabled, the button sends nothing and the tap goes to the recogniser.
    control->setEnabled(false);
    ASSERT_TRUE(AppDriver::tapView(control));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(single.count, 1);
    RunLoop::main().runUntilIdle();

    // A double-tap recogniser is not a button's gesture: it still wins.
    control->setEnabled(true);
    // The single-tap recogniser is taken off so that only the double tap competes with the button.
    // Just the recogniser's count is checked here, not what the button sends.
    root->view()->removeGestureRecognizer(taps);
    auto doubleTap = twice.attach(std::make_shared<UITapGestureRecognizer>());
    doubleTap->setNumberOfTapsRequired(2);
    root->view()->addGestureRecognizer(doubleTap);
    ASSERT_TRUE(AppDriver::tapView(control, 2));
    EXPECT_EQ(twice.count, 1);
}

// The same view has both recognisers, and only the length of the touch decides between them.
TEST_F(GestureTest, AShortTapBeatsALongPressAndALongPressBeatsTheTap) {
    Actions press, tap;
    auto longPress = press.attach(std::make_shared<UILongPressGestureRecognizer>());
    longPress->setMinimumPressDuration(0.15);
    button->addGestureRecognizer(longPress);
    button->addGestureRecognizer(tap.attach(std::make_shared<UITapGestureRecognizer>()));

    AppDriver::tapView(button);
    EXPECT_EQ(tap.count, 1);
    EXPECT_EQ(press.count, 0);
    RunLoop::main().runUntilIdle();

    // The press is scheduled here and plays out as the run loop advances: nothing has fired at 0.1
    // s, Began comes at the 0.15 s minimum, and Ended comes when the finger lifts at 0.3 s. The
    // tap count stays at 1 from the earlier short tap.
    AppDriver::pressView(button, 0.3);
    RunLoop::main().advance(0.1);
    EXPECT_EQ(press.count, 0);
    RunLoop::main().advance(0.05);
    EXPECT_EQ(press.states, std::vector<UIGestureRecognizerState>{UIGestureRecognizerState::Began});
    EXPECT_EQ(press.location, CGPoint(100, 25));
    RunLoop::main().advance(0.15);
    EXPECT_EQ(press.states, (std::vector<UIGestureRecognizerState>{UIGestureRecognizerState::Began,
                                                                   UIGestureRecognizerState::Ended}));
    EXPECT_EQ(tap.count, 1);
}

TEST_F(GestureTest, AWindowWatcherThatRefusesTouchesLetsThemReachTheView) {
    Actions watched, tapped;
    auto watcher = std::make_shared<Watcher>();
    auto windowTap = watched.attach(std::make_shared<UITapGestureRecognizer>());
    windowTap->setDelegate(watcher);
    window->addGestureRecognizer(windowTap);
    button->addGestureRecognizer(tapped.attach(std::make_shared<UITapGestureRecognizer>()));

    AppDriver::tap("button");
    // The window's recogniser is offered the touch once and turns it down, which leaves the view's
    // own recogniser free to fire.
    EXPECT_EQ(watcher->asked, 1);
    EXPECT_EQ(watched.count, 0);
    EXPECT_EQ(tapped.count, 1);

    // A disabled recogniser is not even asked.
    windowTap->setEnabled(false);
    AppDriver::tap("button");
    EXPECT_EQ(watcher->asked, 1);
}

// Only the earlier recogniser has the delegate, and that is enough for the pair. Without it the
// later one alone would fire, as in the test with two plain recognisers.
TEST_F(GestureTest, ADelegateCanLetRecognisersFireTogether) {
    Actions a, b;
    auto together = std::make_shared<Simultaneous>();
    auto first = a.attach(std::make_shared<UITapGestureRecognizer>());
    first->setDelegate(together);
    button->addGestureRecognizer(first);
    button->addGestureRecognizer(b.attach(std::make_shared<UITapGestureRecognizer>()));
    AppDriver::tap("button");
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
}

TEST_F(GestureTest, ARecogniserThatDoesNotCancelTouchesLetsTheViewSeeTheEnd) {
    Actions tap;
    auto recognizer = tap.attach(std::make_shared<UITapGestureRecognizer>());
    recognizer->setCancelsTouchesInView(false);
    button->addGestureRecognizer(recognizer);
    AppDriver::tap("button");
    EXPECT_EQ(tap.count, 1);
    // With cancelling switched off, the view's touch finishes as "ended" where the default gives
    // "cancelled", although the tap is recognised either way.
    EXPECT_EQ(button->phases, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(GestureTest, HiddenAndNonInteractiveViewsLetTouchesThrough) {
    Actions behind, front;
    button->addGestureRecognizer(behind.attach(std::make_shared<UITapGestureRecognizer>()));
    // The cover spans y 0 to 400 and is added last, so it lies over the whole button. A tap aimed
    // at the button's position therefore hits the cover first.
    auto cover = std::make_shared<UIView>(CGRect(0, 0, 390, 400));
    cover->addGestureRecognizer(front.attach(std::make_shared<UITapGestureRecognizer>()));
    root->view()->addSubview(cover);

    AppDriver::tapView(button);
    EXPECT_EQ(front.count, 1);
    EXPECT_EQ(behind.count, 0);
    RunLoop::main().runUntilIdle();

    // The unary plus turns each lambda into a plain function pointer; a braced list needs one
    // common element type, and every lambda has its own.
    for (auto change :
         {+[](UIView& v) { v.setHidden(true); }, +[](UIView& v) { v.setUserInteractionEnabled(false); },
          +[](UIView& v) { v.setAlpha(0); }}) {
        // All three properties are restored before each change, so a pass tests one reason for
        // letting touches through and not a mix.
        cover->setHidden(false);
        cover->setUserInteractionEnabled(true);
        cover->setAlpha(1);
        change(*cover);
        int before = behind.count;
        AppDriver::tapView(button);
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(behind.count, before + 1);
    }
    // Still the one tap from before the loop: the cover received none in any of the three passes.
    EXPECT_EQ(front.count, 1);
}

// Hiding a view removes it from the lookup, so a tap by its name reports failure just as an
// unknown name does.
TEST_F(GestureTest, TheDriverFindsOnlyShownViews) {
    EXPECT_EQ(AppDriver::findView("Submit"), button);
    button->setHidden(true);
    EXPECT_EQ(AppDriver::findView("Submit"), nullptr);
    EXPECT_FALSE(AppDriver::tap("Submit"));
    EXPECT_FALSE(AppDriver::tap("nothing by that name"));
}
}  // namespace

TEST_F(GestureTest, ASingleTapOnAnEnabledSwitchIsTheSwitchsNotItsAncestorsTap) {
    Actions ancestor, own;
    root->view()->addGestureRecognizer(ancestor.attach(std::make_shared<UITapGestureRecognizer>()));
    // The frame carries no size because a UISwitch, as in UIKit, has a size of its own; tapView
    // still finds a point to hit.
    auto toggle = std::make_shared<UISwitch>(CGRect(20, 300, 0, 0));
    root->view()->addSubview(toggle);
    std::vector<bool> changes;
    toggle->addTarget(
        std::weak_ptr<void>(), [&] { changes.push_back(toggle->isOn()); }, UIControlEventValueChanged);

    // Setting the value from code sends no change event. It leaves the switch on, so the two taps
    // that follow report false and then true.
    toggle->setOn(true, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(AppDriver::tapView(toggle));
    EXPECT_TRUE(AppDriver::tapView(toggle));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(ancestor.count, 0);

    // Disabled, it neither moves nor keeps the tap from the ancestor.
    toggle->setEnabled(false);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(AppDriver::tapView(toggle));
    // A disabled switch also refuses the direct user toggle: it stays on and the list of changes
    // stays at two entries.
    EXPECT_FALSE(toggle->toggleAsUser());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(ancestor.count, 1);

    // A recogniser on the switch itself still wins.
    toggle->setEnabled(true);
    toggle->addGestureRecognizer(own.attach(std::make_shared<UITapGestureRecognizer>()));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(AppDriver::tapView(toggle));
    // The recogniser on the switch takes this tap, and the ancestor's count stays at 1 from the
    // disabled case.
    EXPECT_EQ(own.count, 1);
    EXPECT_EQ(ancestor.count, 1);
}

TEST_F(GestureTest, ATapOnATextFieldStartsEditingInsteadOfFiringTheAncestorsTap) {
    // A page that ends editing on any tap of its background.
    Actions ancestor;
    auto dismiss = ancestor.attach(std::make_shared<UITapGestureRecognizer>());
    // This is a second action on the same recogniser, so the count and the end of editing always
    // come from the same tap.
    dismiss->addTarget(std::weak_ptr<void>(), [this](const auto&) { root->view()->endEditing(true); });
    root->view()->addGestureRecognizer(dismiss);
    auto field = std::make_shared<UITextField>(CGRect(20, 300, 200, 40));
    root->view()->addSubview(field);

    EXPECT_TRUE(AppDriver::tapView(field));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(ancestor.count, 0);
    RunLoop::main().runUntilIdle();
    // This tap goes to the page instead of the field, so the ancestor fires at last and its action
    // takes the focus away.
    EXPECT_TRUE(AppDriver::tapView(root->view()));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(ancestor.count, 1);
}
