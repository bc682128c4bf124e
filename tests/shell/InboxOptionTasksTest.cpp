/*
 * Drives the two Inbox tasks that offer choices, the vertical rows and the horizontal slider
 * cards, from script data to recorded submissions. A test sends task JSON, expands the card at
 * position 0, fetches its controller with screen(), then taps option views and compares their
 * state. submits() returns the whole record so far, so a later expectation repeats the earlier
 * entries. Checks placed between a tap and settle() look at the state before the animations have
 * finished, so their order matters.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/HorizontalSliderInboxTaskViewController.h"
#include "app/inbox/InboxHorizontalSliderView.h"
#include "app/inbox/MultipleChoiceOptionView.h"
#include "app/inbox/VerticalMultipleChoiceInboxTaskViewController.h"
#include "app/inbox/VerticalMultipleChoiceOptionView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
// The pixels do not matter to the tests, which look at an icon's size or at whether it was found.
std::string png(int width, int height) {
    return *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(width, height)));
}

// Counts the running transform animations of this card's checkmark. The records hold their views
// weakly, and a released view locks to null, which does not match. Call it straight after a tap,
// before settle().
int checkmarkAnimations(const MultipleChoiceOptionView& card) {
    int count = 0;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        if (record.view.lock() == card.checkmarkImageView() && record.property == "transform") ++count;
    }
    return count;
}

// Chosen: checkmark, full colours; greyed: faded icon, supporting texts.
void expectChosen(const MultipleChoiceOptionView& row, bool chosen) {
    // isSelected() is an optional: a row without any selection state fails here for true and for
    // false alike.
    EXPECT_EQ(row.isSelected(), chosen);
    EXPECT_EQ(row.checkmarkImageView()->isHidden(), !chosen);
    EXPECT_DOUBLE_EQ(row.imageView()->alpha(), chosen ? 1 : 0.35);
    EXPECT_EQ(row.label()->textColor(),
              chosen ? UIColorTallyvane::textHeading() : UIColorTallyvane::textSupporting());
}

// A slider task naming each value's icon after the value.
class IconSliderTask : public HorizontalSliderInboxTaskViewController {
public:
    // Value 'a' becomes "icon_a", which SetUp writes as a file; 'c' becomes "icon_c", which has
    // none, so that card stays without an image.
    std::string getImagePathFromKey(const std::string& key) override { return "icon_" + key; }
};
}  // namespace

// Adds the option icons and a slider class to the Inbox fixture. Both have to be in place before a
// test sends its tasks, because the cards look them up while they are built.
class InboxOptionTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        for (const char* name :
             {"inbox_generic_yes", "inbox_generic_no", "inbox_invite", "icon_a", "icon_b"}) {
            writeResource(std::string(name) + ".png", png(40, 40));
        }
        // A task of type 'CompanySize' is created through this class name, which is how the test
        // gets an IconSliderTask. The registration is kept in the fixture's list; as a local it
        // would be destroyed when SetUp returns.
        doubles.push_back(std::make_unique<ScopedClassRegistration>(
            "CompanySizeInboxTaskViewController", [] { return std::make_shared<IconSliderTask>(); }));
    }
};

// The data's "selected" is matched against a choice's value, not its text: 'no' picks the second
// row. A submission carries the position instead, so tapping the third row sends 2.
TEST_F(InboxOptionTasksTest, RowsShowTheChosenAnswerAndATapChoosesAndSubmitsItsPosition) {
    updateTasks(
        "[{taskID: 'M', title: 'T', message: 'M', data: {type: 'MultipleChoice', selected: 'no', choices: ["
        " {text: 'Yes', value: 'yes'}, {text: 'No', value: 'no', description: 'Not now'},"
        " {text: 'Odd', value: 'zzz'}]}}]");
    expand(0);
    EXPECT_TRUE(logged("Unable to find icon resource for option value 'zzz'"));
    auto task = screen<VerticalMultipleChoiceInboxTaskViewController>(0);
    ASSERT_NE(task, nullptr);
    const auto& rows = task->optionViews();
    // The size is asserted, not just expected, because the indexing below would otherwise leave
    // the vector.
    ASSERT_EQ(rows.size(), 3u);
    expectChosen(*rows[0], false);
    expectChosen(*rows[1], true);
    expectChosen(*rows[2], false);
    EXPECT_EQ(rows[0]->imageView()->image(), rows[0]->deselectedImage());
    EXPECT_EQ(rows[1]->imageView()->image(), rows[1]->selectedImage());
    EXPECT_NE(rows[1]->selectedImage(), nullptr);
    EXPECT_EQ(rows[1]->subLabel()->text(), "Not now");
    // The accessibility label is the value 'no', not the visible text 'No'.
    EXPECT_EQ(rows[1]->accessibilityLabel(), "no");

    // The unknown value: no icon, the checkmark in the top right corner.
    auto odd = std::dynamic_pointer_cast<VerticalMultipleChoiceOptionView>(rows[2]);
    EXPECT_TRUE(odd->imageView()->isHidden());
    // Hiding the icon alone would leave its gap, so its width and margin also go to 0 and the text
    // starts at the icon's left edge.
    EXPECT_EQ(odd->imageViewWidthConstraint()->constant(), 0);
    EXPECT_EQ(odd->textContainerToImageViewMarginConstraint()->constant(), 0);
    EXPECT_EQ(odd->checkmarkImageView()->superview(), odd);
    EXPECT_EQ(odd->checkmarkImageView()->frame().minY(), 15);
    EXPECT_EQ(odd->checkmarkImageView()->frame().maxX(), odd->frame().width() - 15);
    EXPECT_EQ(odd->textContainerView()->frame().minX(), odd->imageView()->frame().minX());

    auto area = task->genericInboxTask()->taskContentBottomView();
    // Rows fill the width and are stacked with gaps of 10: if the first ends at 56, the second
    // starts at 66.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->frame().minX(), 0);
        EXPECT_EQ(rows[i]->frame().width(), area->frame().width());
        EXPECT_GE(rows[i]->frame().height(), 56);
        if (i > 0) {
            EXPECT_EQ(rows[i]->frame().minY(), rows[i - 1]->frame().maxY() + 10);
        }
    }
    // Title only, no icon: the minimum height.
    ASSERT_LE(odd->textContainerView()->frame().height(), 26);
    EXPECT_EQ(odd->frame().height(), 56);

    ASSERT_TRUE(AppDriver::tapView(rows[2]));
    // Read before settle(): the submission does not wait for the animation.
    EXPECT_EQ(submits(), R"([[0,{"value":2}]])");
    settle();
    expectChosen(*rows[1], false);
    expectChosen(*rows[2], true);
    // The chosen row again: the same value, no checkmark animation.
    ASSERT_TRUE(AppDriver::tapView(rows[2]));
    EXPECT_EQ(checkmarkAnimations(*rows[2]), 0);
    // Repeated taps are not merged; the same answer is submitted twice.
    EXPECT_EQ(submits(), R"([[0,{"value":2}],[0,{"value":2}]])");
    settle();
    expectChosen(*rows[2], true);
}

TEST_F(InboxOptionTasksTest, IconsFollowTheTableAndNewDataReplacesTheRows) {
    updateTasks(
        "[{taskID: 'M', data: {type: 'MultipleChoice', choices: ["
        " {text: 'Resend', value: 'resend'}, {text: 'Cancel', value: 'cancel'}, {text: 'Allow', value: "
        "'allow'},"
        " {text: 'No value'}]}}]");
    expand(0);
    auto task = screen<VerticalMultipleChoiceInboxTaskViewController>(0);
    // The lookup goes by value, and several values may share an icon. The table's size is pinned
    // below, so a new entry means changing that number too.
    EXPECT_EQ(task->iconName("resend"), "inbox_invite");
    EXPECT_EQ(task->iconName("cancel"), "inbox_generic_no");
    EXPECT_EQ(task->iconName("allow"), "inbox_generic_yes");
    EXPECT_EQ(task->optionImageMap().size(), 19u);
    // A copy, not a reference: it keeps the old rows alive after the new data replaces them, which
    // the last check needs.
    auto rows = task->optionViews();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->imageView()->image(), rows[0]->selectedImage());
    EXPECT_EQ(rows[0]->imageView()->image()->size().width, 40);
    // Without "selected" nothing is greyed; a choice without a value has no icon and no log line.
    for (const auto& row : rows) EXPECT_FALSE(row->isSelected().has_value());
    EXPECT_TRUE(rows[3]->imageView()->isHidden());
    EXPECT_FALSE(logged("option value ''"));

    // The update reaches the task through its taskID, and the same controller goes on with new
    // rows.
    eval(
        "model({updateTaskData: {taskID: 'M', data: {type: 'MultipleChoice', choices: ["
        " {text: 'Yes', value: 'yes'}, {text: 'No', value: 'no'}]}}})");
    settle();
    ASSERT_EQ(task->optionViews().size(), 2u);
    auto newRows = task->optionViews();
    ASSERT_TRUE(AppDriver::tapView(newRows[1]));
    EXPECT_EQ(submits(), R"([[0,{"value":1}]])");
    // The first tap gives the untouched row a state as well: from no value to false.
    EXPECT_EQ(newRows[0]->isSelected(), false);
    EXPECT_FALSE(rows[0]->isSelected().has_value());  // the rows of the old data are left alone
}

// Follows the slider from a preset choice through two taps to replaced data. The strip's index has
// to agree with the cards at each stage.
TEST_F(InboxOptionTasksTest, SliderCardsShowTheChosenValueAndEachTapSubmits) {
    updateTasks(
        "[{taskID: 'S', title: 'T', message: 'M', data: {type: 'CompanySize', selected: 'b', choices: ["
        " {text: 'A', value: 'a'}, {text: 'B', value: 'b', description: 'Bee'}, {text: 'C', value: 'c'}]}}]");
    expand(0);
    auto task = screen<IconSliderTask>(0);
    ASSERT_NE(task, nullptr);
    auto strip = task->horizontalSlider();
    ASSERT_NE(strip, nullptr);
    // The task itself is the strip's delegate.
    EXPECT_EQ(strip->sliderDelegate(), task);
    EXPECT_EQ(strip->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(strip->superview()->backgroundColor(), UIColorTallyvane::background());
    // The container ends 10 below the strip: a strip ending at 120 needs a container 130 high.
    EXPECT_EQ(strip->superview()->frame().height(), strip->frame().maxY() + 10);
    EXPECT_EQ(strip->selectedSliderOptionIndex(), 1);
    std::vector<std::shared_ptr<MultipleChoiceOptionView>> cards;
    // The strip holds plain views; one of another type would become a null entry here.
    for (const auto& view : strip->arrayOfViews())
        cards.push_back(std::dynamic_pointer_cast<MultipleChoiceOptionView>(view));
    ASSERT_EQ(cards.size(), 3u);
    expectChosen(*cards[0], false);
    expectChosen(*cards[1], true);
    EXPECT_NE(cards[1]->selectedImage(), nullptr);
    EXPECT_EQ(cards[2]->selectedImage(), nullptr);  // "icon_c" is not in the app

    ASSERT_TRUE(AppDriver::tapView(cards[1]));
    // Tapping the card already chosen animates nothing but still submits its position.
    EXPECT_EQ(checkmarkAnimations(*cards[1]), 0);
    EXPECT_EQ(submits(), R"([[0,{"value":1}]])");
    ASSERT_TRUE(AppDriver::tapView(cards[0]));
    settle();
    EXPECT_EQ(submits(), R"([[0,{"value":1}],[0,{"value":0}]])");
    expectChosen(*cards[0], true);
    expectChosen(*cards[1], false);
    EXPECT_EQ(strip->selectedSliderOptionIndex(), 0);

    // New data, two choices, nothing chosen: exactly the two new cards.
    eval(
        "model({updateTaskData: {taskID: 'S', data: {type: 'CompanySize', choices: ["
        " {text: 'A', value: 'a'}, {text: 'B', value: 'b'}]}}})");
    settle();
    ASSERT_EQ(strip->arrayOfViews().size(), 2u);
    // Counting the subviews as well shows that the three old cards left the view tree, not just
    // the list.
    EXPECT_EQ(strip->internalView()->subviews().size(), 2u);
    // -1 means that no card is chosen.
    EXPECT_EQ(strip->selectedSliderOptionIndex(), -1);
    for (const auto& view : strip->arrayOfViews()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<MultipleChoiceOptionView>(view)->isSelected().has_value());
    }
    // The new cards answer taps too, and the third entry joins the two from before the update.
    ASSERT_TRUE(AppDriver::tapView(strip->arrayOfViews()[0]));
    EXPECT_EQ(submits(), R"([[0,{"value":1}],[0,{"value":0}],[0,{"value":0}]])");
}
