/*
 * Checks a picker button styled like an input field, with a caret at its right end and a gradient
 * behind its content. The fixture places the button in a window and lays it out once, so tests can
 * read frames at once and send touches through the app driver. The tests cover its look before and
 * after a resize, its border colour during a press, and which action a tap runs. A tap on the
 * caret must act like one on the button itself.
 */
#include <gtest/gtest.h>

#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/platform/ViewLayerFixture.h"

class OptionPickerButtonTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        auto root = std::make_shared<UIViewController>();
        window = showWindow(root);
        button = InboxOptionPickerButton::make(CGRect(20, 100, 280, 44));
        root->view()->addSubview(button);
        button->layoutIfNeeded();
    }

    std::shared_ptr<CAGradientLayer> gradient() const {
        const auto& layers = button->layer()->sublayers();
        // The first sublayer is the lowest one, so finding the gradient here also proves its place
        // in the stack. With no sublayers, or another kind of layer at the bottom, the result is
        // null.
        return layers.empty() ? nullptr : std::dynamic_pointer_cast<CAGradientLayer>(layers.front());
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<InboxOptionPickerButton> button;
};

TEST_F(OptionPickerButtonTest, LooksLikeAFieldWithAGreenCaretAtItsEnd) {
    // Long enough to fill the line, so the label's right edge lands on the limit set by the insets
    // and can be compared exactly.
    button->setTitle("A title far too long to fit on the one line of this picker button",
                     UIControlStateNormal);
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{10, 10, 10, 36}));
    EXPECT_EQ(button->contentHorizontalAlignment(), UIControlContentHorizontalAlignment::Left);
    auto title = button->titleLabel();
    EXPECT_EQ(title->numberOfLines(), 1);
    EXPECT_EQ(title->font()->fontName(), UIFontTallyvane::appFontRegularOfSize(15)->fontName());
    EXPECT_EQ(title->font()->pointSize(), 15);
    // The right inset of 36 ends the title at 244. The caret starts at 250, which leaves a gap of
    // 6.
    EXPECT_EQ(title->frame().maxX(), 280 - 36);  // clear of the caret
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::textHeading());
    EXPECT_EQ(button->layer()->borderWidth(), 1);
    EXPECT_EQ(button->layer()->cornerRadius(), 8);
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::border());
    EXPECT_TRUE(button->clipsToBounds());

    auto caret = button->caretIcon();
    EXPECT_EQ(caret->superview(), button);
    EXPECT_EQ(caret->iconName(), MorphingIconButton::kCaretDown);
    EXPECT_FALSE(caret->wasLastIconChangeAnimated());
    EXPECT_EQ(caret->strokeColor(), UIColorTallyvane::brandGreen());
    // Ten points in from the right edge and centred vertically: x is 280 - 10 - 20 = 250 and y is
    // (44 - 20) / 2 = 12.
    EXPECT_EQ(caret->frame(), CGRect(280 - 10 - 20, 12, 20, 20));

    // The gradient lies beneath every layer and follows the size.
    ASSERT_NE(gradient(), nullptr);
    EXPECT_EQ(gradient()->frame(), CGRect(0, 0, 280, 44));
    EXPECT_EQ(gradient()->colors(),
              (std::vector<std::shared_ptr<UIColor>>{UIColor::whiteColor(), UIColorTallyvane::lightGray()}));
    EXPECT_EQ(gradient()->locations(), (std::vector<double>{0, 1}));
    EXPECT_EQ(gradient()->startPoint(), (CGPoint{0, 0}));
    EXPECT_EQ(gradient()->endPoint(), (CGPoint{0, 1}));
    // Kept to show that a new size adjusts the existing layer; adding another on each layout pass
    // would pile up gradients.
    auto first = gradient();
    button->setFrame(CGRect(20, 100, 300, 60));
    button->layoutIfNeeded();
    EXPECT_EQ(gradient(), first);
    EXPECT_EQ(gradient()->frame(), CGRect(0, 0, 300, 60));
    // The same rule at the new size: x is 270 and y is (60 - 20) / 2 = 20.
    EXPECT_EQ(caret->frame(), CGRect(300 - 10 - 20, 20, 20, 20));
}

TEST_F(OptionPickerButtonTest, TheBorderTurnsGreenWhilePressedEvenWithoutAnAction) {
    // No action has been set here, so the border colour has to follow the press itself and not the
    // handling of a tap.
    auto touch = AppDriver::touchDown(button);
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::brandGreen());
    AppDriver::liftTouch(touch);
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::border());
}

TEST_F(OptionPickerButtonTest, ATapOnTheButtonOrItsCaretRunsTheLatestActionOnce) {
    int first = 0;
    int second = 0;
    button->setAction([&] { ++first; });
    // Replaces the first action instead of joining it, which is why the first counter stays at 0.
    button->setAction([&] { ++second; });
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(AppDriver::tapView(button->caretIcon()));
    // Rises by exactly one: a tap on the caret must neither be swallowed by it nor run the action
    // for both caret and button.
    EXPECT_EQ(second, 2);
    button->setAction(nullptr);
    // With the action cleared the tap still lands on the button, but the counter stays at 2.
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(second, 2);
}
