/*
 * Tests the floating scroll button and the keyboard, code box and anchor helpers. The button tests
 * add it to a window and let the run loop go idle first, because its inner views and pill layer
 * are built by the first draw. The helper tests call static functions directly with notifications
 * or views made on the spot. A last fixture with access to the log checks what happens when a
 * keyboard notification carries no frame.
 */
#include <gtest/gtest.h>

#include "app/uikit/ScrollButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "platform/components/floatingbutton/FloatingActionButtonDelegate.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotification.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITouch.h"
#include "tests/platform/ViewLayerFixture.h"
#include "tests/support/ScriptFixture.h"

namespace {
class TapCounter : public FloatingActionButtonDelegate {
public:
    void floatingActionButtonTapped(FloatingActionButton&) override { ++taps; }
    int taps = 0;
};
}  // namespace

class ScrollButtonTest : public ViewLayerTest {};

TEST_F(ScrollButtonTest, TheButtonIsASquareWithAPillStickingOutAndBuildsItsViewsOnce) {
    // Width 160 and pill height 36. The frame is a square of the width, so the button is much
    // taller than the pill it shows.
    auto button = std::make_shared<ScrollButton>(160, 36);
    EXPECT_EQ(button->frame().size, CGSize(160, 160));
    EXPECT_DOUBLE_EQ(button->paddingY(), 0.22 * UIScreen::mainScreen().bounds().size.height);

    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    button->setButtonText("Newest");
    button->add(root->view());
    // Must come before the layer and label checks, which look at what the draw has made.
    RunLoop::main().runUntilIdle();  // first draw when it appears

    // The pill is width plus height, 160 + 36 = 196, and its corner radius is half the height, 18,
    // which makes the ends round.
    EXPECT_EQ(button->backgroundLayer()->frame(), CGRect(0, 0, 196, 36));
    EXPECT_DOUBLE_EQ(button->backgroundLayer()->cornerRadius(), 18);
    EXPECT_EQ(button->backgroundLayer()->backgroundColor(), UIColorTallyvane::brandGreen());
    auto label = button->label();
    ASSERT_TRUE(label->superview());
    EXPECT_DOUBLE_EQ(label->superview()->frame().origin.x, -18);
    // A 196-wide pill starting at -18 has its middle at -18 + 98 = 80, also the middle of the
    // 160-wide button, so the text looks centred.
    EXPECT_DOUBLE_EQ(label->convertPointToView({label->bounds().midX(), 0}, button).x, 80);
    // Searches for the title instead of comparing the whole text, so the label may hold more than
    // the title.
    EXPECT_NE(label->text().find("Newest"), std::string::npos);
    EXPECT_EQ(label->textColor(), UIColor::whiteColor());
    // Aligned to the superview's right edge: the visible part is 160 wide.
    EXPECT_DOUBLE_EQ(button->frame().origin.x, root->view()->bounds().size.width - 160);

    auto subviews = button->subviews();
    EXPECT_EQ(subviews.size(), 2u);
    // Every draw passes through the code that builds the views, so repeated draws must find them
    // already there. Comparing the lists compares pointers and would also notice views that were
    // replaced by equal ones.
    for (int pass = 0; pass < 10; ++pass) {
        button->setNeedsDisplay();
        button->displayIfNeeded();
    }
    EXPECT_EQ(button->subviews(), subviews);
    EXPECT_EQ(button->backgroundLayer()->superlayer(), subviews[0]->layer());
}

TEST_F(ScrollButtonTest, AButtonMadeFromAFrameHasNoPillUntilSetUp) {
    ScrollButton button(CGRect(0, 0, 50, 40));
    // The frame constructor knows no pill dimensions. Only size is taken from the frame, 50 from
    // its width, until setUp supplies the rest.
    EXPECT_EQ(button.width(), 0);
    EXPECT_EQ(button.height(), 0);
    EXPECT_EQ(button.size(), 50);
    button.setUp(120, 30);
    EXPECT_EQ(button.width(), 120);
}

