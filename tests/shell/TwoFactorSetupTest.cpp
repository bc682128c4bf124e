/*
 * Takes the two-factor setup wizard through its steps by script calls and checks the page shown,
 * the calls sent back and the text put on the pasteboard. A test opens the dialog, sends its model
 * with a callback, then shows steps with the scripts' step function, which sends
 * "transitionToPage" with that step's texts. Taps and return keys come back through the callback
 * into the scripts' calls list, which tests empty before the part they measure. The dialog must be
 * open before any step, since invoke addresses it by ids.dialog, and tests settle after a
 * transition before they use the new page.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/account/twofactor/RecoveryCodesPage.h"
#include "app/account/twofactor/SetPasswordPage.h"
#include "app/account/twofactor/Setup2FAPage.h"
#include "app/account/twofactor/TwoFactorAuthenticationSetupViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UICopyOnlyTextField.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIPasteboard.h"
#include "tests/shell/ModalDialogFixture.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
// The scripts' texts of each step, as the "transitionToPage" arguments carry them.
constexpr const char* kWizardScripts = R"(
var invoke = function (methodName, args) {
    args = args || {};
    args._commandHeader = {viewHostID: ids.dialog, isInvokeMethod: true, methodName: methodName};
    return davoCall('davoControllerToViewControllerBridge', JSON.stringify(args));
};
var texts = {
    SET_PASSWORD: {placeholder: 'Password', confirmPlaceholder: 'Repeat it',
                   messageIntro: 'Set a password for ann@example.com', messageMain: 'Eight or more.',
                   nextButtonText: 'Next'},
    RECOVERY_CODES: {instructionTextBold: 'Save', instructionTextRegular: 'these',
                     nextButtonText: 'Next', shareSheetText: 'Codes: 1 2 3',
                     recoveryCodes: ['c1', 'c2', 'c3', 'c4', 'c5', 'c6', 'c7', 'c8', 'c9', 'c10'],
                     copyButtonText: 'Copy', saveButtonText: 'Save codes'},
    SETUP_2FA: {instructionText: 'Add the key', secretTokenText: 'ABCDEFGHIJ', copyButtonText: 'Copy key',
                confirmationPromptText: 'Type the code', confirmationBoxPlaceholderText: 'Code',
                nextButtonText: 'Verify'},
    CONFIRMATION: {confirmationTitle: 'All set', confirmationText: 'Two-factor is on.',
                   nextButtonText: 'Done'}
};
// Shows a step with its texts, changed by `changes` (a key set to undefined is left out).
var step = function (page, changes) {
    var args = {page: page};
    var base = texts[page] || {};
    for (var key in base) args[key] = base[key];
    for (var key in (changes || {})) args[key] = changes[key];
    return invoke('transitionToPage', args);
};
)";

// What the app log keeps in place of an alert that names a password.
constexpr const char* kScreened = "Trying to log arguments containing sensitive info, not logging.";

// The button of that title in the view's tree. The headless layout gives the copy and save
// buttons no size of their own (a button has no intrinsic size here), so tests send their
// touch-up-inside instead of tapping at a point.
std::shared_ptr<UIButton> buttonTitled(const std::shared_ptr<UIView>& view, const std::string& title) {
    // Looks at the view itself, then goes depth first through its subviews, so the first match in
    // tree order wins. The title must match in full: "Copy" does not find "Copy key". Returns null
    // when no button fits.
    auto button = std::dynamic_pointer_cast<UIButton>(view);
    if (button && button->titleForState(UIControlStateNormal) == title) return button;
    for (const auto& subview : view->subviews()) {
        if (auto found = buttonTitled(subview, title)) return found;
    }
    return nullptr;
}

void pressButton(const std::shared_ptr<UIView>& view, const std::string& title) {
    auto button = buttonTitled(view, title);
    // A failed assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(button, nullptr) << title;
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
}

// One 3 by 3 bitmap serves for all the image files, as no test here looks at pixels.
std::string tinyPNG() {
    return *ImageCodec::encodePNG(ImageBitmap(3, 3));
}
}  // namespace

class TwoFactorSetupTest : public ModalDialogFixture {
protected:
    void SetUp() override {
        ModalDialogFixture::SetUp();
        // The images are written before any wizard is opened.
        for (const char* name : {"save.png", "copy-link.png", "drawer-tada.png"})
            writeResource(name, tinyPNG());
        // invoke and step read ids.dialog when they are called, so they can be defined before a
        // dialog exists.
        eval(kWizardScripts);
    }

    // Opens the wizard and gives it the model's extra keys besides the recording callback.
    std::shared_ptr<TwoFactorAuthenticationSetupViewController> openWizard(
        const std::string& extra, const std::string& answer = "true") {
        // The extra keys are pasted after the callback and must start with a comma. The answer is
        // what the model call should return; a test that expects "false" still gets the dialog
        // back, to check what a refused model left behind.
        eval("openDialog('TwoFactorAuthenticationSetupView');");
        settle();
        EXPECT_EQ(evalString("model({callback: '_function#0'" + extra + "}, [record('wizard')])"), answer);
        return dialog<TwoFactorAuthenticationSetupViewController>();
    }
    std::shared_ptr<TwoFactorAuthenticationSetupViewController> openWizardAt(const std::string& page,
                                                                             bool includePassword = true) {
        // Leaves the wizard settled on the given step. Without the password setup, SET_PASSWORD
        // has no point on the bar and is refused, so that page needs the default.
        auto wizard =
            openWizard(std::string(", shouldIncludePasswordSetup: ") + (includePassword ? "true" : "false"));
        EXPECT_EQ(evalString("step('" + page + "')"), "true");
        settle();
        return wizard;
    }
    template <class T>
    std::shared_ptr<T> shown(const std::shared_ptr<TwoFactorAuthenticationSetupViewController>& wizard) {
        // Null when the current page is of another type, so one call both checks which step is
        // shown and fetches it.
        return std::dynamic_pointer_cast<T>(wizard->currentPage());
    }
    static std::vector<std::string> barTitles(
        const std::shared_ptr<TwoFactorAuthenticationSetupViewController>& wizard) {
        settle();  // the bar draws its texts
        // Takes the texts the bar drew under its points, not the wizard's own titles, so the test
        // covers what a person sees.
        auto bar = wizard->stepPageView()->progressBar();
        std::vector<std::string> titles;
        for (int index = 0; index < bar->numberOfPoints(); ++index) {
            titles.push_back(bar->drawnText(index, SteppedProgressBarTextLocation::Bottom));
        }
        return titles;
    }
    static void tapStepButton(const std::shared_ptr<StepPageView>& page) {
        ASSERT_NE(page, nullptr);
        // The result of the tap is left unchecked, because tests also tap a locked button and then
        // look for the absence of a call.
        AppDriver::tapView(page->submitButton());
    }
    static void typeInto(const std::shared_ptr<UITextField>& field, const std::string& text) {
        // typeText names no field and goes to the one in focus, so the field has to take the focus
        // first.
        ASSERT_TRUE(field->becomeFirstResponder());
        AppDriver::typeText(text);
    }
};

TEST_F(TwoFactorSetupTest, TheScriptsOpenItByViewNameAndTheFlagSetsTheBar) {
    // A model without the flag is refused, yet the callback is kept and the bar has four points.
    auto wizard = openWizard("", "false");
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->name(), "TwoFactorAuthenticationSetupView");
    // The refused model leaves the flag at its default, which includes the password step.
    EXPECT_TRUE(wizard->shouldIncludePasswordSetup());
    EXPECT_TRUE(wizard->callback().has_value());
    EXPECT_EQ(barTitles(wizard), (std::vector<std::string>{"Password", "Recovery", "Verify", "Done"}));
    // A string is not taken for a boolean: the model is refused and the flag stays true.
    EXPECT_EQ(evalString("model({callback: '_function#0', shouldIncludePasswordSetup: 'no'}, [record('w')])"),
              "false");
    EXPECT_TRUE(wizard->shouldIncludePasswordSetup());

    EXPECT_EQ(
        evalString("model({callback: '_function#0', shouldIncludePasswordSetup: false}, [record('w')])"),
        "true");
    EXPECT_FALSE(wizard->shouldIncludePasswordSetup());
    EXPECT_EQ(barTitles(wizard), (std::vector<std::string>{"Recovery", "Verify", "Done"}));
    EXPECT_EQ(evalString("step('RECOVERY_CODES')"), "true");
    settle();
    EXPECT_NE(shown<RecoveryCodesPage>(wizard), nullptr);
    // Without the password point the recovery step is the first on the bar; with it, the index
    // would be 1.
    EXPECT_EQ(wizard->stepPageView()->progressBar()->currentIndex(), 0);
    EXPECT_EQ(wizard->currentAuthPage(),
              TwoFactorAuthenticationSetupViewController::TwoFactorAuthPage::recoveryCodes);

    // A title beyond the table is a warning and empty.
    EXPECT_EQ(wizard->getStepTitle(3), "");
    EXPECT_TRUE(logged("iOS 2FA: Progress Bar had larger than expected index."));
}

TEST_F(TwoFactorSetupTest, OnlyExactStepNamesMoveAndOtherOperationsAreAlerts) {
    // Opened without the password setup, so that even the exact name SET_PASSWORD has to be
    // refused.
    auto wizard = openWizardAt("RECOVERY_CODES", false);
    auto recovery = shown<RecoveryCodesPage>(wizard);
    ASSERT_NE(recovery, nullptr);
    // Unknown or inexact names, a password step that has no point, and a missing page.
    for (const char* call : {"step('recovery_codes')", "step('SET_PASSWORDX')", "step('SET_PASSWORD')",
                             "invoke('transitionToPage', {page: 3})", "invoke('transitionToPage')"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(evalString(call), "false");
        settle();
        // Compares the page objects, so a refused call may not even rebuild the same step. The
        // single subview shows that no second page was left in the area.
        EXPECT_EQ(wizard->currentPage(), recovery);
        EXPECT_EQ(wizard->stepPageView()->pageHoldingView()->subviews().size(), 1u);
    }
    // The page name is valid here, so the refusal is due to the method name alone.
    EXPECT_EQ(evalString("invoke('openIt', {page: 'CONFIRMATION'})"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: openIt"));
    EXPECT_EQ(wizard->currentPage(), recovery);
}

TEST_F(TwoFactorSetupTest, RefusedStepTextsAnswerFalseAndKeepTheStepShown) {
    struct Case {
        const char* call;
        const char* alert;
    };
    // The recovery step needs exactly ten codes, all of them strings: nine, eleven, or ten with a
    // number among them are refused. A text set to undefined is dropped by JSON.stringify and so
    // arrives as a missing key.
    const Case cases[] = {
        // The log keeps no line that names a password.
        {"step('SET_PASSWORD', {placeholder: 5})", kScreened},
        {"step('RECOVERY_CODES', {recoveryCodes: ['1','2','3','4','5','6','7','8','9']})",
         "RecoveryCodesPage missing required strings in model"},
        {"step('RECOVERY_CODES', {recoveryCodes: ['1','2','3','4','5','6','7','8','9','10','11']})",
         "RecoveryCodesPage missing required strings in model"},
        {"step('RECOVERY_CODES', {recoveryCodes: ['1','2','3','4','5','6','7','8','9',10]})",
         "RecoveryCodesPage missing required strings in model"},
        {"step('SETUP_2FA', {confirmationBoxPlaceholderText: undefined})",
         "Setup2FAPage missing required strings in model"},
        {"step('CONFIRMATION', {nextButtonText: undefined})",
         "ConfirmationPage missing required strings in model"},
    };
    auto wizard = openWizardAt("SET_PASSWORD");
    auto first = wizard->currentPage();
    ASSERT_NE(first, nullptr);
    for (const auto& item : cases) {
        SCOPED_TRACE(item.call);
        std::string alert = std::string("[alrt] ") + item.alert;
        // Three cases expect the same alert, so finding it in the log would prove nothing after
        // the first; the count has to rise by exactly one for each call.
        int before = countLogged(alert);
        EXPECT_EQ(evalString(item.call), "false");
        EXPECT_EQ(countLogged(alert), before + 1);
        settle();
        // The password page from before the loop must survive every refusal as the same object.
        EXPECT_EQ(wizard->currentPage(), first);
    }
    // Ten empty codes are codes all the same.
    EXPECT_EQ(evalString("step('RECOVERY_CODES', {recoveryCodes: ['','','','','','','','','','']})"), "true");
}

TEST_F(TwoFactorSetupTest, StepButtonTapsSendTheStepAndItsTypedTexts) {
    // The typed list may be shorter than the step's fields; a field left alone is sent as an empty
    // text.
    struct Case {
        const char* page;
        std::vector<std::string> typed;  // into the step's fields, in order
        const char* sent;
    };
    // A bar separates the sent arguments. The password step sends its name, a fixed placeholder
    // and both texts, so with nothing typed it ends in two bars. The code step has one text and
    // ends in one bar, and the confirmation step sends only its name. Inner spaces are kept, as in
    // "12 34".
    const Case cases[] = {
        {"SET_PASSWORD", {}, "wizard:SET_PASSWORD|placeholder for confirmation code argument||"},
        {"SET_PASSWORD",
         {"a b", "c"},
         "wizard:SET_PASSWORD|placeholder for confirmation code argument|a b|c"},
        {"SETUP_2FA", {}, "wizard:SETUP_2FA|"},
        {"SETUP_2FA", {"12 34"}, "wizard:SETUP_2FA|12 34"},
        {"CONFIRMATION", {}, "wizard:CONFIRMATION"},
    };
    auto wizard = openWizard(", shouldIncludePasswordSetup: true");
    // No step shown yet.
    wizard->nextPageButtonTapped();
    EXPECT_EQ(calls(), "wizard:Tag error");
    for (const auto& item : cases) {
        SCOPED_TRACE(item.page);
        ASSERT_EQ(evalString(std::string("step('") + item.page + "')"), "true");
        settle();
        // Stays empty on the confirmation step, which has no fields; its case types nothing, so
        // the loop below never indexes the list.
        std::vector<std::shared_ptr<UITextField>> fields;
        if (auto password = shown<SetPasswordPage>(wizard)) {
            fields = {password->passwordControllerFloating()->textInput(),
                      password->confirmPasswordControllerFloating()->textInput()};
        } else if (auto code = shown<Setup2FAPage>(wizard)) {
            fields = {code->confirmationBox()};
        }
        for (std::size_t index = 0; index < item.typed.size(); ++index)
            typeInto(fields[index], item.typed[index]);
        // Emptied after the typing and right before the tap, so the comparison sees only what the
        // tap sent.
        eval("calls = [];");
        tapStepButton(wizard->currentPage());
        EXPECT_EQ(calls(), item.sent);
        // The tap puts the keyboard away.
        EXPECT_EQ(AppDriver::focusedResponder(), nullptr);
    }

    // The recovery step's button works once the codes were copied; every tap is one call.
    eval("step('RECOVERY_CODES'); calls = [];");
    settle();
    auto recovery = shown<RecoveryCodesPage>(wizard);
    ASSERT_NE(recovery, nullptr);
    // Copying unlocks this page's button. The two taps that follow make two calls, so the button
    // stays usable after the first.
    recovery->copyRecoveryCodes();
    tapStepButton(recovery);
    tapStepButton(recovery);
    EXPECT_EQ(calls(), "wizard:RECOVERY_CODES wizard:RECOVERY_CODES");
}

TEST_F(TwoFactorSetupTest, ReturnKeysMoveToTheRepeatedPasswordOrActAsATap) {
    auto wizard = openWizardAt("SET_PASSWORD");
    auto page = shown<SetPasswordPage>(wizard);
    ASSERT_NE(page, nullptr);
    auto password = page->passwordControllerFloating()->textInput();
    auto repeated = page->confirmPasswordControllerFloating()->textInput();
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_TRUE(repeated->isSecureTextEntry());

    typeInto(password, "pw");
    // In the first field, return only moves the focus; nothing is sent until return is pressed in
    // the second.
    AppDriver::pressReturn();
    EXPECT_EQ(AppDriver::focusedResponder(), repeated);
    EXPECT_EQ(calls(), "");
    AppDriver::typeText("pw2");
    AppDriver::pressReturn();
    EXPECT_EQ(calls(), "wizard:SET_PASSWORD|placeholder for confirmation code argument|pw|pw2");

    // Without the repeated field in its place, the password field's return does nothing.
    eval("calls = [];");
    // With the repeated field out of the view tree, return in the password field has no field to
    // move to. It logs an alert, sends nothing and leaves the focus where it was.
    repeated->removeFromSuperview();
    ASSERT_TRUE(password->becomeFirstResponder());
    // Counted around the key press, so an earlier screened line cannot pass for this one. The
    // screening text appears because the alert itself names a password.
    int screened = countLogged(std::string("[alrt] ") + kScreened);
    AppDriver::pressReturn();
    EXPECT_EQ(countLogged(std::string("[alrt] ") + kScreened), screened + 1);
    EXPECT_EQ(AppDriver::focusedResponder(), password);
    EXPECT_EQ(calls(), "");

    eval("step('SETUP_2FA')");
    settle();
    auto code = shown<Setup2FAPage>(wizard);
    ASSERT_NE(code, nullptr);
    eval("calls = [];");
    // The code step has a single field, so its return key acts at once as a tap on the step
    // button.
    typeInto(code->confirmationBox(), "987");
    AppDriver::pressReturn();
    EXPECT_EQ(calls(), "wizard:SETUP_2FA|987");
}

TEST_F(TwoFactorSetupTest, RecoveryCodesUnlockTheStepButtonByCopyOrSave) {
    auto wizard = openWizardAt("RECOVERY_CODES");
    auto page = shown<RecoveryCodesPage>(wizard);
    ASSERT_NE(page, nullptr);
    auto button = page->submitButton();
    // Half transparent means locked: the tap that follows sends nothing until the codes are copied
    // or saved.
    EXPECT_EQ(button->alpha(), 0.5);
    tapStepButton(page);
    EXPECT_EQ(calls(), "");

    pressButton(page, "Copy");
    // What is copied is the shareSheetText, not a list built from the ten recoveryCodes.
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "Codes: 1 2 3");
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_TRUE(button->isUserInteractionEnabled());

    // Saving: a share sheet of the one text from the active page, anchored on the button on a
    // tablet, and the step button on.
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiom::Pad);
    eval("step('RECOVERY_CODES')");
    settle();
    // Sending the step again builds a new page, which starts locked even though the old one was
    // unlocked. The page has to be fetched again, since the button variable above still belongs to
    // the old one.
    page = shown<RecoveryCodesPage>(wizard);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->submitButton()->alpha(), 0.5);
    // Taken before the press, as the sheet is then looked up as the one this controller presents.
    auto active = ViewManager::getActiveViewController();
    ASSERT_NE(active, nullptr);
    pressButton(page, "Save codes");
    auto sheet = std::dynamic_pointer_cast<UIActivityViewController>(active->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[0]), "Codes: 1 2 3");
    auto popover = sheet->popoverPresentationController();
    EXPECT_EQ(popover->sourceView(), page->shareSheetButton());
    // In the button's own coordinates, not its place in the column.
    auto save = page->shareSheetButton();
    EXPECT_EQ(popover->sourceRect(), CGRect(0, 0, save->bounds().size.width, save->bounds().size.height));
    // Keeps the check above meaningful: for a button at the origin, its bounds and its frame would
    // be the same rectangle.
    EXPECT_NE(save->frame().origin, CGPoint());
    EXPECT_EQ(popover->permittedArrowDirections(), 0u);
    // Opening the sheet is enough to unlock the step; nothing has been shared yet.
    EXPECT_EQ(page->submitButton()->alpha(), 1);
}

TEST_F(TwoFactorSetupTest, ThePlayedShareSheetIsCancelledAndTheStepGoesOn) {
    auto wizard = openWizardAt("RECOVERY_CODES");
    ASSERT_NE(shown<RecoveryCodesPage>(wizard), nullptr);
    // The log is emptied first, so the empty list after the play covers the played lines alone.
    SystemLog::clear();
    // The sheet is cancelled before Next is tapped, and the step is still sent exactly once.
    ShellAppFixture::play("tap Save codes\ntap Cancel\ntap Next\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_EQ(ViewManager::getActiveViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(calls(), "wizard:RECOVERY_CODES");
}

// What a copy button put on the pasteboard can be read from an events file.
TEST_F(TwoFactorSetupTest, APlayedCopyOfTheCodesIsReadBackFromThePasteboard) {
    auto wizard = openWizardAt("RECOVERY_CODES");
    ASSERT_NE(shown<RecoveryCodesPage>(wizard), nullptr);
    // Starts from an empty pasteboard, so the first dump shows that the text in the second came
    // from the tap.
    UIPasteboard::generalPasteboard().reset();
    SystemLog::clear();
    auto dumps = ShellAppFixture::play("dump pasteboard\ntap Copy\ndump pasteboard\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    // Each dump line adds one entry in order; the tap between them adds none.
    EXPECT_EQ(dumps, (std::vector<std::string>{"UIPasteboard empty\n", "UIPasteboard \"Codes: 1 2 3\"\n"}));
}

// A touch on the secret brings the edit menu with its one item, which a person taps like a button.
TEST_F(TwoFactorSetupTest, APlayedTapOnTheSecretAndItsCopyPutTheKeyWithoutSpacesOnThePasteboard) {
    auto wizard = openWizardAt("SETUP_2FA");
    ASSERT_NE(shown<Setup2FAPage>(wizard), nullptr);
    UIPasteboard::generalPasteboard().reset();
    SystemLog::clear();
    // The field is tapped by the grouped text it shows, while the copied key comes out without
    // spaces. The two page dumps catch the menu while it is open and after its item was used.
    auto dumps = ShellAppFixture::play("tap ABCD EFGH IJ\ndump page\ntap Copy\ndump page\ndump pasteboard\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 3u);
    // The closing quote matters: the page has its own "Copy key" button, which must not pass for
    // the menu's item.
    const std::string menu = "UIButton \"Copy\" frame=(";
    EXPECT_NE(dumps[0].find(menu), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1].find(menu), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[2], "UIPasteboard \"ABCDEFGHIJ\"\n");

    // A touch elsewhere on the page hides the menu and copies nothing.
    UIPasteboard::generalPasteboard().reset();
    // "Code" is the placeholder of the confirmation box, so the second tap lands on another field.
    // The pasteboard was emptied again, or the key copied earlier would still be on it.
    dumps = ShellAppFixture::play("tap ABCD EFGH IJ\ntap Code\ndump page\ndump pasteboard\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].find(menu), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1], "UIPasteboard empty\n");
}

TEST_F(TwoFactorSetupTest, TheSecretShowsInGroupsAndCopiesWithoutSpaces) {
    auto wizard = openWizardAt("SETUP_2FA");
    auto page = shown<Setup2FAPage>(wizard);
    ASSERT_NE(page, nullptr);
    auto secret = page->secretTokenTextField();
    EXPECT_EQ(page->secretToken(), "ABCDEFGHIJ");
    // Groups of four are cut from the left, so ten characters give 4, 4 and 2. The token itself is
    // stored ungrouped.
    EXPECT_EQ(secret->text(), "ABCD EFGH IJ");
    EXPECT_EQ(page->confirmationBox()->keyboardType(), UIKeyboardType::NumberPad);
    EXPECT_EQ(page->confirmationBox()->returnKeyType(), UIReturnKeyType::Continue);

    pressButton(page, "Copy key");
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "ABCDEFGHIJ");

    // Edits of the secret change nothing.
    ASSERT_TRUE(secret->becomeFirstResponder());
    AppDriver::typeText("X");
    AppDriver::deleteBackward();
    UIPasteboard::generalPasteboard().setString("pasted");
    AppDriver::paste();
    EXPECT_EQ(secret->text(), "ABCD EFGH IJ");

    // Sixteen characters with spaces of their own: four groups, and the field's own "Copy"
    // takes every space out.
    eval("step('SETUP_2FA', {secretTokenText: 'AB CDEFGHIJKLMNOP'})");
    settle();
    page = shown<Setup2FAPage>(wizard);
    ASSERT_NE(page, nullptr);
    // A space sent in the token counts as a character: the 17 characters are cut into "AB C",
    // "DEFG", "HIJK", "LMNO" and "P".
    EXPECT_EQ(page->secretTokenTextField()->text(), "AB C DEFG HIJK LMNO P");
    eval("step('SETUP_2FA', {secretTokenText: 'ABCDEFGHIJKLMNOP'})");
    settle();
    page = shown<Setup2FAPage>(wizard);
    ASSERT_NE(page, nullptr);
    // Sixteen characters fill four groups exactly, with no space left at the end.
    EXPECT_EQ(page->secretTokenTextField()->text(), "ABCD EFGH IJKL MNOP");
    // A touch on the field (unsized here, like the buttons) brings its menu.
    ASSERT_TRUE(page->secretTokenTextField()->becomeFirstResponder());
    page->secretTokenTextField()->sendActionsForControlEvents(UIControlEventTouchDown);
    // The menu's item takes out the three spaces put in for display, so the pasteboard gets the
    // sixteen characters in one piece.
    ASSERT_TRUE(AppDriver::tapMenuItem("Copy"));
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "ABCDEFGHIJKLMNOP");
}

// Two steps sent within one slide: the page area keeps only the step shown, and a tap sends
// what was typed there.
TEST_F(TwoFactorSetupTest, QuickTransitionsLeaveOnlyTheShownStep) {
    auto wizard = openWizardAt("RECOVERY_CODES");
    ASSERT_EQ(evalString("step('SETUP_2FA', {secretTokenText: 'FIRST'})"), "true");
    // Moves the clock by a tenth of a second instead of settling, so the second step arrives while
    // the first is still sliding in.
    RunLoop::main().advance(0.1);
    ASSERT_EQ(evalString("step('SETUP_2FA', {secretTokenText: 'SECOND'})"), "true");
    settle();
    auto holding = wizard->stepPageView()->pageHoldingView();
    ASSERT_EQ(holding->subviews().size(), 1u);
    auto page = shown<Setup2FAPage>(wizard);
    ASSERT_NE(page, nullptr);
    // The view in the page area and the wizard's current page must be one object; otherwise a
    // person could type into one page while the tap reads another.
    EXPECT_EQ(holding->subviews()[0], page);
    // Both steps show the same type of page, so only the token tells which one is left.
    EXPECT_EQ(page->secretToken(), "SECOND");
    typeInto(page->confirmationBox(), "4321");
    eval("calls = [];");
    tapStepButton(page);
    EXPECT_EQ(calls(), "wizard:SETUP_2FA|4321");
}
