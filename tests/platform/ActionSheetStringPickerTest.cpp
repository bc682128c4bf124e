#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/uikit/UIView.h"

namespace {
struct Outcome {
    std::vector<std::string> calls;
    ActionSheetStringPicker::DoneBlock done() {
        return [this](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t index,
                      const std::string& value) {
            calls.push_back("done:" + std::to_string(index) + ":" + value);
        };
    }
    ActionSheetStringPicker::CancelBlock cancel() {
        return [this](const std::shared_ptr<ActionSheetStringPicker>&) { calls.push_back("cancel"); };
    }
};

class ActionSheetStringPickerTest : public ::testing::Test {
protected:
    void TearDown() override { ActionSheetStringPicker::reset(); }
};
}  // namespace

TEST_F(ActionSheetStringPickerTest, ShowsAtOnceAndHandsDoneTheWheelRowOrCancels) {
    Outcome outcome;
    auto origin = std::make_shared<UIView>();
    auto sheet = ActionSheetStringPicker::showPickerWithTitle("Reason", {"Lost", "Stolen", "Damaged"}, 1,
                                                              outcome.done(), outcome.cancel(), origin);
    EXPECT_TRUE(sheet->isShown());
    EXPECT_EQ(ActionSheetStringPicker::shownPicker(), sheet);
    EXPECT_EQ(sheet->title(), "Reason");
    EXPECT_EQ(sheet->origin(), origin);
    EXPECT_EQ(sheet->selectedIndex(), 1u);
    EXPECT_TRUE(sheet->tapDone());
    EXPECT_FALSE(sheet->isShown());
    EXPECT_EQ(ActionSheetStringPicker::shownPicker(), nullptr);
    EXPECT_FALSE(sheet->tapDone()) << "a sheet that left takes no taps";

    sheet = ActionSheetStringPicker::showPickerWithTitle("", {"A", "B"}, -1, outcome.done(), outcome.cancel(),
                                                         nullptr);
    EXPECT_FALSE(sheet->hasOrigin());
    EXPECT_EQ(sheet->selectedIndex(), 0u) << "no preselection starts at the first row";
    EXPECT_FALSE(sheet->selectRow(2));
    EXPECT_TRUE(sheet->pickRow(1));

    sheet =
        ActionSheetStringPicker::showPickerWithTitle("", {"A"}, 7, outcome.done(), outcome.cancel(), nullptr);
    EXPECT_TRUE(sheet->tapCancel());
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"done:1:Stolen", "done:1:B", "cancel"}));
}

TEST_F(ActionSheetStringPickerTest, DoneWithoutRowsEndsAsCancelled) {
    Outcome outcome;
    auto sheet =
        ActionSheetStringPicker::showPickerWithTitle("", {}, 0, outcome.done(), outcome.cancel(), nullptr);
    EXPECT_EQ(sheet->selectedIndex(), std::nullopt);
    EXPECT_TRUE(sheet->tapDone());
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"cancel"}));
}