TEST_F(ScrollButtonTest, ATapTintsThePillAndEndsGreenWithTheDelegateTold) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto button = std::make_shared<ScrollButton>(160, 36);
    auto delegate = std::make_shared<TapCounter>();
    button->setFabDelegate(delegate);
    // A tint unlike the green resting colour, so that the change on touch can be seen.
    button->setTintColor(UIColor::blackColor());
    button->add(root->view());
    RunLoop::main().runUntilIdle();

    CGPoint centre = button->convertPointToView({button->bounds().midX(), button->bounds().midY()}, window);
    // A touch with a count of 2 must not tint the pill. It is cancelled before the next one, so
    // that the single touch starts on its own.
    auto twice = AppDriver::touchDown(centre, window, 2);
    ASSERT_TRUE(twice);
    EXPECT_EQ(button->backgroundLayer()->backgroundColor(), UIColorTallyvane::brandGreen());
    AppDriver::cancelTouch(twice);
    auto single = AppDriver::touchDown(centre, window);
    EXPECT_EQ(button->backgroundLayer()->backgroundColor(), UIColor::blackColor());
    AppDriver::liftTouch(single);
    // Exactly 1 also shows that the cancelled touch was not reported.
    EXPECT_EQ(delegate->taps, 1);
    EXPECT_EQ(button->backgroundLayer()->backgroundColor(), UIColorTallyvane::brandGreen());
}

TEST_F(ScrollButtonTest, KeyboardInsetsFollowTheKeyboardOnAPhoneOnly) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    auto view = root->view();
    Value::Dictionary info;
    // The keyboard covers 300 points from y 544 down. With the extra 50 passed below, the bottom
    // inset is 300 + 50 = 350.
    info.set(UIKeyboardFrameEndUserInfoKey, NSValueGeometry::valueWithCGRect(CGRect(0, 544, 390, 300)));
    NSNotification show{UIKeyboardWillShowNotification, nullptr, Value(info)};
    NSNotification hide{UIKeyboardWillHideNotification, nullptr, Value(info)};

    EXPECT_EQ(UIViewKeyboardHelpers::keyboardInsets(view, show, 50), (UIEdgeInsets{0, 0, 350, 0}));
    // The hide notification carries the same frame, so the zero comes from its name and not from
    // missing data.
    EXPECT_EQ(UIViewKeyboardHelpers::keyboardInsets(view, hide, 50), UIEdgeInsets());
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    EXPECT_EQ(UIViewKeyboardHelpers::keyboardInsets(view, show, 50), UIEdgeInsets());
    // The device object is shared by the whole process; left as a pad, it would change the results
    // of later tests.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Phone);
}

TEST_F(ScrollButtonTest, CodeBoxesAndAnchorsKeepTheirPlace) {
    auto box = std::make_shared<UIView>(CGRect(10, 20, 100, 40));
    UIViewKeyboardHelpers::applyCodeBoxStyle(box);
    EXPECT_EQ(box->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(box->layer()->borderColor(), UIColorTallyvane::border());
    EXPECT_EQ(box->layer()->borderWidth(), 2);
    EXPECT_EQ(box->layer()->cornerRadius(), 5);

    // Scaled by half about its middle, the box covers (35, 30, 50, 20). Moving the anchor to the
    // lower left must then shift the position by the scaled offset, from (60, 40) to (35, 50);
    // using the unscaled size would make the box jump.
    box->setTransform(CGAffineTransform::makeScale(0.5, 0.5));
    CGRect before = box->frame();
    UIViewKeyboardHelpers::setAnchorPoint(box, {0, 1});
    EXPECT_EQ(box->layer()->anchorPoint(), (CGPoint{0, 1}));
    EXPECT_EQ(box->frame(), before);
}

class KeyboardInsetsLogTest : public ScriptFixture {};

TEST_F(KeyboardInsetsLogTest, ANotificationWithoutAFrameIsLoggedAndGivesZero) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    // Two ways to lack the frame: no user info at all, and a dictionary without the key.
    for (const Value& info : {Value(), Value(Value::Dictionary())}) {
        NSNotification show{UIKeyboardWillShowNotification, nullptr, info};
        EXPECT_EQ(UIViewKeyboardHelpers::keyboardInsets(view, show, 50), UIEdgeInsets());
    }
    // One message for each of the two calls.
    EXPECT_EQ(countLogged("Didn't find information in notification passed"), 2);
}
