/*
 * Drives the string picker sheet as a user would, through taps and wheel picks, over a page shown
 * in a window. The handlers and the page's button append to one list of calls, so a test can tell
 * both what ran and when. Presenting and leaving take time on the run loop: the driver has to
 * settle before a sheet can be used or its handler's call is seen. The tests cover the normal ways
 * out, odd initial rows, an empty sheet, stacked sheets and a hidden window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class ActionSheetStringPickerTest : public ViewLayerTest {
protected:
    // The base fixture is set up first, since the window is shown through it. The button lies at y
    // 400 to 450, above the sheet's top edge at 584, so what covers it is the dimming and not the
    // sheet.
    void SetUp() override {
        ViewLayerTest::SetUp();
        page = std::make_shared<UIViewController>();
        window = showWindow(page);
        save = UIButton::buttonWithTitle(
            "Save", [this] { calls.push_back("save"); }, CGRect(20, 400, 350, 50));
        page->view()->addSubview(save);
    }

    // Shows a sheet and waits until it is in place. Without an origin it is presented from the
    // page's own view. Done is recorded with index and text, as in "done:2:Damaged", and
    // cancelling as "cancel".
    std::shared_ptr<ActionSheetStringPicker> show(const std::string& title, std::vector<std::string> rows,
                                                  long initial, std::shared_ptr<UIView> origin = nullptr) {
        auto sheet = ActionSheetStringPicker::showPickerWithTitle(
            title, std::move(rows), initial,
            [this](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t index,
                   const std::string& value) {
                calls.push_back("done:" + std::to_string(index) + ":" + value);
            },
            [this](const std::shared_ptr<ActionSheetStringPicker>&) { calls.push_back("cancel"); },
            origin ? origin : page->view());
        AppDriver::settle();
        return sheet;
    }

    std::shared_ptr<UIViewController> page;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIButton> save;
    std::vector<std::string> calls;
};
}  // namespace

// The sheet is presented over the page: its bar and its wheel across the bottom, the page dimmed
// and out of reach, and each way out runs its handler once the sheet has left.
TEST_F(ActionSheetStringPickerTest, ShowsItsBarAndWheelOverTheDimmedPageAndEachWayOutRunsItsHandler) {
    auto sheet = show("Reason", {"Lost", "Stolen", "Damaged"}, 1);
    ASSERT_TRUE(sheet->isShown());
    EXPECT_EQ(page->presentedViewController(), sheet);
    EXPECT_EQ(ActionSheetStringPicker::shownPicker(), sheet);
    EXPECT_EQ(sheet->title(), "Reason");
    // The frames add up: the bar of 44 and the wheel of 216 make the sheet's 260, which ends at
    // the screen's 844. "Stolen" is selected because the initial index is 1.
    EXPECT_EQ(AppDriver::dumpShown(sheet->view()),
              "UIView #actionSheetPicker.dimming frame=(0,0,390,844)\n"
              "UIView #actionSheetPicker.sheet frame=(0,584,390,260)\n"
              "  UIButton \"Cancel\" frame=(0,0,80,44)\n"
              "  UILabel \"Reason\" frame=(80,0,230,44)\n"
              "  UIButton \"Done\" frame=(310,0,80,44)\n"
              "  UIPickerView frame=(0,44,390,216)\n"
              "    UILabel \"Lost\"\n"
              "    UILabel \"Stolen\" selected\n"
              "    UILabel \"Damaged\"\n");
    auto covered = AppDriver::tapNamed("Save");
    EXPECT_EQ(covered.kind, GestureOutcome::Kind::Covered);
    EXPECT_EQ(covered.reason, "Save is covered by UIView #actionSheetPicker.dimming");

    EXPECT_TRUE(AppDriver::pick("Reason", "Damaged"));
    EXPECT_EQ(sheet->selectedIndex(), 2u);
    EXPECT_EQ(calls, std::vector<std::string>{}) << "turning the wheel answers nothing";
    // The checks between this tap and the next settle see the sheet while it is leaving: no longer
    // shown, deaf to a second Done, and its handler not yet run. Settling earlier would hide that
    // order.
    EXPECT_TRUE(AppDriver::tap("Done"));
    EXPECT_FALSE(sheet->isShown());
    EXPECT_FALSE(sheet->tapDone()) << "a sheet that is leaving takes no taps";
    EXPECT_EQ(calls, std::vector<std::string>{}) << "the handler waits for the sheet to leave";
    AppDriver::settle();
    EXPECT_EQ(calls, std::vector<std::string>{"done:2:Damaged"});
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(ActionSheetStringPicker::shownPicker(), nullptr);

    // Cancel, and a tap on the dimmed page, cancel; a sheet without a title shows none.
    calls.clear();
    sheet = show("", {"A", "B"}, -1);
    EXPECT_EQ(sheet->selectedIndex(), 0u) << "no preselection starts at the first row";
    // A label with empty text would appear in the dump as this string, so not finding it means no
    // title label was made.
    EXPECT_EQ(AppDriver::dumpShown(sheet->view()).find("UILabel \"\" "), std::string::npos);
    EXPECT_TRUE(AppDriver::pick("B", "1")) << "an untitled sheet's wheel answers to one of its rows";
    EXPECT_TRUE(AppDriver::tap("Cancel"));
    AppDriver::settle();
    // The initial index 7 lies beyond the single row; the sheet must still come up and be
    // cancelled by a tap outside it.
    show("", {"A"}, 7);
    EXPECT_TRUE(AppDriver::tapOutside());
    AppDriver::settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "cancel"}));
    // With the sheets gone the page's button is within reach again.
    EXPECT_TRUE(AppDriver::tap("Save"));
    EXPECT_EQ(calls.back(), "save");
}

TEST_F(ActionSheetStringPickerTest, DoneWithoutRowsEndsAsCancelledAndANewSheetComesInFrontOfTheLast) {
    // With no rows there is no selection, not even index 0, and selecting a row is refused. Done
    // is still accepted, but with no value to hand over it runs the cancel handler.
    auto empty = show("", {}, 0);
    EXPECT_EQ(empty->selectedIndex(), std::nullopt);
    EXPECT_FALSE(empty->selectRow(0));
    EXPECT_TRUE(empty->tapDone());
    AppDriver::settle();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});

    // An origin on the page shows the sheet over whatever the page has presented since.
    auto first = show("First", {"A"}, 0, save);
    // The page is already presenting the first sheet, so the second is presented by that sheet and
    // not by the page.
    auto second = show("Second", {"B"}, 0, save);
    EXPECT_EQ(first->presentedViewController(), second);
    // Shown sheets are listed from the oldest to the newest, the front one last.
    EXPECT_EQ(ActionSheetStringPicker::shownPickers(),
              (std::vector<std::shared_ptr<ActionSheetStringPicker>>{first, second}));
    EXPECT_EQ(AppDriver::pick("First", "A").kind, GestureOutcome::Kind::Covered);
}

TEST_F(ActionSheetStringPickerTest, WithNoPageShownTheSheetIsNotShownAndTheLogSaysSo) {
    // Hiding the window leaves no page to present over, and the call below passes no origin
    // either.
    window->setHidden(true);
    auto sheet =
        ActionSheetStringPicker::showPickerWithTitle("Reason", {"Lost"}, 0, nullptr, nullptr, nullptr);
    EXPECT_FALSE(sheet->isShown());
    // A sheet that never appeared takes no taps, so the null handlers are not reached.
    EXPECT_FALSE(sheet->tapDone());
    EXPECT_TRUE(ActionSheetStringPicker::shownPickers().empty());
    EXPECT_TRUE(systemLogged("ActionSheetStringPicker: no page is shown to present the sheet over"));
}
