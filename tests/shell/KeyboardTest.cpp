/*
 * Checks how a scroll view makes room for the on-screen keyboard. The fixture puts a text field
 * into a scroll view on the root view; each test shows the keyboard, lets the run loop advance,
 * and reads the insets and the last scroll request. Whether the field has focus beforehand decides
 * if anything changes.
 */
#include <gtest/gtest.h>

#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/ShellAppFixture.h"

class KeyboardTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
        scrollView = std::make_shared<UIScrollView>(CGRect(0, 100, 390, 600));
        scrollView->setContentSize({390, 1400});
        scrollView->setContentInset({8, 0, 0, 0});
        // Taller than 100 points on purpose, so the limit on the height of the scroll request can
        // be seen.
        field = std::make_shared<UITextField>(CGRect(16, 500, 200, 140));
        scrollView->addSubview(field);
        root()->view()->addSubview(scrollView);
    }
    static void showAndSettle() {
        AppDriver::showKeyboard();  // 336 points high
        RunLoop::main().advance(1);
    }

    std::shared_ptr<UIScrollView> scrollView;
    std::shared_ptr<UITextField> field;
};

TEST_F(KeyboardTest, WithoutAFocusedViewTheKeyboardChangesNothing) {
    showAndSettle();
    EXPECT_EQ(scrollView->contentInset(), (UIEdgeInsets{8, 0, 0, 0}));
    EXPECT_FALSE(scrollView->lastScrollRectToVisible().has_value());
}

TEST_F(KeyboardTest, AFocusedFieldInAScrollViewIsKeptAboveTheKeyboard) {
    ASSERT_TRUE(field->becomeFirstResponder());
    showAndSettle();
    // The scroll view ends at 700; the keyboard starts at 844 - 336 = 508.
    UIEdgeInsets covered{8, 0, 192, 0};
    // The keyboard covers 700 - 508 = 192 points of the scroll view, which becomes the bottom
    // inset, while the top inset of 8 stays.
    EXPECT_EQ(scrollView->contentInset(), covered);
    EXPECT_EQ(scrollView->verticalScrollIndicatorInsets(), covered);
    auto request = scrollView->lastScrollRectToVisible();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->rect, CGRect(16, 500, 200, 100));  // no higher than 100 points
    EXPECT_TRUE(request->animated);

    AppDriver::hideKeyboard();
    EXPECT_EQ(scrollView->contentInset(), UIEdgeInsets{});
    EXPECT_EQ(scrollView->verticalScrollIndicatorInsets(), UIEdgeInsets{});
}
