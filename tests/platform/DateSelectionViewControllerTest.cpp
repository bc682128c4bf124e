/*
 * Presents a date selection sheet over a root controller in a shown window and drives it by taps,
 * checking which handler ran, with what date, and whether the root still presents the sheet. Both
 * handlers append to one list of texts, so a single comparison shows that the right one ran, and
 * ran once. Presenting and closing are each followed by advancing the main run loop by one second,
 * and only then is the presented controller looked at.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "tests/platform/ViewLayerFixture.h"

class DateSelectionViewControllerTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
        select = std::make_shared<DateSelectionAction>(
            "Select", DateSelectionActionStyle::Done,
            [this](const std::shared_ptr<DateSelectionViewController>& sheet) {
                // The date is read from the sheet handed to the handler, so the text also shows
                // which sheet that was. std::to_string writes six decimals: 2000 becomes
                // "2000.000000".
                heard.push_back("select:" +
                                std::to_string(sheet->datePicker()->date().timeIntervalSince1970()));
            });
        cancel = std::make_shared<DateSelectionAction>(
            "Cancel", DateSelectionActionStyle::Cancel,
            [this](const std::shared_ptr<DateSelectionViewController>&) { heard.push_back("cancel"); });
    }

    // Builds a new sheet from the current select and cancel members at each call, so a test can
    // change them first. The date is set to 1000, which gives a picker nobody touches a known
    // value.
    std::shared_ptr<DateSelectionViewController> present() {
        auto sheet = DateSelectionViewController::actionControllerWithStyle(
            DateSelectionViewControllerStyle::Light, select, cancel);
        sheet->datePicker()->setDate(NSDate(1000), false);
        root->presentViewController(sheet, true, nullptr);
        RunLoop::main().advance(1);
        return sheet;
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<DateSelectionAction> select;
    std::shared_ptr<DateSelectionAction> cancel;
    std::vector<std::string> heard;
};

TEST_F(DateSelectionViewControllerTest, EitherActionRunsItsHandlerWithTheSheetAndClosesIt) {
    auto sheet = present();
    EXPECT_EQ(sheet->contentView(), sheet->datePicker());
    EXPECT_EQ(sheet->style(), DateSelectionViewControllerStyle::Light);
    EXPECT_EQ(sheet->actionWithTitle("Select"), select);
    EXPECT_FALSE(AppDriver::tap("Later"));

    sheet->datePicker()->selectDateAsUser(NSDate(2000));
    EXPECT_TRUE(AppDriver::tap("Select"));
    EXPECT_EQ(heard, std::vector<std::string>{"select:2000.000000"});
    // Asked before the run loop advances, while the sheet is still closing: once one action is
    // taken, the other is refused.
    EXPECT_FALSE(sheet->tapAction(cancel));  // already leaving
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // The user's tap on a button does the same.
    heard.clear();
    present();
    EXPECT_TRUE(AppDriver::tapView(cancel->view()));
    RunLoop::main().advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// A tap on the dimmed page beside the sheet is its cancel action; a sheet without one stays.
TEST_F(DateSelectionViewControllerTest, ATapOnTheDimmedPageCancelsASheetThatHasACancelAction) {
    auto sheet = present();
    EXPECT_TRUE(AppDriver::tapOutside());
    RunLoop::main().advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
    EXPECT_EQ(root->presentedViewController(), nullptr);

    heard.clear();
    // The next sheet is built without a cancel action. The tap outside then records nothing, which
    // the final comparison with a lone "select" entry confirms.
    cancel = nullptr;
    sheet = present();
    EXPECT_TRUE(AppDriver::tapOutside());
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), sheet);
    EXPECT_TRUE(AppDriver::tap("Select"));
    RunLoop::main().advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"select:1000.000000"});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(DateSelectionViewControllerTest, ASheetNeedsASelectActionAndItsBlurSwitchesReachTheActions) {
    // The select action is required and its lack gives no sheet, while a null cancel action is
    // accepted below.
    EXPECT_EQ(DateSelectionViewController::actionControllerWithStyle(DateSelectionViewControllerStyle::Light,
                                                                     nullptr, cancel),
              nullptr);
    auto sheet = DateSelectionViewController::actionControllerWithStyle(
        DateSelectionViewControllerStyle::Dark, select, nullptr);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->tapAction(select));  // not presented
    // Set on the sheet, then read from the action itself, as the switch has to be passed on.
    sheet->setDisableBlurEffectsForActions(true);
    EXPECT_TRUE(select->disableBlurEffects());
    EXPECT_TRUE(sheet->disableBlurEffectsForActions());
    EXPECT_EQ(std::dynamic_pointer_cast<UIButton>(select->view())->titleForState(UIControlStateNormal),
              "Select");
}
