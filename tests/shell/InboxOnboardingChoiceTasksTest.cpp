/*
 * Plays the onboarding cards that offer a choice: the welcome grid of four, its manager variant,
 * the scheduled-submit slider with its offset sheet, and the sliders with icons. A test opens a
 * task with `show`, sends new data to that same card with `update`, and compares the answers
 * collected in the script array `submits`. Because view controllers live on through an update,
 * later steps in a test often build on what earlier ones left behind. Dismissals are collected
 * apart from answers, in the array `dismissed`.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxHorizontalSliderView.h"
#include "app/inbox/MultipleChoiceOptionView.h"
#include "app/inbox/WelcomeTaskMultipleChoiceOptionView.h"
#include "app/inbox/tasks/CompanySizeInboxTaskViewController.h"
#include "app/inbox/tasks/ConnectAccountingPackageInboxTaskViewController.h"
#include "app/inbox/tasks/HarvestingTaskViewController.h"
#include "app/inbox/tasks/ManagerWelcomeInboxTaskViewController.h"
#include "app/inbox/tasks/WelcomeInboxTaskViewController.h"
#include "app/inbox/tasks/WelcomeTaskBottomView.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
// A red square: its grey copy has equal channels.
std::string redPNG(int side) {
    ImageBitmap bitmap(side, side);
    // A pixel takes four bytes, with red first and alpha last, so the loop fills in those two and
    // leaves green and blue as the bitmap starts.
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        bitmap.rgba[i] = 255;
        bitmap.rgba[i + 3] = 255;
    }
    return *ImageCodec::encodePNG(bitmap);
}

std::string title(const std::shared_ptr<UIButton>& button) {
    return button->titleForState(UIControlStateNormal);
}

// The order fixes the positions 0 to 3 that a tap submits. 'Submit' has no description, which the
// test of the sublabel relies on.
const char* kWelcomeChoices =
    "[{text: 'Track', description: 'Just me', value: 'track'}, {text: 'Submit', value: 'submit'},"
    " {text: 'Collect', description: 'From my team', value: 'collect'},"
    " {text: 'Control', description: 'Approve', value: 'control'}]";
}  // namespace

// Task kinds played by the real classes; the fixture's stand-in for "Welcome" is taken away.
class InboxOnboardingChoiceTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        doubles.clear();
        // "inbox_control" is not among the names, and the first Welcome test counts on its absence
        // to see an option without images.
        for (const char* name : {"inbox_track", "inbox_submit", "inbox_collect", "frequency-weekly",
                                 "frequency-monthly", "inbox_tent", "inbox_quickbooks"}) {
            writeResource(std::string(name) + ".png", redPNG(8));
        }
        // The dismiss callback notes the task's index in an array of its own, so a dismissal can
        // be told from an answer. '_function#0' refers to the first function in the list.
        eval(
            "var dismissed = []; model({setOnTaskDismiss: '_function#0'}, [function (i) { dismissed.push(i); "
            "}])");
    }

    // One task of the type with the data (script text, without the type), opened.
    template <class T>
    std::shared_ptr<T> show(const std::string& type, const std::string& data, const std::string& extra = "") {
        // `extra` is pasted straight after the message and must bring its own comma, as in ",
        // isDismissible: true". `data` gets its comma here and may be empty.
        updateTasks("[{taskID: 'T', title: 'Pick', message: 'One'" + extra + ", data: {type: '" + type + "'" +
                    (data.empty() ? "" : ", " + data) + "}}]");
        expand(0);
        // The card is opened before the cast to T, and callers check the result for null.
        return screen<T>(0);
    }
    void update(const std::string& type, const std::string& data) {
        // The task is found by its ID and not replaced, so a view controller that the test already
        // holds shows the new data.
        eval("model({updateTaskData: {taskID: 'T', data: {type: '" + type + "', " + data + "}}})");
        settle();
    }
    // The marks have three states: true for the chosen option, false for one greyed because
    // another value was asked for, and an empty optional while nothing has been marked.
    static std::vector<std::optional<bool>> selection(const WelcomeInboxTaskViewController& task) {
        std::vector<std::optional<bool>> marks;
        for (const auto& option : task.optionViews()) marks.push_back(option->isSelected());
        return marks;
    }
};

// Checks the grid's look first, then that a tap moves the mark and submits, even on the option
// that is already chosen.
TEST_F(InboxOnboardingChoiceTasksTest, WelcomeCardsShowTheChosenOptionAndEveryTapSubmitsItsPosition) {
    auto task = show<WelcomeInboxTaskViewController>(
        "Welcome", std::string("selected: 'collect', choices: ") + kWelcomeChoices);
    ASSERT_NE(task, nullptr);
    auto bottom = task->bottomView();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->superview(), task->genericInboxTask()->taskContentBottomView());
    // The last card must fit inside the bottom view, or its lower part would hang out of it.
    EXPECT_GE(bottom->frame().height(), bottom->controlView()->frame().maxY());
    for (const auto& header : {bottom->individualsHeader(), bottom->groupsHeader()}) {
        EXPECT_EQ(header->textColor(), UIColorTallyvane::textSupporting());
        EXPECT_TRUE(header->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(14)));
    }
    const auto& cards = task->shadowViews();
    ASSERT_EQ(cards.size(), 4u);
    // The order of the cards is the order of the choices, from track to control, and the index in
    // this list is what a tap submits.
    EXPECT_EQ(cards[0], bottom->trackView());
    EXPECT_EQ(cards[3], bottom->controlView());
    const auto& options = task->optionViews();
    ASSERT_EQ(options.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->tag(), static_cast<long>(i));
        EXPECT_EQ(cards[i]->cornerRadius(), 8);
        EXPECT_EQ(cards[i]->shadowColor(), UIColor::clearColor());
        EXPECT_EQ(cards[i]->roundCorners(), UIRectCornerAllCorners);
        EXPECT_EQ(cards[i]->borderColor(), UIColorTallyvane::cardBorder());
        EXPECT_EQ(cards[i]->borderWidth(), 1);
        EXPECT_EQ(options[i]->superview(), cards[i]);
        // Option tags start at 28 and card tags at 0, so the two do not clash. The option in the
        // fourth card has 28 + 3 = 31, the tag looked up after the tap below.
        EXPECT_EQ(options[i]->tag(), 28 + static_cast<long>(i));
        EXPECT_EQ(options[i]->frame().maxY(), cards[i]->bounds().height() - 8);
    }
    EXPECT_EQ(options[1]->label()->text(), "Submit");
    EXPECT_EQ(options[1]->subLabel()->text(), "");  // no description
    EXPECT_EQ(options[2]->subLabel()->text(), "From my team");
    // 'collect' is the third choice, so position 2 is marked and the other three are greyed.
    EXPECT_EQ(selection(*task), (std::vector<std::optional<bool>>{false, false, true, false}));
    // The marks can be read at once, but the images are compared after settling.
    settle();
    EXPECT_EQ(options[2]->imageView()->image(), options[2]->selectedImage());
    EXPECT_EQ(options[0]->imageView()->image(), options[0]->deselectedImage());
    // The grey copy comes from the image's luminance.
    auto grey = options[0]->deselectedImage()->bitmap();
    ASSERT_TRUE(grey);
    // Red and green differ in the source square, so equal values show that it was greyed. The
    // check for more than 0 rules out a plain black copy.
    EXPECT_EQ(grey->pixel(0, 0)[0], grey->pixel(0, 0)[1]);
    EXPECT_GT(grey->pixel(0, 0)[0], 0);
    // "inbox_control" is not in the app: that option has no images at all.
    EXPECT_EQ(options[3]->selectedImage(), nullptr);
    EXPECT_EQ(options[3]->deselectedImage(), nullptr);

    // The tap goes to the card around the option. The mark moves from position 2 to 3 without
    // waiting for the scripts to send new data.
    ASSERT_TRUE(AppDriver::tapView(cards[3]));
    EXPECT_EQ(submits(), R"([[0,{"value":3}]])");
    EXPECT_EQ(selection(*task), (std::vector<std::optional<bool>>{false, false, false, true}));
    EXPECT_EQ(std::dynamic_pointer_cast<MultipleChoiceOptionView>(cards[3]->viewWithTag(31))->isSelected(),
              true);
    // Tapping the chosen card again does not unmark it, and its answer is sent a second time.
    ASSERT_TRUE(AppDriver::tapView(cards[3]));
    EXPECT_EQ(submits(), R"([[0,{"value":3}],[0,{"value":3}]])");
    EXPECT_EQ(selection(*task), (std::vector<std::optional<bool>>{false, false, false, true}));
}

// One card goes through all the updates, and its four option views are reused. The cases therefore
// depend on their order: whatever an update does not touch still shows the result of the case
// before.
TEST_F(InboxOnboardingChoiceTasksTest, WelcomeFillsAtMostFourOptionsAndMarksOnlyWhenAValueIsChosen) {
    auto task = show<WelcomeInboxTaskViewController>("Welcome", std::string("choices: ") + kWelcomeChoices);
    ASSERT_NE(task, nullptr);
    // No "selected": everything in colour, nothing marked.
    EXPECT_EQ(selection(*task), std::vector<std::optional<bool>>(4));
    EXPECT_EQ(task->optionViews()[0]->imageView()->image(), task->optionViews()[0]->selectedImage());

    struct Case {
        std::string data;
        std::vector<std::string> titles;
        std::vector<std::optional<bool>> marks;
    };
    // In the first case A and B fill two options, while Collect and Control keep their titles and
    // lose their marks. In the third case 'e' is the fifth choice and has no view, so the four
    // shown are greyed. The last case expects exactly what the third one left.
    const std::vector<Case> cases = {
        // Two choices fill two options; the others keep what they showed.
        {"selected: 'b', choices: [{text: 'A', value: 'a'}, {text: 'B', value: 'b'}]",
         {"A", "B", "Collect", "Control"},
         {false, true, std::nullopt, std::nullopt}},
        // Nothing matches: all four grey.
        {std::string("selected: 'none', choices: ") + kWelcomeChoices,
         {"Track", "Submit", "Collect", "Control"},
         {false, false, false, false}},
        {"selected: 'e', choices: [{text: '1'}, {text: '2'}, {text: '3'}, {text: '4'}, {text: 'E', value: "
         "'e'}]",
         {"1", "2", "3", "4"},
         {false, false, false, false}},
        // Choices of the wrong kind change nothing.
        {"selected: 'a', choices: ['a', 'b']", {"1", "2", "3", "4"}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        update("Welcome", c.data);
        std::vector<std::string> titles;
        for (const auto& option : task->optionViews()) titles.push_back(option->label()->text());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(selection(*task), c.marks);
    }
    // Marks set by data are not answers; nothing is sent without a tap.
    EXPECT_EQ(submits(), "[]");
}

// The manager card reuses the welcome options but gives the dismiss button a wording of its own,
// which appears when the task says it can be dismissed.
TEST_F(InboxOnboardingChoiceTasksTest, ManagerWelcomeOffersPersonalTrackingAsItsDismissButton) {
    const std::string choices = "choices: [{text: 'Yes', value: 'yes'}, {text: 'No', value: 'no'}]";
    // A missing `isDismissible` and a false one have to behave alike: the title is set, but the
    // button stays hidden.
    for (const char* dismissible : {"", ", isDismissible: false"}) {
        auto task = show<ManagerWelcomeInboxTaskViewController>("ManagerWelcome", choices, dismissible);
        ASSERT_NE(task, nullptr);
        auto button = task->genericInboxTask()->dismissButton();
        EXPECT_EQ(title(button), "No thanks, I only want to track my personal spend and expenses.");
        EXPECT_TRUE(button->isHidden());
    }

    auto task =
        show<ManagerWelcomeInboxTaskViewController>("ManagerWelcome", choices, ", isDismissible: true");
    auto button = task->genericInboxTask()->dismissButton();
    EXPECT_FALSE(button->isHidden());
    // The button has to be in place at once, not fading or sliding in, so no running animation may
    // hold it. The records keep weak references, hence the lock.
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        EXPECT_NE(record.view.lock(), button);
    }
    ASSERT_TRUE(AppDriver::tapView(task->optionViews()[1]));
    EXPECT_EQ(submits(), R"([[0,{"value":1}]])");
    ASSERT_TRUE(AppDriver::tapView(button));
    // Dismissing goes through its own callback, which gets the task's index and no value.
    EXPECT_EQ(evalString("JSON.stringify(dismissed)"), "[0]");
}

namespace {
// Text and value differ in these entries, so the tests can tell what is shown ("Last day") from
// what is sent ("last").
const char* kOffsets =
    "offsets: [{text: '1st', value: '1'}, {text: '15th', value: '15'}, {text: 'Last day', value: 'last'}]";
const char* kFrequencies =
    "choices: [{text: 'Weekly', description: 'Every Sunday', value: 'weekly'},"
    " {text: 'Monthly', description: 'Once a month', value: 'monthly'}, {text: 'Trip', description: 'x', "
    "value: 'trip'}]";
}  // namespace

// Follows the card through its states. A tap on weekly or trip submits straight away, while
// monthly opens a section with an offset and a Save button and submits from there. Both task types
// must behave the same.
TEST_F(InboxOnboardingChoiceTasksTest, ScheduledSubmitSendsAFrequencyAtOnceOrMonthlyWithItsOffset) {
    for (const char* type : {"PersonalHarvesting", "SetScheduledSubmit"}) {
        SCOPED_TRACE(type);
        // The first type's answers would otherwise still stand in front of the second type's.
        eval("submits = []");
        auto task = show<HarvestingTaskViewController>(
            type, std::string(kFrequencies) + ", " + kOffsets + ", offset: '15', buttonText: 'Save'");
        ASSERT_NE(task, nullptr);
        auto slider = task->horizontalSlider();
        ASSERT_EQ(slider->arrayOfViews().size(), 3u);
        EXPECT_EQ(slider->sliderDelegate(), task);
        // With no `selected` in the data nothing is chosen, which the slider and the task both
        // express as -1.
        EXPECT_EQ(slider->selectedSliderOptionIndex(), -1);
        EXPECT_NE(
            std::dynamic_pointer_cast<MultipleChoiceOptionView>(slider->arrayOfViews()[0])->selectedImage(),
            nullptr);
        EXPECT_EQ(task->frequencyIndex(), -1);
        EXPECT_TRUE(task->offsetStackView()->isHidden());
        EXPECT_TRUE(task->submitButton()->isHidden());
        // The hidden section must take up no height, or a gap would be left under the slider.
        EXPECT_EQ(task->offsetContainerStackView()->frame().height(), 0);
        EXPECT_EQ(title(task->submitButton()), "Save");
        EXPECT_EQ(title(task->genericInboxTask()->dismissButton()), "");
        // The offset '15' is matched against the values of the entries, and the text of the one
        // found, "15th", becomes the title.
        EXPECT_EQ(title(task->offsetPicker()), "15th");

        ASSERT_TRUE(AppDriver::tapView(slider->arrayOfViews()[0]));
        // The answer is an object here, not a position, and has no offset for a frequency other
        // than monthly.
        EXPECT_EQ(submits(), R"([[0,{"value":{"frequency":"weekly"}}]])");

        ASSERT_TRUE(AppDriver::tapView(slider->arrayOfViews()[1]));
        settle();
        EXPECT_EQ(submits(), R"([[0,{"value":{"frequency":"weekly"}}]])");  // monthly waits for the button
        EXPECT_FALSE(task->offsetStackView()->isHidden());
        EXPECT_FALSE(task->submitButton()->isHidden());
        auto label = task->offsetLabel();
        EXPECT_EQ(label->text(), "On the");
        EXPECT_EQ(label->frame().height(), 35);
        EXPECT_TRUE(label->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(14)));
        EXPECT_EQ(label->textColor(), UIColorTallyvane::textHeading());
        EXPECT_EQ(task->submitButton()->frame().height(), 50);
        EXPECT_EQ(task->offsetPicker()->frame().height(), 50);
        // Both sections sit inside 20-point side margins.
        EXPECT_EQ(task->submitButton()->frame().minX(), 20);
        EXPECT_EQ(label->frame().minX(), 20);
        // Opening the section makes the container grow from 0 to 160.
        EXPECT_EQ(task->offsetContainerStackView()->frame().height(), 160);

        // The offset sheet, untitled, over the card: the Save under it is out of reach; a pick
        // and Cancel keep the offset, a pick and Done choose it, and Save sends it.
        SystemLog::clear();
        // The third event taps a button under the sheet and has to be refused, hence
        // Refusals::Expected.
        auto dumps =
            play("tap 15th\ndump page\ntap Save\npick 15th Last day\ntap Cancel\n", Refusals::Expected);
        settle();
        ASSERT_EQ(dumps.size(), 1u);
        // The sheet's 260 points are the 44 of the buttons and the 216 of the wheel. Done starts
        // at 310, which is the width of 390 less its own 80. The wheel opens on the current
        // offset.
        EXPECT_NE(dumps[0].find("UIView #actionSheetPicker.sheet frame=(0,584,390,260)\n"
                                "  UIButton \"Cancel\" frame=(0,0,80,44)\n"
                                "  UIButton \"Done\" frame=(310,0,80,44)\n"
                                "  UIPickerView frame=(0,44,390,216)\n"
                                "    UILabel \"1st\"\n"
                                "    UILabel \"15th\" selected\n"
                                "    UILabel \"Last day\"\n"),
                  std::string::npos)
            << dumps[0];
        EXPECT_TRUE(systemLogged("line 3: tap: Save is covered by UIView #actionSheetPicker.dimming"));
        EXPECT_EQ(submits(), R"([[0,{"value":{"frequency":"weekly"}}]])");
        // Index 1 is still "15th": moving the wheel changes nothing until Done is tapped.
        EXPECT_EQ(task->offsetIndex(), 1);
        EXPECT_EQ(title(task->offsetPicker()), "15th");

        auto picker = ActionSheetStringPicker::shownPicker();
        // Cancel has to take the sheet away as well, so that the next tap can open a new one.
        EXPECT_EQ(picker, nullptr);
        play("tap 15th\n");
        picker = ActionSheetStringPicker::shownPicker();
        ASSERT_NE(picker, nullptr);
        // The sheet is put up over the whole active page and not inside the card.
        EXPECT_EQ(picker->origin(), ViewManager::getActiveViewController()->view());
        play("pick 15th Last day\ntap Done\ntap Save\n");
        settle();
        // Done changes the button's title at once, but the answer waits for Save.
        EXPECT_EQ(title(task->offsetPicker()), "Last day");
        EXPECT_EQ(
            submits(),
            R"([[0,{"value":{"frequency":"weekly"}}],[0,{"value":{"frequency":"monthly","offset":"last"}}]])");

        ASSERT_TRUE(AppDriver::tapView(slider->arrayOfViews()[2]));
        settle();
        // Going from monthly to another frequency closes the section again, and the offset chosen
        // before is left out of the answer.
        EXPECT_TRUE(task->offsetStackView()->isHidden());
        EXPECT_TRUE(task->submitButton()->isHidden());
        EXPECT_EQ(
            submits(),
            R"([[0,{"value":{"frequency":"weekly"}}],[0,{"value":{"frequency":"monthly","offset":"last"}}],)"
            R"([0,{"value":{"frequency":"trip"}}]])");
    }
}

// Starts from data that already chooses monthly, then covers offsets that match nothing, the icon
// names and data of the wrong shape.
TEST_F(InboxOnboardingChoiceTasksTest, ScheduledSubmitStartsOnMonthlyAndWaitsForAnOffsetThatExists) {
    auto task = show<HarvestingTaskViewController>(
        "SetScheduledSubmit", std::string(kFrequencies) + ", " + kOffsets +
                                  ", offset: 'last', selected: 'monthly', dismissButtonText: 'Later'");
    ASSERT_NE(task, nullptr);
    // 'monthly' is the second choice, so the index is 1 and the section is open without a tap.
    // Being chosen by the data sends nothing by itself.
    EXPECT_EQ(task->frequencyIndex(), 1);
    EXPECT_EQ(task->horizontalSlider()->selectedSliderOptionIndex(), 1);
    EXPECT_FALSE(task->offsetStackView()->isHidden());
    EXPECT_FALSE(task->submitButton()->isHidden());
    EXPECT_EQ(title(task->offsetPicker()), "Last day");
    EXPECT_EQ(title(task->genericInboxTask()->dismissButton()), "Later");

    // An offset matching no entry: the button sends nothing until one is picked.
    update("SetScheduledSubmit",
           std::string(kFrequencies) + ", " + kOffsets + ", offset: '31', selected: 'monthly'");
    // No entry has the value '31', so the index is -1 and Save must do nothing instead of sending
    // an answer without an offset.
    EXPECT_EQ(task->offsetIndex(), -1);
    ASSERT_TRUE(AppDriver::tapView(task->submitButton()));
    EXPECT_EQ(submits(), "[]");
    ASSERT_TRUE(AppDriver::tapView(task->offsetPicker()));
    settle();
    auto picker = ActionSheetStringPicker::shownPicker();
    // With no valid index the wheel starts on its first row, so Done without moving it picks "1st"
    // and the answer carries "1".
    EXPECT_EQ(picker->selectedIndex(), 0u);
    ASSERT_TRUE(picker->tapDone());
    settle();
    ASSERT_TRUE(AppDriver::tapView(task->submitButton()));
    EXPECT_EQ(submits(), R"([[0,{"value":{"frequency":"monthly","offset":"1"}}]])");

    // Icons: the known frequencies by the table, an unknown one none and one alert.
    const std::vector<std::pair<std::string, std::string>> icons = {
        {"immediate", "frequency-daily"},
        {"weekly", "frequency-weekly"},
        {"semimonthly", "frequency-biweekly"},
        {"monthly", "frequency-monthly"},
        {"trip", "frequency-trip"},
        {"daily", ""},
    };
    // The table gives a name even for a picture that the app lacks, such as "frequency-daily"
    // here. The value 'daily' is not in the table, although an icon bears that word: 'immediate'
    // is the value that leads to it.
    for (const auto& [value, icon] : icons) EXPECT_EQ(task->iconName(value), icon) << value;
    EXPECT_EQ(countLogged("Unable to find icon resource for option value 'daily'"), 1);

    // Data of the wrong shape: no options, nothing sent.
    update("SetScheduledSubmit", std::string(kFrequencies) + ", offsets: 'none', offset: '1'");
    // When the offsets are not a list the card drops its frequencies too, instead of showing
    // monthly with nothing to pick.
    EXPECT_TRUE(task->horizontalSlider()->arrayOfViews().empty());
    EXPECT_TRUE(task->offsetStackView()->isHidden());
    // Called directly, as there is no option left to tap. Position 0 lies outside the empty list
    // and must be ignored, and so must the Save that follows.
    task->didSelectSliderOption(0);
    task->submitFrequency();
    EXPECT_EQ(submits(), R"([[0,{"value":{"frequency":"monthly","offset":"1"}}]])");
}

// Both slider kinds turn a choice's value into an icon name through a table and answer with the
// position. A value outside the table gives a card without an icon and one log entry.
TEST_F(InboxOnboardingChoiceTasksTest, SliderTasksNameTheirIconsAndSubmitTheTappedPosition) {
    struct Case {
        std::string type;
        std::vector<std::pair<std::string, std::string>> icons;
        // A near miss of a known value: "201" lacks the plus sign and "QBO" is in capitals, so the
        // lookup has to be exact, case included.
        std::string unknown;
    };
    const std::vector<Case> cases = {
        {"CompanySize",
         {{"1-5", "inbox_tent"},
          {"6-50", "inbox_house"},
          {"51-200", "inbox_building"},
          {"201+", "inbox_skyscraper"}},
         "201"},
        {"ConnectAccountingPackage",
         {{"qbo", "inbox_quickbooks"},
          {"qbd", "inbox_quickbooks"},
          {"xero", "inbox_xero"},
          {"netsuite", "inbox_netsuite"},
          {"intacct", "inbox_intacct"},
          {"other", "inbox_accounting_book"}},
         "QBO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        eval("submits = []");
        std::string choices = "choices: [";
        for (const auto& [value, icon] : c.icons)
            choices += "{text: '" + value + "', value: '" + value + "'},";
        // The unknown value goes in last, so its card is the last one and the known ones keep
        // their positions in `icons`.
        choices += "{text: 'Odd', value: '" + c.unknown + "'}]";
        auto task = show<HorizontalSliderInboxTaskViewController>(c.type, choices);
        ASSERT_NE(task, nullptr);
        // The pointer has the type of the shared base, so the class name is what shows that the
        // right kind was made.
        EXPECT_EQ(NSStringFromClassOf(*task), c.type == "CompanySize"
                                                  ? "CompanySizeInboxTaskViewController"
                                                  : "ConnectAccountingPackageInboxTaskViewController");
        const std::string alert = "Unable to find icon resource for option value '" + c.unknown + "'";
        // The log is not cleared between the cases. The count still holds because the unknown
        // value is part of the message and differs from case to case.
        EXPECT_EQ(countLogged(alert), 1);
        for (const auto& [value, icon] : c.icons) EXPECT_EQ(task->getImagePathFromKey(value), icon) << value;
        auto cards = task->horizontalSlider()->arrayOfViews();
        ASSERT_EQ(cards.size(), c.icons.size() + 1);
        // The first card's icon is in the app; the unknown one has none.
        EXPECT_NE(std::dynamic_pointer_cast<MultipleChoiceOptionView>(cards[0])->selectedImage(), nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<MultipleChoiceOptionView>(cards.back())->selectedImage(),
                  nullptr);

        // The third card stands for "51-200" or "xero", yet the answer is 2: the values serve the
        // icons and are not sent.
        ASSERT_TRUE(AppDriver::tapView(cards[2]));
        EXPECT_EQ(submits(), R"([[0,{"value":2}]])");
        // New data looks the icons up again.
        update(c.type, choices);
        // The update looks up the same unknown value once more, which adds one entry to the first.
        EXPECT_EQ(countLogged(alert), 2);
    }
}

// Taps the cards by their visible text through played events, covering the way from a touch to the
// script callback without handing over the views.
TEST_F(InboxOnboardingChoiceTasksTest, PlayedEventsReachTheScriptsCallbacks) {
    auto task = show<HorizontalSliderInboxTaskViewController>(
        "CompanySize",
        "choices: [{text: 'Just me', value: '1-5'}, {text: 'Small team', value: '6-50'},"
        " {text: 'Midsize', value: '51-200'}, {text: 'Large', value: '201+'}]");
    ASSERT_NE(task, nullptr);
    // The fourth card is beyond the slider's right edge: the cards in sight are tapped by their text.
    play("tap Small team\ntap Midsize\ntap Small team\n");
    // Going back to a card submits it again: the positions arrive as 1, 2, 1, in the order of the
    // taps.
    EXPECT_EQ(submits(), R"([[0,{"value":1}],[0,{"value":2}],[0,{"value":1}]])");
}
