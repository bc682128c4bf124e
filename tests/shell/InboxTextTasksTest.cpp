/*
 * Plays text input cards of an Inbox page from both sides. Scripts send the tasks and set or read
 * their values, while the driver taps, types and presses Return on the native views. Data goes
 * from updateTasks into a task's view controller and its bottom view, and what the user submits
 * comes back through the setOnTaskSubmit function into the script array that submits() prints. The
 * tests call settle() or expand() before they read laid-out frames or play input, because both
 * depend on a card that is open and laid out.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/TextFieldBottomView.h"
#include "app/inbox/TextFieldInboxTaskViewController.h"
#include "app/inbox/TextViewBottomView.h"
#include "app/inbox/TextViewInboxTaskViewController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/TextViewWithTitle.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "tests/shell/InboxTaskKindsFixture.h"
#include "tests/support/GIFBytes.h"

class InboxTextTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        // Both pictures exist before a test sends tasks. Tasks name them without the extension, as
        // 'mailbox' and 'waving'. Both are twice as wide as they are high, so a height taken from
        // the picture's shape differs from the fixed one.
        writeResource("mailbox.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(8, 4))));
        writeResource("waving.gif", gifBytes({10, 10}));
    }
};

// Follows one task through its life: created from data, filled by a script, submitted with Return,
// then given new data under the same taskID. The same field object is kept throughout, so the
// later checks show what an update changes in place.
TEST_F(InboxTextTasksTest, AScriptSetsReadsAndReceivesTheTextOfAOneLineTask) {
    updateTasks(
        "[{taskID: 'T', data: {type: 'OneTextInput', buttonText: 'Send', placeholder: 'E-mail', inputType: "
        "'EMAIL'}}]");
    auto task = screen<TextFieldInboxTaskViewController>(0);
    ASSERT_NE(task, nullptr);
    auto field = task->textFieldBottomView()->textFieldWithTitle();
    EXPECT_EQ(field->textField()->keyboardType(), UIKeyboardType::EmailAddress);
    EXPECT_EQ(field->textField()->returnKeyType(), UIReturnKeyType::Done);
    EXPECT_EQ(field->staticPlaceholderLabel()->text(), "E-mail");
    EXPECT_TRUE(field->isAccessibilityElement());
    EXPECT_EQ(field->accessibilityLabel(), "E-mail");
    EXPECT_EQ(task->textFieldBottomView()->button()->titleForState(UIControlStateNormal), "Send");

    // A text that is a number is refused rather than converted, and the answer tells the script
    // so.
    EXPECT_EQ(evalString("call('setTaskValue', {taskID: 'T', taskValue: {text: 5}})"), "false");
    // The C++ literal passes \n to the script as an escape, so the task receives a real line break
    // as well as the quotes. Even the one-line field must give both back unchanged.
    EXPECT_EQ(evalString("call('setTaskValue', {taskID: 'T', taskValue: {text: 'say \"hi\"\\nthen go'}})"),
              "true");
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 'T'}))"),
              R"({"text":"say \"hi\"\nthen go"})");
    settle();
    EXPECT_FALSE(field->textField()->isHidden());
    EXPECT_EQ(field->textField()->text(), "say \"hi\"\nthen go");

    expand(0);
    ASSERT_TRUE(field->textField()->becomeFirstResponder());
    // Return does two things here: it ends editing and submits. The 0 is the task's position in
    // the list, not its taskID, and the text travels under "value", while getTaskValue answers it
    // under "text".
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_FALSE(field->textField()->isFirstResponder());
    EXPECT_EQ(submits(), R"([[0,{"value":"say \"hi\"\nthen go"}]])");

    // New data: the texts and keyboard follow it; the accessibility label and the typed text stay.
    eval(
        "model({updateTaskData: {taskID: 'T', data: {type: 'OneTextInput', buttonText: 'Go', placeholder: "
        "'Name', inputType: 'number', imageName: 'mailbox'}}})");
    EXPECT_EQ(field->staticPlaceholderLabel()->text(), "Name");
    EXPECT_EQ(field->textField()->keyboardType(), UIKeyboardType::DecimalPad);
    EXPECT_EQ(task->textFieldBottomView()->button()->titleForState(UIControlStateNormal), "Go");
    EXPECT_EQ(field->accessibilityLabel(), "E-mail");
    // The new data names a picture that does exist, yet the image view stays hidden: an update of
    // this task changes the texts and the keyboard but does not bring in a picture.
    EXPECT_TRUE(task->textFieldBottomView()->imageView()->isHidden());
    EXPECT_EQ(field->textField()->text(), "say \"hi\"\nthen go");
}

// Pins the order of the checks with arguments that break two rules at once. An unknown taskID with
// a string as taskValue logs the value, not the task, so the value is checked before the task is
// looked up. Scripts see just true or false, and the log line tells the reasons apart.
TEST_F(InboxTextTasksTest, SetTaskValueChecksTheIdentifierThenTheValueThenTheTask) {
    updateTasks(
        "[{taskID: 'W', title: 'Hi', message: 'there', data: {type: 'Welcome'}},"
        " {taskID: 'T', data: {type: 'OneTextInput', buttonText: 'Send'}}]");
    struct Case {
        const char* arguments;
        const char* answer;
        // A null line means that the call must log nothing. That holds for an accepted value, and
        // also for T, which is found but answers false to an object without text.
        const char* line;
    } cases[] = {
        {"{taskValue: {text: 'x'}}", "false", "`setTaskValue` invalid `taskID`"},
        {"{taskID: 5, taskValue: {text: 'x'}}", "false", "`setTaskValue` invalid `taskID`"},
        {"{taskID: 'Nope', taskValue: 'x'}", "false", "`setTaskValue` invalid `taskValue`"},
        {"{taskID: 'T'}", "false", "`setTaskValue` invalid `taskValue`"},
        {"{taskID: 'Nope', taskValue: {text: 'x'}}", "false",
         "`setTaskValue` couldn't find task for `taskID`"},
        {"{taskID: 'W', taskValue: {anything: 1}}", "true", nullptr},
        {"{taskID: 'T', taskValue: {}}", "false", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The log keeps growing over the cases, so each one compares with the count taken just
        // before its own call.
        auto before = logLines().size();
        EXPECT_EQ(evalString(std::string("call('setTaskValue', ") + c.arguments + ")"), c.answer);
        auto lines = logLines();
        if (c.line) {
            // Exactly one new line is required before its text is read, so a call that fails two
            // checks must report the first alone.
            ASSERT_EQ(lines.size(), before + 1);
            EXPECT_NE(lines.back().find(std::string("[info] ") + c.line), std::string::npos) << lines.back();
        } else {
            EXPECT_EQ(lines.size(), before);
        }
    }
    // The refused calls left no trace: the text of T is still empty. An invalid taskID also reads
    // as {}, the same answer as the double gives for W, so the log line below is what shows that
    // the identifier was refused.
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 'T'}))"), R"({"text":""})");
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 'W'}))"), "{}");
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 7}))"), "{}");
    EXPECT_TRUE(logged("[info] `getTaskValue` invalid `taskID`"));
}

// Runs a one-line field and a text area side by side, since both must submit in the same form. The
// tasks leave out different keys, to show what a missing title or placeholder turns into.
TEST_F(InboxTextTasksTest, EmptyInputsSubmitEmptyTextAndALineBreakSubmitsTheArea) {
    updateTasks(
        "[{taskID: 'F', data: {type: 'OneTextInput'}},"
        " {taskID: 'A', data: {type: 'OneTextArea', buttonText: 'Save', placeholder: 'Notes'}}]");
    auto field = screen<TextFieldInboxTaskViewController>(0);
    auto area = screen<TextViewInboxTaskViewController>(1);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(area, nullptr);
    // No "buttonText": no title; no "placeholder": an empty title and no accessibility label.
    EXPECT_EQ(field->textFieldBottomView()->button()->titleForState(UIControlStateNormal), "");
    EXPECT_EQ(field->textFieldBottomView()->textFieldWithTitle()->accessibilityLabel(), "");
    EXPECT_FALSE(field->textFieldBottomView()->textFieldWithTitle()->isAccessibilityElement());
    auto widget = area->textViewBottomView()->textView();
    EXPECT_EQ(widget->placeholder(), "Notes");
    EXPECT_EQ(widget->accessibilityLabel(), "Notes");
    // The widget reports to the task's controller, but the controller it is given as its own is
    // the Inbox page.
    EXPECT_EQ(widget->delegate(), area);
    EXPECT_EQ(widget->viewController(), inbox);
    EXPECT_EQ(widget->textView()->returnKeyType(), UIReturnKeyType::Done);
    EXPECT_EQ(area->textViewBottomView()->button()->titleForState(UIControlStateNormal), "Save");

    expand(0);
    ASSERT_TRUE(AppDriver::tapView(field->textFieldBottomView()->button()));
    expand(1);
    ASSERT_TRUE(AppDriver::tapView(area->textViewBottomView()->button()));
    // Submitting without typing is allowed and sends an empty string, so scripts find "value" in
    // the object either way.
    EXPECT_EQ(submits(), R"([[0,{"value":""}],[1,{"value":""}]])");

    ASSERT_TRUE(widget->textView()->becomeFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("two"));
    // Return does not add a line to the area. It ends editing and submits, so the text is "two"
    // with no line break after it, and a third entry joins the two from the buttons.
    ASSERT_TRUE(AppDriver::pressReturn());
    EXPECT_FALSE(widget->isFirstResponder());
    EXPECT_EQ(widget->text(), "two");
    EXPECT_EQ(submits(), R"([[0,{"value":""}],[1,{"value":""}],[1,{"value":"two"}]])");
    EXPECT_EQ(evalString("JSON.stringify(call('getTaskValue', {taskID: 'A'}))"), R"({"text":"two"})");
    // The area shows the script's text at once, with no settle() in between, and it replaces "two"
    // rather than adding to it.
    EXPECT_EQ(evalString("call('setTaskValue', {taskID: 'A', taskValue: {text: 'new'}})"), "true");
    EXPECT_EQ(widget->text(), "new");
}

// Covers the three outcomes for imageName: a still picture gets a fixed height, an animation takes
// its size from the button, and a name without a resource leaves the image view hidden.
TEST_F(InboxTextTasksTest, APictureIsAnAssetAHundredHighOrAnAnimationAsWideAsTheButton) {
    updateTasks(
        "[{taskID: 'P', data: {type: 'OneTextInput', imageName: 'mailbox'}},"
        " {taskID: 'G', data: {type: 'OneTextInput', imageName: 'waving'}},"
        " {taskID: 'N', data: {type: 'OneTextInput', imageName: 'nothing'}}]");
    auto asset = screen<TextFieldInboxTaskViewController>(0)->textFieldBottomView();
    EXPECT_FALSE(asset->imageView()->isHidden());
    EXPECT_EQ(asset->imageView()->contentMode(), UIViewContentMode::ScaleAspectFit);
    // The constant is 100 although the bitmap is 8 x 4, so the height does not come from the
    // picture. Aspect fit keeps its shape within that height.
    EXPECT_EQ(asset->imageViewHeightConstraint()->constant(), 100);
    EXPECT_EQ(asset->textFieldTopMargin()->constant(), 10);
    EXPECT_EQ(asset->imageViewTopMargin()->constant(), 0);
    // The constants are checked before and the frames after the card opens, because the frames
    // follow the constraints only once the card has been laid out.
    expand(0);
    EXPECT_EQ(asset->imageView()->frame().height(), 100);
    EXPECT_EQ(asset->inputContainerView()->frame().minY(), asset->imageView()->frame().maxY() + 10);

    // As wide as the button laid out in the card, not as the one the bottom view came with.
    auto design = std::dynamic_pointer_cast<TextFieldBottomView>(
        UINib::loadNibNamed("TextFieldBottomView", nullptr).at(0));
    auto animated = screen<TextFieldInboxTaskViewController>(1)->textFieldBottomView();
    expand(1);
    double width = animated->button()->frame().width();
    EXPECT_GT(width, 0);
    // Guards the checks that follow: if the nib's width happened to equal the laid-out one, they
    // would pass even with the wrong button width.
    EXPECT_NE(width, design->button()->frame().width());
    EXPECT_FALSE(animated->imageView()->isHidden());
    EXPECT_FALSE(animated->imageView()->image()->images().empty());
    EXPECT_EQ(animated->imageViewWidthConstraint()->constant(), width);
    // For example, a button 300 wide gives an animation of 300 x 150.
    EXPECT_EQ(animated->imageViewHeightConstraint()->constant(), width / 2);  // a 2 x 1 picture
    EXPECT_EQ(animated->imageView()->frame().size, (CGSize{width, width / 2}));

    auto none = screen<TextFieldInboxTaskViewController>(2)->textFieldBottomView();
    EXPECT_TRUE(none->imageView()->isHidden());
    EXPECT_EQ(none->imageView()->image(), nullptr);
}

// shouldToggleExpansion both answers and acts: it may start or end editing while it decides. The
// calls below therefore depend on each other, and changing their order changes the answers.
TEST_F(InboxTextTasksTest, TapsOpenTheCardThenWorkTheInputUntilOneLandsElsewhere) {
    updateTasks("[{taskID: 'T', title: 'Where?', message: 'Tell us', data: {type: 'OneTextInput'}}]");
    auto task = screen<TextFieldInboxTaskViewController>(0);
    auto field = task->textFieldBottomView()->textFieldWithTitle();
    auto bottom = task->bottomView();
    CGPoint inHeader{20, 20};
    // A collapsed card opens on any tap.
    EXPECT_TRUE(task->shouldToggleExpansion(CGPoint{20, 500}));
    expand(0);
    // Converted only now, because opening the card moves the bottom view. The points are in the
    // coordinates of the task's view, and 5 lies inside the bottom view while -1 is one point
    // above its top edge.
    CGPoint inBottom = bottom->convertPointToView(CGPoint{5, 5}, task->view());
    // Just above the bottom view, below the header's tap area.
    CGPoint aboveBottom = bottom->convertPointToView(CGPoint{5, -1}, task->view());
    // Without this, a false answer for the point would not show which area decided it.
    ASSERT_FALSE(task->isInOpenCloseTapArea(aboveBottom));

    // A tap in the bottom view starts editing; the card stays open.
    EXPECT_FALSE(task->shouldToggleExpansion(inBottom));
    EXPECT_TRUE(field->textField()->isFirstResponder());
    // While editing, even a header tap only works the input (an empty field stops editing).
    EXPECT_FALSE(task->shouldToggleExpansion(inHeader));
    EXPECT_FALSE(field->textField()->isFirstResponder());
    // Not editing, outside the bottom view: editing ends, and only the tap area collapses.
    EXPECT_FALSE(task->shouldToggleExpansion(aboveBottom));
    EXPECT_TRUE(task->shouldToggleExpansion(inHeader));
    // A true answer does not collapse the card by itself; the caller has to toggle it.
    EXPECT_TRUE(task->genericInboxTask()->isExpanded());
}

// The test adds the button itself and passes the two views it is lined up with: the line under the
// field and the text field that must make room for it.
TEST_F(InboxTextTasksTest, TheAddContactButtonFocusesTheFieldAndTellsTheScripts) {
    eval("model({setOnTaskAddContactButtonTapped: '_function#0'}, [record('contact')])");
    updateTasks("[{taskID: 'W', data: {type: 'Welcome'}}, {taskID: 'T', data: {type: 'OneTextInput'}}]");
    auto task = screen<TextFieldInboxTaskViewController>(1);
    auto field = task->textFieldBottomView()->textFieldWithTitle();
    task->addAddContactButton(field->bottomLine(), field->textField());
    auto button = task->addContactButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->superview(), task->bottomView());
    // The text field's own trailing constraint has to be off, or it would still hold the field at
    // its old width and conflict with the gap left for the button.
    EXPECT_FALSE(field->textFieldTrailingConstraint()->isActive());
    expand(1);
    // The button sits in the bottom view, so its bounds are converted into the field's coordinates
    // before they are compared with the line and the text field. With a line ending at x 300 and
    // starting at y 60, the button covers x 276 to 300 and y 31 to 55, and the text field ends at
    // 272.
    CGRect frame = button->convertRectToView(button->bounds(), field);
    CGRect line = field->bottomLine()->frame();
    EXPECT_EQ(frame.size.width, 24);
    EXPECT_EQ(frame.size.height, 24);
    EXPECT_EQ(frame.maxY(), line.minY() - 5);
    EXPECT_EQ(frame.maxX(), line.maxX());
    EXPECT_EQ(frame.minX(), field->textField()->frame().maxX() + 4);

    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_TRUE(field->textField()->isFirstResponder());
    EXPECT_EQ(events(), "contact:1");
}

// Played on the card: the area is named by its placeholder, and the page dump reads what was typed,
// while editing and after.
TEST_F(InboxTextTasksTest, ThePageDumpReadsTheTextTypedIntoTheArea) {
    updateTasks(
        "[{taskID: 'A', title: 'Tell us', message: 'more',"
        "  data: {type: 'OneTextArea', buttonText: 'Save', placeholder: 'Notes'}}]");
    expand(0);
    // Cleared after the setup, so the empty log below speaks for the played commands alone.
    SystemLog::clear();
    // The second tap aims at the card by its title and message read together. It lands outside the
    // area and ends editing, so the first dump is taken while editing and the second after it.
    auto dumps = play("tap Notes\ntype hello there\ndump page\ntap Tell us more\ndump page\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 2u);
    for (const auto& dump : dumps)
        EXPECT_NE(dump.find("UITextView \"hello there\""), std::string::npos) << dump;
    EXPECT_FALSE(
        screen<TextViewInboxTaskViewController>(0)->textViewBottomView()->textView()->isFirstResponder());
}
