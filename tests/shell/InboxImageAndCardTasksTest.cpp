/*
 * Shows inbox cards one after another from script data and checks both what they draw and what
 * they send back to the scripts. The helper `show` turns text into a one-task list, loads it,
 * opens the card and hands back its view controller; `card()` then reaches the views of whatever
 * task stands at index 0. Presses end up in the script array `submits`, which outlives a card, so
 * a test comparing the whole array empties it before it presses. The last test works on played
 * events instead and reads frames out of the dumped view tree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/MultipleChoiceOptionView.h"
#include "app/inbox/TextFieldBottomView.h"
#include "app/inbox/tasks/ActivateTallyvaneCardViewController.h"
#include "app/inbox/tasks/SubmitButtonImageTaskViewController.h"
#include "app/inbox/tasks/TaskWithTallyvaneCard.h"
#include "app/inbox/tasks/ValidateTallyvaneCardTokenRequestTaskViewController.h"
#include "app/inbox/tasks/WhoToSendReceiptsToInboxTaskViewController.h"
#include "app/uikit/RoundedView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
// A picture 50 wide and 100 high.
std::string tallPNG() {
    // The height of 100 differs from the 196 and 124 point headers checked below, so those heights
    // cannot have come from the picture itself.
    return *ImageCodec::encodePNG(ImageBitmap(50, 100));
}

// File names without their extension, kept exactly as the cards ask for them, spaces and capitals
// included. A name that a test expects to give an image, such as "offsets_team", has to be listed
// here.
const char* const kPictures[] = {
    "enable_location_services",
    "inbox_share_link_icon",
    "brainstorm",
    "inbox_man_walking",
    "inbox_aidwright_travel",
    "Free Plan",
    "img_meeting",
    "tallyvanecard_studio",
    "dovrel_mobile_banner",
    "Tallyvane Card",
    "img_cashback",
    "inbox_deposit_setup",
    "inbox_withdrawal",
    "inbox_enable_notifications",
    "inbox_mavri_bookstore",
    "offsets_team",
};

// Gives the font at one character as "name size", or "none" if that character has no font
// attribute, so that fonts can be compared as plain strings and a failure prints something
// readable. The size is cut to a whole number.
std::string fontName(const NSMutableAttributedString& text, std::size_t index) {
    auto font = text.attributeAtIndex(NSFontAttributeName, index);
    if (!font.has_value()) return "none";
    // The attribute has to be stored as exactly a shared_ptr<UIFont>; with another type the cast
    // throws and the test fails.
    auto value = std::any_cast<std::shared_ptr<UIFont>>(font);
    return value->fontName() + " " + std::to_string(static_cast<int>(value->pointSize()));
}
}  // namespace

// The list holds a single task with the ID "T" whenever `show` is used, so its index is 0. That is
// why the expected submits begin with 0 and why `card()` needs no argument.
class InboxImageAndCardTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        for (const char* name : kPictures) writeResource(std::string(name) + ".png", tallPNG());
        // The 24 by 24 size matches the frame that the add-contact button is checked for later.
        writeResource("import_contact.png", *ImageCodec::encodePNG(ImageBitmap(24, 24)));
    }

    // One task of the type (ID "T") with the task's keys and the data's other keys as script text.
    template <class T = InboxTaskViewController>
    std::shared_ptr<T> show(const std::string& type, const std::string& dataKeys = "",
                            const std::string& taskKeys = "title: 'Title', message: 'Message'") {
        // The pieces are pasted into script source without escaping, so a text with an apostrophe
        // must come in double quotes from the caller. With type "AddToWallet" and the defaults,
        // the result is [{taskID: 'T', title: 'Title', message: 'Message', data: {type:
        // 'AddToWallet'}}].
        updateTasks("[{taskID: 'T', " + taskKeys + ", data: {type: '" + type + "'" +
                    (dataKeys.empty() ? "" : ", " + dataKeys) + "}}]");
        // If the lookup gives no screen as a T, nothing is expanded and null goes back for the
        // caller to assert on.
        auto task = screen<T>(0);
        if (task) expand(0);
        return task;
    }
    // Looks the screen up at the moment of the call, so it follows the newest `show`. A view saved
    // from an earlier call still belongs to the earlier card and has to be fetched again.
    std::shared_ptr<GenericInboxTask> card() const { return screen(0)->genericInboxTask(); }
    std::string messageText() const { return card()->aidwrightMessageLabel()->text(); }
    // Puts a new array in the script's global variable, so that the next comparison covers just
    // the presses made after this call.
    void clearSubmits() { eval("submits = []"); }
};

// Covers three kinds of answer: a constant for cards with one button, the typed text for cards
// with a field, and the position for cards with options.
TEST_F(InboxImageAndCardTasksTest, EveryCardAnswersTheScriptsWithItsValueAtEachPress) {
    struct Case {
        const char* type;
        // JSON text that is pasted into the expected submit, so the quotes count: `0` expects a
        // number, while `"0"` with its own quotes, used for EnableCorporateOffsets, expects a
        // string.
        const char* answer;
    };
    const std::vector<Case> oneButton = {
        {"PromoteInvoices", "0"},
        {"ApplyForTallyvaneCard", "0"},
        {"AcceptUSCardProgramTerms", "0"},
        {"EnablePersonalOffsets", "0"},
        {"AddToWallet", "0"},
        {"EnableCashBack", "0"},
        {"AddTallyvaneCardDetails", "0"},
        {"AddDepositAccount", "0"},
        {"AddWithdrawalAccount", "0"},
        {"EnableLocationServices", "0"},
        {"WhoElseSendsReceipts", "0"},
        {"ForwardToTallyvaneCash", "0"},
        {"AddReceiptsAddress", "0"},
        {"AidwrightTravelIntro", "0"},
        {"WelcomeFree", "0"},
        {"EnablePushNotifications", "0"},
        {"WhoToReceiveReceiptsFrom", "0"},
        {"ResubscribeToNewsletter", "0"},
        {"EnableCorporateOffsets", "\"0\""},
    };
    for (const auto& c : oneButton) {
        SCOPED_TRACE(c.type);
        clearSubmits();
        // The empty `choices` show that the answer is not taken from an option.
        auto task = show<SubmitButtonImageTaskViewController>(
            c.type, "buttonText: 'Go', imageName: 'offsets_team', choices: []");
        ASSERT_NE(task, nullptr);
        ASSERT_NE(task->button(), nullptr);
        EXPECT_EQ(task->button()->superview(), card()->taskContentBottomView());
        ASSERT_TRUE(AppDriver::tapView(task->button()));
        // A second press must submit again: the button may not go dead after the first answer.
        ASSERT_TRUE(AppDriver::tapView(task->button()));
        // The first 0 is the task's index and the second is the answer. For "AddToWallet" the two
        // presses give [[0,{"value":0}],[0,{"value":0}]].
        std::string once = std::string("[0,{\"value\":") + c.answer + "}]";
        EXPECT_EQ(submits(), "[" + once + "," + once + "]");
        // Once the inbox is gone a press is dropped.
        task->setInboxViewController(nullptr);
        // The handler is called directly, so the check does not depend on a tap finding the
        // button. The unchanged array proves that a null inbox is tolerated.
        task->customViewPressed(task->button());
        EXPECT_EQ(submits(), "[" + once + "," + once + "]");
    }

    // Typed text.
    for (const char* type : {"ActivateTallyvaneCard", "WhoToSendReceiptsTo"}) {
        SCOPED_TRACE(type);
        clearSubmits();
        auto task = show<TextFieldInboxTaskViewController>(type, "buttonText: 'Send'");
        ASSERT_NE(task, nullptr);
        task->textFieldBottomView()->textFieldWithTitle()->textField()->setText("4111");
        ASSERT_TRUE(AppDriver::tapView(task->textFieldBottomView()->button()));
        // The digits stay a string: "4111" arrives in quotes and is not turned into a number.
        EXPECT_EQ(submits(), R"([[0,{"value":"4111"}]])");
    }

    // The chosen option's position.
    const std::string options =
        "choices: [{value: 'yes', text: 'Yes'}, {value: 'no', text: 'No'}, {text: 'C'}]";
    for (const char* type :
         {"ValidateTallyvaneCardTokenRequest", "ValidateTallyvaneCardUSPMTokenRequest", "SetActivePolicy"}) {
        SCOPED_TRACE(type);
        clearSubmits();
        // The options carry 'yes', 'no' and no value at all, yet the expected answers are 1 and 2.
        // So positions counted from 0 are sent, and an option without a value still works.
        auto task = show<MultiButtonInboxTaskViewController>(type, options);
        ASSERT_NE(task, nullptr);
        auto area = card()->taskContentBottomView();
        std::vector<std::shared_ptr<UIView>> choices;
        for (const auto& view : area->subviews()) {
            // Labels are left out because the two token-request cards put their disclosure label
            // in this same area. Counted as a choice it would make four views there instead of
            // three.
            if (!std::dynamic_pointer_cast<UILabel>(view)) choices.push_back(view);
        }
        ASSERT_EQ(choices.size(), 3u);
        ASSERT_TRUE(AppDriver::tapView(choices[1]));
        ASSERT_TRUE(AppDriver::tapView(choices[2]));
        EXPECT_EQ(submits(), R"([[0,{"value":1}],[0,{"value":2}]])");
    }
}

// Goes through the header size, the picture's scaling and the button titles that belong to a card
// kind, then through what happens when the data lacks a title or a picture.
TEST_F(InboxImageAndCardTasksTest, HeadersFollowThePictureAndDismissButtonsTakeTheirTitles) {
    struct Case {
        const char* type;
        double height;
        UIViewContentMode mode;
        const char* dismiss;
    };
    const auto fill = UIViewContentMode::ScaleAspectFill;
    const auto fit = UIViewContentMode::ScaleAspectFit;
    const std::vector<Case> cases = {
        {"AddReceiptsAddress", 196, fill, "Dismiss"},
        {"ForwardToTallyvaneCash", 196, fill, "Dismiss"},
        {"AcceptUSCardProgramTerms", 196, fill, "Dismiss"},
        {"EnablePersonalOffsets", 196, fill, "Dismiss"},
        {"AidwrightTravelIntro", 124, fill, "Dismiss"},
        {"ApplyForTallyvaneCard", 124, fill, "Dismiss"},
        {"WelcomeFree", 124, fill, "Dismiss"},
        {"PromoteInvoices", 124, fill, "Dismiss"},
        {"ResubscribeToNewsletter", 124, fill, "Dismiss"},
        {"EnablePushNotifications", 124, fit, "No, I'll frequently check for changes"},
        {"AddToWallet", 124, fill, "Dismiss"},
        {"EnableCorporateOffsets", 124, fill, "Dismiss"},
        {"EnableLocationServices", 100, fit, "No thanks"},
        {"WhoElseSendsReceipts", 100, fit, "No thanks"},
        {"WhoToReceiveReceiptsFrom", 100, fit, "No thanks"},
        {"AddDepositAccount", 100, fit, "Hide"},
        {"AddWithdrawalAccount", 100, fit, "Hide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // `isDismissible` belongs to the task and not to its data, so the default task keys are
        // replaced as a whole and the title and message have to be repeated.
        auto task = show<SubmitButtonImageTaskViewController>(
            c.type, "buttonText: 'Go', imageName: 'offsets_team'",
            "title: 'Title', message: 'Message', isDismissible: true");
        ASSERT_NE(task, nullptr);
        auto picture = card()->topContentHeaderImageView();
        EXPECT_FALSE(picture->isHidden());
        ASSERT_NE(picture->image(), nullptr);
        // The image keeps its own height of 100 even in a header of 196 or 124. The view does the
        // fitting through its content mode; the bitmap is not resized.
        EXPECT_EQ(picture->image()->size().height, 100);
        EXPECT_EQ(picture->frame().height(), c.height);
        EXPECT_EQ(picture->contentMode(), c.mode);
        EXPECT_EQ(card()->dismissButton()->titleForState(UIControlStateNormal), c.dismiss);
    }
    // The withdrawal card is the deposit card with its own picture.
    auto withdrawal = show<SubmitButtonImageTaskViewController>("AddWithdrawalAccount");
    // The data names no picture here, so the name must come from the card's class.
    EXPECT_EQ(withdrawal->getImageName(), "inbox_withdrawal");
    EXPECT_EQ(show<SubmitButtonImageTaskViewController>("AddDepositAccount")->getImageName(),
              "inbox_deposit_setup");

    auto multi =
        show("SetActivePolicy", "choices: [{text: 'Team'}]", "title: 'T', message: 'M', isDismissible: true");
    EXPECT_EQ(card()->dismissButton()->titleForState(UIControlStateNormal),
              "I don't want to use any of these right now");

    // A fixed title, and none without "buttonText".
    EXPECT_EQ(show<SubmitButtonImageTaskViewController>("WelcomeFree", "buttonText: 'Upgrade'")
                  ->button()
                  ->titleForState(UIControlStateNormal),
              "Get Started");
    for (const char* type : {"WhoToReceiveReceiptsFrom", "AddDepositAccount", "AddToWallet"}) {
        SCOPED_TRACE(type);
        // A number where a string belongs counts as a missing title: the button shows "" and not
        // "7". It must still submit when pressed.
        auto untitled = show<SubmitButtonImageTaskViewController>(type, "buttonText: 7");
        EXPECT_EQ(untitled->button()->titleForState(UIControlStateNormal), "");
        clearSubmits();
        ASSERT_TRUE(AppDriver::tapView(untitled->button()));
        EXPECT_EQ(submits(), R"([[0,{"value":0}]])");
    }

    // New data keeps the first button title and picture.
    auto offsets = show<SubmitButtonImageTaskViewController>(
        "EnableCorporateOffsets", "buttonText: 'First', imageName: 'offsets_team'");
    // The update finds the shown task by its ID and keeps the same view controller, so `offsets`
    // can be read again afterwards.
    eval(
        "model({updateTaskData: {taskID: 'T', data: {type: 'EnableCorporateOffsets', buttonText: 'Second', "
        "imageName: 'brainstorm'}}})");
    // The new data has to be taken in before the title is read; otherwise the unchanged title
    // would prove nothing.
    settle();
    EXPECT_EQ(offsets->button()->titleForState(UIControlStateNormal), "First");
    EXPECT_EQ(card()->topContentHeaderImageView()->image(),
              offsets->genericInboxTask()->topContentHeaderImageView()->image());

    // No picture name: no header.
    show<SubmitButtonImageTaskViewController>("EnableCorporateOffsets", "buttonText: 'Go'");
    EXPECT_EQ(card()->topContentHeaderImageView()->image(), nullptr);
    // Without a picture the header closes to 0, where this kind has 124 with one, so no blank band
    // is left at the top of the card.
    EXPECT_EQ(card()->topContentHeaderImageView()->frame().height(), 0);
}

// The base joins the task's title and message with a space. These cards look for their headline in
// the joined text, put line breaks after it and make it bold. The tests check single characters,
// because an offset wrong by one would show at the edges of the bold part.
TEST_F(InboxImageAndCardTasksTest, HeadlinesAreRestyledOnlyWhenTheTextHoldsThemAndHasRoomForTheBreaks) {
    // The expected name is taken from a real attributed string through the same helper, so both
    // sides of the comparisons below have the same format.
    const std::string bold22 = fontName(
        NSMutableAttributedString("x", {{NSFontAttributeName, UIFontTallyvane::appFontBoldOfSize(22)}}), 0);
    show("AidwrightTravelIntro", "", "title: 'Travel like a boss.', message: 'M'");
    auto label = card()->aidwrightMessageLabel();
    EXPECT_EQ(messageText(), "Travel like a boss. \n\nM");
    ASSERT_TRUE(label->attributedText());
    // The joined text is "Travel like a boss. M". Characters 0 to 18 are the headline, 19 is the
    // joining space, the two breaks go in at 20 and 21, and M moves to 22.
    EXPECT_EQ(fontName(*label->attributedText(), 0), bold22);
    EXPECT_EQ(fontName(*label->attributedText(), 18), bold22);
    EXPECT_EQ(fontName(*label->attributedText(), 19), "none");  // the space
    EXPECT_EQ(fontName(*label->attributedText(), 22), "none");

    // Restyled anew with new data.
    eval("model({updateTaskData: {taskID: 'T', data: {type: 'AidwrightTravelIntro'}}})");
    settle();
    // The update carries neither title nor message, as these stay with the task. The same text as
    // before shows that the breaks do not pile up when the card is styled a second time.
    EXPECT_EQ(messageText(), "Travel like a boss. \n\nM");

    // The title is in double quotes because its apostrophe would end a single-quoted script
    // string.
    show("EnablePersonalOffsets", "", "title: \"Don't just get paid back. Pay it forward.\", message: 'M'");
    label = card()->aidwrightMessageLabel();
    EXPECT_EQ(messageText(), "Don't just get paid back. \nPay it forward. \n\nM");
    ASSERT_TRUE(label->attributedText());
    // The first sentence fills 0 to 24 and the second 27 to 41. Both spaces after them, 25 and 42,
    // are bold too, unlike the space after the travel headline.
    for (std::size_t i : {0u, 25u, 27u, 42u}) EXPECT_EQ(fontName(*label->attributedText(), i), bold22) << i;
    // Character 26 is the break put between the two sentences; it stays without a font, and so
    // does the M at 45.
    EXPECT_EQ(fontName(*label->attributedText(), 26), "none");
    EXPECT_EQ(fontName(*label->attributedText(), 45), "none");

    // Without the headline, or too short for the breaks, the base's text stays.
    struct Case {
        const char* type;
        const char* taskKeys;
        const char* text;
    };
    // The second and fourth rows do hold the headline, split between title and message, but the
    // text ends with it. "Travel like a boss." has 19 characters and the breaks would go in at 20;
    // the forward headline has 41 and ends before the place for its last breaks.
    const std::vector<Case> untouched = {
        {"AidwrightTravelIntro", "title: 'Fly', message: 'away'", "Fly away"},
        {"AidwrightTravelIntro", "title: 'Travel like a', message: 'boss.'", "Travel like a boss."},
        {"EnablePersonalOffsets", "title: 'Offsets', message: 'M'", "Offsets M"},
        {"EnablePersonalOffsets", "title: \"Don't just get paid back.\", message: 'Pay it forward.'",
         "Don't just get paid back. Pay it forward."},
    };
    for (const auto& c : untouched) {
        SCOPED_TRACE(c.text);
        show(c.type, "", c.taskKeys);
        EXPECT_EQ(messageText(), c.text);
        auto text = card()->aidwrightMessageLabel()->attributedText();
        ASSERT_TRUE(text);
        // Compared for inequality and not with "none", since the base may give its text a font of
        // its own.
        EXPECT_NE(fontName(*text, 0), bold22);
    }

    // Both texts come from the data here: the task's own 'Title' and 'Message' do not appear in
    // the result.
    show("ResubscribeToNewsletter", "titleText: 'Stay in touch', message: 'Weekly tips'");
    label = card()->aidwrightMessageLabel();
    EXPECT_EQ(messageText(), "Stay in touch\n\nWeekly tips");
    EXPECT_EQ(fontName(*label->attributedText(), 0), bold22);
    // "Stay in touch" has 13 characters, so 12 is its last letter and 13 the first break, which
    // has no font.
    EXPECT_EQ(fontName(*label->attributedText(), 12), bold22);
    EXPECT_EQ(fontName(*label->attributedText(), 13), "none");
    show("ResubscribeToNewsletter", "message: 'Weekly tips'");
    // A missing `titleText` counts as empty. The two breaks remain, so character 0 is a break, and
    // nothing is made bold.
    EXPECT_EQ(messageText(), "\n\nWeekly tips");
    EXPECT_EQ(fontName(*card()->aidwrightMessageLabel()->attributedText(), 0), "none");
}

// Checks the disclosure in three layouts: under a lone submit button, under the button of a text
// field, and in a row after the options. In each of them the label, and no longer the button or
// last option, has to mark the end of the area.
TEST_F(InboxImageAndCardTasksTest, CardTasksEndTheirBottomAreaWithTheDisclosure) {
    for (const char* type : {"AddToWallet", "EnableCashBack", "AddTallyvaneCardDetails"}) {
        SCOPED_TRACE(type);
        auto task = show<SubmitButtonImageTaskViewController>(type);
        // The disclosure behaviour sits in another class than the submit button, so it is reached
        // with a run-time cast. Null would mean that the card kind lacks it.
        auto cardTask = std::dynamic_pointer_cast<TaskWithTallyvaneCard>(task);
        ASSERT_NE(cardTask, nullptr);
        auto area = card()->taskContentBottomView();
        EXPECT_EQ(cardTask->bottomView(), area);
        auto button = cardTask->button();
        // The button is at the top with 20 points free on either side, which is where the 40 comes
        // from.
        EXPECT_EQ(button->frame(), CGRect(20, 0, area->frame().width() - 40, 50));
        // An active constraint on the button's bottom edge would tie the button to the end of the
        // area and leave no place for the label below it. An inactive one may stay in the list.
        for (const auto& constraint : area->constraints()) {
            bool bottomOfButton = constraint->firstItem() == button &&
                                  constraint->firstAttribute() == NSLayoutAttribute::Bottom;
            EXPECT_FALSE(bottomOfButton && constraint->isActive());
        }
        auto label = std::dynamic_pointer_cast<UILabel>(area->subviews().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), TaskWithTallyvaneCard::cardDisclosureText);
        EXPECT_EQ(label->numberOfLines(), 0);
        EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::ByWordWrapping);
        EXPECT_EQ(label->font()->pointSize(), 9);
        EXPECT_EQ(label->font()->fontName(), UIFontTallyvane::appFontRegularOfSize(9)->fontName());
        EXPECT_TRUE(label->textColor()->isEqual(*UIColorTallyvane::textSupporting()));
        EXPECT_EQ(label->frame().minX(), 0);
        EXPECT_EQ(label->frame().width(), area->frame().width());
        // The button's height of 50 and a gap of 12.
        EXPECT_EQ(label->frame().minY(), 62);
        EXPECT_EQ(label->frame().maxY(), area->frame().height());
        // The text wraps inside the card's width.
        EXPECT_EQ(label->frame().height(),
                  label->textRectForBounds(CGRect(0, 0, label->frame().width(), 1e6), 0).height());
        // A frame higher than the label's intrinsic size shows that the text has really wrapped.
        EXPECT_GT(label->frame().height(), label->intrinsicContentSize().height);
        bool details = std::string(type) == "AddTallyvaneCardDetails";
        // AddTallyvaneCardDetails uses the top title in place of the agent's message; the other
        // two kinds do the reverse.
        EXPECT_EQ(card()->topTitleLabel()->isHidden(), !details);
        EXPECT_EQ(card()->aidwrightMessageContainer()->isHidden(), details);
    }

    // The activation card: the disclosure under the nib's button.
    auto activate =
        show<ActivateTallyvaneCardViewController>("ActivateTallyvaneCard", "buttonText: 'Activate'");
    ASSERT_NE(activate, nullptr);
    auto bottom = activate->textFieldBottomView();
    // The button no longer ends the bottom view (its released constraint has no holder left).
    EXPECT_EQ(bottom->buttonBottomConstraint(), nullptr);
    EXPECT_LT(bottom->button()->frame().maxY(), bottom->frame().height());
    auto disclosure = std::dynamic_pointer_cast<UILabel>(bottom->subviews().back());
    ASSERT_NE(disclosure, nullptr);
    EXPECT_EQ(disclosure->text(), TaskWithTallyvaneCard::cardDisclosureText);
    EXPECT_EQ(disclosure->frame().minX(), 0);
    EXPECT_EQ(disclosure->frame().width(), bottom->frame().width());
    // The gap of 12 is the same as in the button cards, but it is counted from the button's lower
    // edge because the text field shares this view.
    EXPECT_EQ(disclosure->frame().minY(), bottom->button()->frame().maxY() + 12);
    EXPECT_EQ(disclosure->frame().maxY(), bottom->frame().height());

    // The token-request cards: the disclosure in a row after the last option, made anew.
    for (const char* type : {"ValidateTallyvaneCardTokenRequest", "ValidateTallyvaneCardUSPMTokenRequest"}) {
        SCOPED_TRACE(type);
        const std::string options = "choices: [{value: 'yes', text: 'Yes'}, {value: 'no', text: 'No'}]";
        auto task = show<ValidateTallyvaneCardTokenRequestTaskViewController>(type, options);
        ASSERT_NE(task, nullptr);
        // New data builds the row again. If the old label were not removed, the two updates would
        // leave three labels instead of one.
        for (int i = 0; i < 2; ++i) {
            eval("model({updateTaskData: {taskID: 'T', data: {type: '" + std::string(type) + "', " + options +
                 "}}})");
            settle();
        }
        auto area = card()->taskContentBottomView();
        std::vector<std::shared_ptr<UILabel>> labels;
        for (const auto& view : area->subviews()) {
            if (auto label = std::dynamic_pointer_cast<UILabel>(view)) labels.push_back(label);
        }
        ASSERT_EQ(labels.size(), 1u);
        ASSERT_EQ(task->optionViews().size(), 2u);
        // Read after the updates, so that the row is compared with the option views in use now.
        auto last = task->optionViews().back();
        EXPECT_EQ(labels[0]->text(), TaskWithTallyvaneCard::cardDisclosureText);
        EXPECT_EQ(labels[0]->frame().height(), 56);
        // The options keep 10 points between the last one and the label, not the 12 used under a
        // button.
        EXPECT_EQ(labels[0]->frame().minY(), last->frame().maxY() + 10);
        EXPECT_EQ(labels[0]->frame().minX(), 0);
        EXPECT_EQ(labels[0]->frame().width(), area->frame().width());
        clearSubmits();
        ASSERT_TRUE(AppDriver::tapView(task->optionViews()[1]));
        // The disclosure row takes no position of its own: the second option still answers 1.
        EXPECT_EQ(submits(), R"([[0,{"value":1}]])");
    }
}

// The title is built as the choice's text, a comma and its description in lower case. A missing
// half is filled in separately, with "Yes" for the text and "alert me when needed" for the
// description. So {text: 'T'} alone gives "T, alert me when needed".
TEST_F(InboxImageAndCardTasksTest, ThePushButtonIsTitledFromTheLastChoice) {
    struct Case {
        const char* choices;
        const char* title;
    };
    // Values that are not strings count as missing, as the row with 5 and true shows. In the row
    // with two choices the first, A and B, leaves no trace: "Sure" and "Right AWAY" give "Sure,
    // right away".
    const std::vector<Case> cases = {
        {"[]", "Yes, alert me when needed"},
        {"[{text: 'T', description: 'D'}]", "T, d"},
        {"[{text: 'T'}]", "T, alert me when needed"},
        {"[{description: 'D'}]", "Yes, d"},
        {"[{text: 5, description: true}]", "Yes, alert me when needed"},
        {"[{text: 'A', description: 'B'}, {text: 'Sure', description: 'Right AWAY'}]", "Sure, right away"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        auto task = show<SubmitButtonImageTaskViewController>("EnablePushNotifications",
                                                              std::string("choices: ") + c.choices);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->button()->titleForState(UIControlStateNormal), c.title);
        EXPECT_FALSE(card()->topTitleLabel()->isHidden());
        // Title and message are shown apart here, the title on top and the message in the bubble,
        // not joined as "Title Message".
        EXPECT_EQ(card()->topTitleLabel()->text(), "Title");
        EXPECT_EQ(messageText(), "Message");
    }
}

// The picture decides the layout. With a local file the card shows it with the top title; without
// one the header closes and the title goes into the agent's message.
TEST_F(InboxImageAndCardTasksTest, ReceiptForwardingShowsAContactPictureOnlyWhenItIsOnTheDevice) {
    // '_function#0' refers to the first function of the list passed as the second argument. The
    // recorded call appears in events() as its name and its argument.
    eval("model({setOnTaskAddContactButtonTapped: '_function#0'}, [record('contact')])");
    // The file has to be in place before the card that names it is shown, because its presence is
    // what the card goes by.
    writeDocument("contact.png", *ImageCodec::encodePNG(ImageBitmap(40, 40)));

    auto plain = show<WhoToSendReceiptsToInboxTaskViewController>("WhoToSendReceiptsTo", "",
                                                                  "title: 'Who gets them?', message: ''");
    ASSERT_NE(plain, nullptr);
    auto picture = card()->topContentHeaderImageView();
    EXPECT_TRUE(picture->isHidden());
    EXPECT_EQ(picture->frame().height(), 0);
    EXPECT_TRUE(card()->topTitleLabel()->isHidden());
    EXPECT_FALSE(card()->aidwrightMessageContainer()->isHidden());
    // With an empty message the title stands alone and no joining space trails after it.
    EXPECT_EQ(messageText(), "Who gets them?");
    auto field = plain->textFieldBottomView()->textFieldWithTitle();
    // Without an `inputType` the field must not take the e-mail type; the next card asks for it.
    EXPECT_NE(field->textFieldType(), TextFieldWithTitle::TextFieldType::emailAddress);

    // The add-contact button beside the field tells the scripts the task's index.
    auto contact = plain->addContactButton();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->frame().size, (CGSize{24, 24}));
    ASSERT_TRUE(AppDriver::tapView(contact));
    EXPECT_EQ(events(), "contact:0");

    auto local = show<WhoToSendReceiptsToInboxTaskViewController>(
        "WhoToSendReceiptsTo", "thumbnail: 'contact.png', inputType: 'email'");
    // `show` has put up a new card, so the header view is fetched again.
    picture = card()->topContentHeaderImageView();
    EXPECT_FALSE(picture->isHidden());
    EXPECT_NE(picture->image(), nullptr);
    // The header is 200 high although the picture is 40, so the height is set by the card.
    EXPECT_EQ(picture->frame().height(), 200);
    EXPECT_EQ(picture->layer()->cornerRadius(), GenericInboxTask::taskCornerRadius);
    // The rounded corners cut off the picture only if the view clips its content.
    EXPECT_TRUE(picture->clipsToBounds());
    EXPECT_EQ(picture->contentMode(), UIViewContentMode::ScaleAspectFill);
    EXPECT_FALSE(card()->topTitleLabel()->isHidden());
    EXPECT_TRUE(card()->aidwrightMessageContainer()->isHidden());
    EXPECT_EQ(local->textFieldBottomView()->textFieldWithTitle()->textFieldType(),
              TextFieldWithTitle::TextFieldType::emailAddress);

    show<WhoToSendReceiptsToInboxTaskViewController>("WhoToSendReceiptsTo",
                                                     "thumbnail: 'http://127.0.0.1:9/contact.png'");
    picture = card()->topContentHeaderImageView();
    // A thumbnail with a web address counts as no picture: the card falls back to the same layout
    // as the one without a thumbnail.
    EXPECT_TRUE(picture->isHidden());
    EXPECT_EQ(picture->frame().height(), 0);
    EXPECT_TRUE(card()->topTitleLabel()->isHidden());
    EXPECT_FALSE(card()->aidwrightMessageContainer()->isHidden());

    // The other forwarding card shows the top title instead of the agent's message.
    show<SubmitButtonImageTaskViewController>("WhoToReceiveReceiptsFrom");
    EXPECT_FALSE(card()->topTitleLabel()->isHidden());
    EXPECT_TRUE(card()->aidwrightMessageContainer()->isHidden());
}

namespace {
// The frames of the dumped views whose line begins with `head` (a class and a text), in order.
std::vector<CGRect> dumpedFrames(const std::string& dump, const std::string& head) {
    std::vector<CGRect> frames;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find_first_not_of(' ');
        // Blank lines are skipped, and a line shorter than the head simply does not match.
        if (at == std::string::npos || line.compare(at, head.size(), head) != 0) continue;
        // Some lines are printed without a frame; these are passed over instead of being counted
        // as empty frames.
        std::size_t open = line.find("frame=(", at);
        if (open == std::string::npos) continue;
        double x = 0, y = 0, w = 0, h = 0;
        // A frame counts only when its four numbers can be read.
        if (std::sscanf(line.c_str() + open, "frame=(%lf,%lf,%lf,%lf)", &x, &y, &w, &h) == 4)
            frames.emplace_back(x, y, w, h);
    }
    return frames;
}
}  // namespace

// Guards the layout of cards that have both a top title and a bubble: the title must not be
// squeezed and the bubble must not slide over it, either as the card is loaded or after a tap on
// it. The list is set directly, without the expanding step of `show`.
TEST_F(InboxImageAndCardTasksTest, ATopTitleKeepsItsOwnHeightAboveTheBubbleInBothStatesOfTheCard) {
    // The contact card shows its top title when the contact's picture is on the device.
    writeDocument("contact.png", tallPNG());
    // Some entries have no `type` in their data; there the task's ID names the kind. The contact
    // card gets the full path of its picture, while the test above passes the bare file name.
    const std::string tasks[] = {
        "{taskID: 'EnablePushNotifications', title: 'DW Top', message: 'DW bubble',"
        " data: {choices: [{text: 'DW Sure', description: 'Ping Me'}]}}",
        "{taskID: 'Capturely', title: 'DW Top', message: 'DW bubble', data: {type: 'Capturely'}}",
        "{taskID: 'TallyvaneCardReconciliationSetup', title: 'DW Top', message: 'DW bubble', data: {"
        " policies: [{id: 'P1', name: 'One'}], buttonTitle: 'Save', policyWithdrawalIDMap: [{policyID: 'P1',"
        " bankAccounts: [{id: 'B1', name: 'First'}]}]}}",
        "{taskID: 'T', title: 'DW Top', message: 'DW bubble', data: {type: 'WhoToSendReceiptsTo', "
        "buttonText: 'Send', thumbnail: '" +
            documentPath("contact.png") + "'}}",
        "{taskID: 'T', title: 'DW Top', message: 'DW bubble', data: {type: 'JoinExistingPolicies'}}",
        "{taskID: 'P', title: 'DW Top', message: 'DW bubble', data: {type: 'SetPassword', list: ['a'],"
        " passwordTips: 'Long', placeholder: 'New', confirmPlaceholder: 'Again'}}",
        "{taskID: 'T', title: 'DW Top', message: 'DW bubble', data: {type: 'EnableLocationServices', "
        "buttonText: 'Go'}}",
        "{taskID: 'T', title: 'DW Top', message: 'DW bubble', data: {type: 'AddTallyvaneCardDetails', "
        "buttonText: 'Go'}}",
        "{taskID: 'T', title: 'DW Top', message: 'DW bubble', data: {type: 'AddDepositAccount', buttonText: "
        "'Go'}}",
    };
    for (const std::string& task : tasks) {
        SCOPED_TRACE(task);
        updateTasks("[" + task + "]");
        auto shown = card();
        ASSERT_FALSE(shown->topTitleLabel()->isHidden());
        // The height the label asks for by itself is the one it must have in both states.
        double natural = shown->topTitleLabel()->intrinsicContentSize().height;
        // Were this 0, a title squeezed to nothing would pass the height check below.
        ASSERT_GT(natural, 0);
        // Cards that show the top title in place of the bubble are checked for the title's height
        // alone.
        bool bubble = !shown->aidwrightMessageContainer()->isHidden();
        // The second run goes on from the state the first one left, and its tap switches the card
        // over. The wait lets the movement end before frames are dumped. One `dump` line in each
        // script means one dump back.
        for (const char* events : {"wait 1\ndump\n", "tap Aidwright\nwait 1\ndump\n"}) {
            SCOPED_TRACE(events);
            auto dumps = play(events);
            ASSERT_EQ(dumps.size(), 1u);
            // The top title (some kinds show the message there), by its place in the body.
            const auto& label = *shown->topTitleLabel();
            CGRect top;
            for (const CGRect& frame : dumpedFrames(dumps[0], "UILabel \"" + label.text() + "\"")) {
                EXPECT_GE(frame.height(), 0) << dumps[0];
                // The same text may be drawn by more than one label, so the one at the top title's
                // own x is taken.
                if (frame.minX() == label.frame().minX()) top = frame;
            }
            EXPECT_EQ(top.height(), natural) << dumps[0];
            if (!bubble) continue;
            auto bubbles = dumpedFrames(dumps[0], "RoundedView");
            // The head has no closing quote, so a label whose text goes on after "DW bubble" is
            // found as well.
            auto messages = dumpedFrames(dumps[0], "UILabel \"DW bubble");
            ASSERT_FALSE(bubbles.empty());
            ASSERT_FALSE(messages.empty());
            // The first rounded view in the dump is taken as the bubble, and it may touch the
            // title's lower edge but not cross it.
            EXPECT_GE(bubbles.front().minY(), top.maxY()) << dumps[0];
        }
    }
}
