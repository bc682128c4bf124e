/*
 * Runs the card replacement dialog from the script side and checks its three steps: choosing a
 * reason, confirming an address and entering a code. A test opens the dialog with openPage(),
 * which also registers the "next" callback, then sends a step through the script helpers and looks
 * it up with shown(). The callbacks append to one script-side list, so calls() gives both what was
 * reported and in which order. Work started by a script or a tap finishes in settle(), which
 * therefore comes before the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/workspaces/AddressValidationView.h"
#include "app/workspaces/CardReplacementChooseReasonStep.h"
#include "app/workspaces/CardReplacementConfirmAddressStep.h"
#include "app/workspaces/CardReplacementConfirmationStep.h"
#include "app/workspaces/CardReplacementStepViewController.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UILabel.h"
#include "tests/shell/ModalDialogFixture.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
// note(name) makes a callback that records its arguments as a JSON array, for example
// next:["CHOOSE_REASON","1"]. step() writes the command header into its argument and reads
// ids.dialog at the moment of the call, so the dialog must be open by then. The functions passed
// along are matched by position: '_function#0' in the data means the first one.
constexpr const char* kPageScripts = R"(
var note = function (name) {
    return function () { calls.push(name + ':' + JSON.stringify(Array.prototype.slice.call(arguments))); };
};
var step = function (args, functions) {
    args._commandHeader = {viewHostID: ids.dialog, isInvokeMethod: true, methodName: 'transitionToPage'};
    return davoCall.apply(null, ['davoControllerToViewControllerBridge', JSON.stringify(args)]
                                .concat(functions || []));
};
var reasons = function (list) {
    return step({page: 'CHOOSE_REASON', stepMessage: 'Why?', reasonList: list, nextButtonText: 'Next'});
};
var address = {page: 'CONFIRM_ADDRESS', stepMessage: 'Where?', instructions: 'Check it', nextButtonText: 'Next',
               addressData: {street: '1 Elm', saveAddressCallback: '_function#0',
                             saveTempDataCallback: '_function#1'}};
var confirmation = {page: 'CONFIRMATION', placeholder: 'Code', stepMessage: 'Almost', nextButtonText: 'Done',
                    validateCodeLabel: 'Enter the code'};
)";
}  // namespace

class CardReplacementPageTest : public ModalDialogFixture {
protected:
    // The helpers are evaluated after the base set-up, so openPage() and the test bodies can call
    // them by name.
    void SetUp() override {
        ModalDialogFixture::SetUp();
        eval(kPageScripts);
    }

    // Opens the dialog and hands it a single callback, recorded under "next". The model is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<CardReplacementStepViewController> openPage() {
        eval("openDialog('CardReplacementStepView')");
        EXPECT_EQ(evalString("model({callback: '_function#0'}, [note('next')])"), "true");
        settle();
        return dialog<CardReplacementStepViewController>();
    }
    // Gives the step on show as a Step, or null if it is of another kind. The qualified call is
    // needed: the page's own currentPage() yields a ReplacementStepPage value, the base class's
    // yields the view.
    template <class Step>
    static std::shared_ptr<Step> shown(const std::shared_ptr<CardReplacementStepViewController>& page) {
        return std::dynamic_pointer_cast<Step>(page->StepPageViewController::currentPage());
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    static void tapNext(const std::shared_ptr<StepPageView>& step) {
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(AppDriver::tapView(step->submitButton()));
        settle();
    }
};

TEST_F(CardReplacementPageTest, TheScriptsOpenThePageByViewNameAndShowSteps) {
    auto page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), "CardReplacementStepViewController");
    // The page's one recognizer must not cancel touches, or a tap it recognises would be taken
    // away from the control under the finger.
    ASSERT_EQ(page->view()->gestureRecognizers().size(), 1u);
    EXPECT_FALSE(page->view()->gestureRecognizers()[0]->cancelsTouchesInView());
    // A model with no known key is refused, and the refusal must not add a second recognizer.
    EXPECT_EQ(evalString("model({other: 1})"), "false");
    EXPECT_EQ(page->view()->gestureRecognizers().size(), 1u);

    // The bar has its three points and titles before any step has been shown.
    auto bar = page->stepPageView()->progressBar();
    EXPECT_EQ(bar->numberOfPoints(), 3);
    for (const auto& [index, title] :
         std::vector<std::pair<int, std::string>>{{0, "Reason"}, {1, "Address"}, {2, "Complete"}}) {
        EXPECT_EQ(bar->drawnText(index, SteppedProgressBarTextLocation::Bottom), title);
    }
    // Valid indexes are 0 to 2; the first one past them gives an empty title and a log line
    // instead of failing.
    EXPECT_EQ(page->getStepTitle(3), "");
    EXPECT_TRUE(logged("iOS card replacement: Progress Bar had larger than expected index."));

    EXPECT_EQ(evalString("reasons([{name: 'A', code: '1'}])"), "true");
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(page->currentPage(), CardReplacementStepViewController::ReplacementStepPage::chooseReason);
    EXPECT_EQ(
        evalString("step({page: 'choose_reason', stepMessage: 'Why?', reasonList: [], nextButtonText: 'N'})"),
        "false");
    EXPECT_EQ(evalString("step({stepMessage: 'Why?'})"), "false");

    // A title alone keeps the callback.
    EXPECT_EQ(evalString("model({setTitle: {text: 'Replace card'}})"), "true");
    tapNext(shown<CardReplacementChooseReasonStep>(page));
    // The callback receives the page tag and the reason's code, not its name.
    EXPECT_EQ(calls(), R"(next:["CHOOSE_REASON","1"])");
}

TEST_F(CardReplacementPageTest, TheReasonStepReportsThePreselectedAndEachPickedReason) {
    auto page = openPage();
    ASSERT_EQ(evalString("reasons([{name: 'A', code: '1'}, {name: 'B', code: '2'}])"), "true");
    auto step = shown<CardReplacementChooseReasonStep>(page);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->reasonPicker()->titleForState(UIControlStateNormal), "A");
    EXPECT_EQ(step->submitButton()->titleForState(UIControlStateNormal), "Next");
    EXPECT_EQ(step->stepMessageLabel()->text(), "Why?");
    // Nothing has been picked yet: the step reports its first reason by itself, so the page
    // already holds a code to send.
    EXPECT_EQ(page->reasonCode(), "1");
    auto button = step->submitButton();
    // Converted to the step's coordinates because the button sits in a view of its own; its lower
    // edge must end 24 above the step's.
    EXPECT_EQ(button->convertRectToView(button->bounds(), step).maxY(), step->bounds().size.height - 24);
    EXPECT_EQ(step->reasonPicker()->frame().size.height, 50);

    // The reason sheet, titled, over the dialog: a pick and Done choose; a pick and Cancel keep
    // the shown reason.
    auto dumps = ShellAppFixture::play(
        "tap A\ndump page\npick Reason B\ntap Done\ntap B\npick Reason A\ntap Cancel\ndump page\n");
    settle();
    // One dump while the first sheet is up, one after the second sheet was cancelled.
    ASSERT_EQ(dumps.size(), 2u);
    // The pieces fill the sheet exactly: 80 + 230 + 80 = 390 across, and 44 for the header plus
    // 216 for the wheel = 260 down. The wheel opens on A, the reason shown on the button.
    EXPECT_NE(dumps[0].find("UIView #actionSheetPicker.sheet frame=(0,584,390,260)\n"
                            "  UIButton \"Cancel\" frame=(0,0,80,44)\n"
                            "  UILabel \"Reason\" frame=(80,0,230,44)\n"
                            "  UIButton \"Done\" frame=(310,0,80,44)\n"
                            "  UIPickerView frame=(0,44,390,216)\n"
                            "    UILabel \"A\" selected\n"
                            "    UILabel \"B\"\n"),
              std::string::npos)
        << dumps[0];
    // The wheel stood on A when Cancel was tapped, so B on the button shows that only Done commits
    // a pick.
    EXPECT_EQ(dumps[1].find("actionSheetPicker"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("InboxOptionPickerButton \"B\""), std::string::npos) << dumps[1];
    EXPECT_EQ(step->reasonName(), "B");
    EXPECT_EQ(step->reasonPicker()->titleForState(UIControlStateNormal), "B");
    EXPECT_EQ(page->reasonCode(), "2");
    // Records code "2", the first half of the list compared at the end.
    tapNext(step);

    // Nothing to choose: the step reports "" and its empty sheet reports nothing.
    ASSERT_EQ(evalString("reasons([{code: '9'}])"), "true");
    settle();
    step = shown<CardReplacementChooseReasonStep>(page);
    // An entry without a name is no choice, so its code '9' is not used: the index is -1 and the
    // code empty.
    EXPECT_EQ(step->reasonIndex(), -1);
    EXPECT_EQ(page->reasonCode(), "");
    // Runs the button's action directly to bring up the sheet with no rows.
    step->reasonPicker()->action()();
    settle();
    ASSERT_TRUE(ActionSheetStringPicker::shownPicker()->tapDone());
    settle();
    EXPECT_EQ(page->reasonCode(), "");
    tapNext(step);
    // Even with nothing chosen, the press reaches the callback, with an empty code.
    EXPECT_EQ(calls(), R"(next:["CHOOSE_REASON","2"] next:["CHOOSE_REASON",""])");
}

TEST_F(CardReplacementPageTest, AStepRefusesAMissingOrMistypedTextAndTheShownStepStays) {
    auto page = openPage();
    ASSERT_EQ(evalString("reasons([{name: 'A', code: '1'}])"), "true");
    // Kept to compare identity: after a refusal the very same view must be on show, not an equal
    // one built again.
    auto first = page->StepPageViewController::currentPage();
    struct Case {
        const char* arguments;
        const char* alert;
    };
    // The rows cover wrong types (a number as button text or reason code, a string as address
    // data) and absent keys (instructions, placeholder, validateCodeLabel). The alert names the
    // step class but not the key, so rows for the same step expect the same text.
    const std::vector<Case> cases = {
        {"{page: 'CHOOSE_REASON', stepMessage: 'Why?', reasonList: [], nextButtonText: 5}",
         "CardReplacementChooseReasonStep missing required strings in model"},
        {"{page: 'CHOOSE_REASON', stepMessage: 'Why?', reasonList: [{name: 'A', code: 1}], nextButtonText: "
         "'N'}",
         "CardReplacementChooseReasonStep missing required strings in model"},
        {"{page: 'CONFIRM_ADDRESS', stepMessage: 'Where?', instructions: 'I', nextButtonText: 'N',"
         " addressData: 'Main Street'}",
         "CardReplacementConfirmAddressStep missing required strings in model"},
        {"{page: 'CONFIRM_ADDRESS', stepMessage: 'Where?', nextButtonText: 'N', addressData: {}}",
         "CardReplacementConfirmAddressStep missing required strings in model"},
        {"{page: 'CONFIRMATION', stepMessage: 'S', nextButtonText: 'N', validateCodeLabel: 'L'}",
         "CardReplacementConfirmationStep missing required strings in model"},
        {"{page: 'CONFIRMATION', placeholder: 'P', stepMessage: 'S', nextButtonText: 'N'}",
         "CardReplacementConfirmationStep missing required strings in model"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Since rows share alerts, finding the text is not enough: the second row would pass on
        // the first one's line. The count has to rise by exactly one.
        int before = countLogged(c.alert);
        EXPECT_EQ(evalString(std::string("step(") + c.arguments + ")"), "false");
        EXPECT_EQ(countLogged(c.alert), before + 1);
        settle();
        // The later rows ask for steps at index 1 and 2, so a bar that moved before the model was
        // checked would show up here.
        EXPECT_EQ(page->StepPageViewController::currentPage(), first);
        EXPECT_EQ(page->stepPageView()->progressBar()->currentIndex(), 0);
    }
}

TEST_F(CardReplacementPageTest, TheAddressStepSavesTheEditedFieldThenTheAddressBeforeNext) {
    auto page = openPage();
    // The order matters: 'save' is function 0 and 'temp' function 1, as the placeholders in
    // address expect.
    ASSERT_EQ(evalString("step(address, [note('save'), note('temp')])"), "true");
    settle();
    auto step = shown<CardReplacementConfirmAddressStep>(page);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(page->stepPageView()->progressBar()->currentIndex(), 1);
    EXPECT_EQ(step->instructionsLabel()->text(), "Check it");
    auto form = step->addressValidationView();
    EXPECT_EQ(form->streetTextField()->text(), "1 Elm");
    EXPECT_EQ(form->frame().size.height, 250);
    // The submit button sits at the bottom of the step.
    auto button = step->submitButton();
    EXPECT_EQ(button->convertRectToView(button->bounds(), step).maxY(), step->bounds().size.height - 24);

    // The city is left in mid-edit on purpose, so that the press on Next is what ends the editing.
    ASSERT_TRUE(AppDriver::tapView(form->cityTextField()));
    ASSERT_TRUE(form->cityTextField()->isFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("Oslo"));
    tapNext(step);
    EXPECT_FALSE(form->cityTextField()->isFirstResponder());
    // Ending the edit reports just the changed field, then the whole address is saved, and the
    // page's callback comes last with only its tag. The zip was never given, so it is saved as "".
    EXPECT_EQ(calls(), R"(temp:[{"city":"Oslo"}] save:[{"street":"1 Elm","city":"Oslo","zip":""}] )"
                       R"(next:["CONFIRM_ADDRESS"])");
}

TEST_F(CardReplacementPageTest, TheCodeFieldTakesTapsAndDigitsThroughTheStackAboveIt) {
    auto page = openPage();
    // "Next" with no step of this page on show.
    page->nextPageButtonTapped();
    ASSERT_EQ(evalString("step(confirmation)"), "true");
    settle();
    auto step = shown<CardReplacementConfirmationStep>(page);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(page->stepPageView()->progressBar()->currentIndex(), 2);
    // The controller hands out its input under a more general type; the cast reaches the field's
    // own members and gives null for any other input.
    auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(
        step->validateCodeControllerFloating()->textInput());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->keyboardType(), UIKeyboardType::NumberPad);
    EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Continue);
    EXPECT_EQ(field->placeholder(), "Code");
    // The delegate is the page, not the step. The cast turns the page pointer into its delegate
    // base, so that both sides compare the same address.
    EXPECT_EQ(field->delegate().get(), static_cast<UITextFieldDelegate*>(page.get()));
    EXPECT_EQ(step->validateCodeLabel()->text(), "Enter the code");
    // Pressed with the field still empty, which gives the second recorded call its "".
    tapNext(step);

    // The button's stack lies over the field.
    auto stack = step->submitButton()->superview();
    // The field's centre lies within the stack's frame, so the tap below meets the stack first and
    // must still get through to the field.
    EXPECT_TRUE(stack->frame().contains({field->frame().midX(), field->frame().midY()}));
    EXPECT_EQ(stack->frame().maxY(), step->bounds().size.height - 24);
    ASSERT_TRUE(AppDriver::tapView(field));
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(field->isUnderlineShown());
    ASSERT_TRUE(AppDriver::typeText("123"));
    tapNext(step);
    EXPECT_FALSE(field->isFirstResponder());
    // Three presses, in order: with no step on show the tag and the code are replaced by error
    // texts; with the empty field the code is ""; after typing it is "123". The reason and address
    // positions carry fixed texts throughout.
    EXPECT_EQ(
        calls(),
        R"(next:["Tag error","placeholder for reason argument","placeholder for address argument",)"
        R"("ValidateCode error"] )"
        R"(next:["CONFIRMATION","placeholder for reason argument","placeholder for address argument",""] )"
        R"(next:["CONFIRMATION","placeholder for reason argument","placeholder for address argument","123"])");
}
