/*
 * Drives the app's dialogs from script to screen: a test opens one by view name, sends it a model
 * over the bridge, taps it and checks the card, its animations and the recorded callbacks. The
 * dialogs share one course, in which the card animates in, a first tap starts the exit, and the
 * callback or the dismissal follows only when the exit is over. Time moves only where a test calls
 * settle or plays a wait, so checks placed before such a call see the animation still under way.
 * The two-choice dialog stands for the shared behaviour, and the later groups cover what each
 * other dialog adds.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/pagecore/BottomDrawerModalViewController.h"
#include "app/pagecore/GenericTwoChoiceModalViewController.h"
#include "app/pagecore/GenericWarningModalViewController.h"
#include "app/pagecore/ValidateCodeModalViewController.h"
#include "app/shell/NavigationManager.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ModalDialogFixture.h"
#include "tests/shell/ShellAppFixture.h"

class ModalDialogTest : public ModalDialogFixture {};

namespace {
// Placeholders are resolved by position: '_function#0' is the first function handed to model and
// '_function#1' the second, so the tests must list confirm before ignore.
const char* kTwoChoiceData =
    "{data: {titleText: 'T', messageText: 'M', modalSubtext: 'S', confirmButtonText: 'Yes', "
    "ignoreButtonText: 'No', confirmButtonClickCallback: '_function#0', ignoreButtonClickCallback: "
    "'_function#1'}}";

// Each record covers one animated property of one view, so a card that fades and scales yields
// two. Only running animations are listed, so call this before settle lets them finish.
std::vector<UIViewAnimationRecord> recordsOf(const std::shared_ptr<UIView>& view) {
    std::vector<UIViewAnimationRecord> found;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        // The record refers to its view weakly; one whose view is gone locks to null and matches
        // no live view.
        if (record.view.lock() == view) found.push_back(record);
    }
    return found;
}

// Needs a text that is set and has a paragraph style at the index: dereferencing an unset text is
// undefined, and any_cast throws when the attribute is missing or of another type.
NSParagraphStyle paragraphOf(const std::optional<NSMutableAttributedString>& text, std::size_t index = 0) {
    return std::any_cast<NSParagraphStyle>(text->attributeAtIndex(NSParagraphStyleAttributeName, index));
}
}  // namespace

// Base dialog, seen through the two-choice dialog, which keeps every base behaviour.

TEST_F(ModalDialogTest, TheCardGrowsInOverTheDimmedPage) {
    // There is no settle after opening, because the entrance must still be running for its records
    // to be read.
    eval(std::string("openDialog('GenericTwoChoiceModalView'); model(") + kTwoChoiceData +
         ", [record('confirm'), record('ignore')])");
    auto page = dialog<GenericTwoChoiceModalViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->shouldShowCancelButton());
    auto dimming = page->view()->backgroundColor();
    ASSERT_NE(dimming, nullptr);
    // The dimming is a dark green, 46/255 green and 34/255 blue, at an opacity of 179/255, about
    // 0.7, so the page behind still shows through.
    EXPECT_TRUE(dimming->isEqual(UIColor(0, 0x2E / 255.0, 0x22 / 255.0, 179 / 255.0)));

    auto card = page->mainContainer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cornerRadius(), 6);
    EXPECT_EQ(card->roundCorners(), UIRectCornerAllCorners);
    auto records = recordsOf(card);
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
        EXPECT_DOUBLE_EQ(record.duration, 0.2);
        // The animation curve is held in bits 16 and 17 of the options. The mask 3 << 16 keeps
        // these alone, so other option bits do not affect the comparison.
        EXPECT_EQ(record.options & (3u << 16), unsigned(UIViewAnimationOptionCurveEaseOut));
        if (record.property == "alpha") {
            EXPECT_EQ(std::get<double>(record.from), 0);
            EXPECT_EQ(std::get<double>(record.to), 1);
        } else {
            // The else branch takes the second record to be the transform; std::get throws if it
            // holds another type, so a new animated property would fail here.
            EXPECT_EQ(std::get<CGAffineTransform>(record.from), CGAffineTransform::makeScale(0, 0));
            EXPECT_TRUE(std::get<CGAffineTransform>(record.to).isIdentity());
        }
    }
    // The scripts hear of the page once the entrance has started.
    EXPECT_TRUE(eval("ids.dialog").isNumber());
}

TEST_F(ModalDialogTest, AnOutsideTapShrinksTheCardThenDismissesOnceEvenWhenTappedTwice) {
    eval(std::string("openDialog('GenericTwoChoiceModalView'); model(") + kTwoChoiceData +
         ", [record('confirm'), record('ignore')])");
    auto page = dialog<GenericTwoChoiceModalViewController>();
    ASSERT_NE(page, nullptr);
    // Lets the entrance finish, so that what follows is the exit alone.
    settle();

    tapOutside();
    tapOutside();  // within the exit: no second dismissal
    auto card = page->mainContainer();
    // The view's own values jump to the end of the animation at once, as in UIKit, so they can be
    // checked before any time has passed.
    EXPECT_EQ(card->alpha(), 0);
    EXPECT_EQ(card->transform(), CGAffineTransform::makeScale(0.1, 0.1));
    EXPECT_NE(page->parentViewController(), nullptr);  // still there until the card has gone
    settle(0.2);
    EXPECT_EQ(page->parentViewController(), nullptr);
    EXPECT_EQ(page->view()->superview(), nullptr);
    // A second dismissal would find no modal left, and the navigation manager logs this line in
    // that case.
    EXPECT_FALSE(logged("Attempted to dismiss modal, but there is nothing to dismiss"));
    // The two-choice dialog closes on an outside tap without making a choice; the warning dialog,
    // tested below, reports ignore instead.
    EXPECT_EQ(calls(), "");
}

TEST_F(ModalDialogTest, APlayedTapOutsideClosesTheDialogLaidOverThePageOrPresented) {
    // Without animation the page is laid over the root as a child, with animation it is presented,
    // and the played tap has to find it either way.
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "presented" : "overlay");
        eval(std::string("openDialog('GenericTwoChoiceModalView', {animated: ") +
             (animated ? "true" : "false") + "})");
        // A presented page creates its view only on a later turn, so ids.dialog is not set for
        // model before this settle.
        settle();
        eval(std::string("model(") + kTwoChoiceData + ", [record('confirm'), record('ignore')])");
        settle();
        ASSERT_NE(dialog<GenericTwoChoiceModalViewController>(), nullptr);
        // Cleared after the opening, so that the comparison with an empty log covers the played
        // commands alone.
        SystemLog::clear();
        // The page dump reads the dialog in front.
        auto dumps = ShellAppFixture::play("dump page\ntap-outside\nwait 1\n");
        ASSERT_EQ(dumps.size(), 1u);
        for (const char* text :
             {"#twoChoice:title \"T\"", "#twoChoice:confirm \"Yes\"", "#twoChoice:ignore \"No\""})
            EXPECT_NE(dumps[0].find(text), std::string::npos) << text << "\n" << dumps[0];
        // The dump was taken before the tap and shows the dialog; this one comes after the wait of
        // 1 second, when the exit is over.
        EXPECT_EQ(AppDriver::dumpViewTree().find("twoChoice:"), std::string::npos);
        EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    }
    // With both dialogs closed the same command has no target. The refusal is announced as
    // expected, and its log line names the line of the played script, here the first.
    ShellAppFixture::play("tap-outside\n", Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 1: tap-outside: no dialog or menu is shown"});
    EXPECT_EQ(calls(), "");
}

TEST_F(ModalDialogTest, ATapOnTheCardOrALabelDoesNotClose) {
    eval(std::string("openDialog('GenericTwoChoiceModalView'); model(") + kTwoChoiceData +
         ", [record('confirm'), record('ignore')])");
    auto page = dialog<GenericTwoChoiceModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    // Both taps land inside the page's root view, where an outside tap is also caught, so the page
    // has to tell the card and its contents from the dimmed area.
    AppDriver::tapView(page->mainContainer());
    AppDriver::tapView(page->titleLabel());
    settle();
    EXPECT_FALSE(page->isExiting());
    EXPECT_NE(page->parentViewController(), nullptr);
}

TEST_F(ModalDialogTest, OnATabletTheCardIsCentredAtHalfThePageWidth) {
    for (bool tablet : {true, false}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // Set before the dialog opens, since the page picks its constraints by the kind of device.
        UIDevice::currentDevice().setUserInterfaceIdiom(tablet ? UIUserInterfaceIdiom::Pad
                                                               : UIUserInterfaceIdiom::Phone);
        eval(std::string("openDialog('GenericTwoChoiceModalView'); model(") + kTwoChoiceData + ", [])");
        auto page = dialog<GenericTwoChoiceModalViewController>();
        ASSERT_NE(page, nullptr);
        settle();
        auto card = page->mainContainer();
        auto root = page->view();
        // A deactivated constraint has no other holder than its outlet, which is weak.
        auto leading = page->mainContainerLeadingConstraint();
        auto trailing = page->mainContainerTrailingConstraint();
        // The pointer is tested first because a released constraint counts as inactive too.
        EXPECT_EQ(leading && leading->isActive(), !tablet);
        EXPECT_EQ(trailing && trailing->isActive(), !tablet);
        if (tablet) {
            // On a tablet the two side constraints are off and the card takes half the page, so a
            // page 1024 wide gives a card 512 wide. On a phone they hold it 40 points narrower
            // than the page.
            EXPECT_DOUBLE_EQ(card->frame().width(), root->bounds().width() / 2);
            EXPECT_DOUBLE_EQ(card->frame().midX(), root->bounds().midX());
            EXPECT_DOUBLE_EQ(card->frame().midY(), root->bounds().midY());
        } else {
            EXPECT_DOUBLE_EQ(card->frame().width(), root->bounds().width() - 40);
        }
        // Closes this round's dialog before the next one opens and overwrites ids.dialog.
        eval("nav('dismissModal')");
    }
}

// Warning dialog.

TEST_F(ModalDialogTest, WarningListsAndWarningSentence) {
    struct Case {
        const char* points;
        const char* expected;
    };
    // The second case has a line break inside a single point. It is dropped without a space in its
    // place, giving one line "AB", so that line breaks in the label only separate points.
    for (const Case& c :
         {Case{"['A', 'B']", "\u25AA\uFE0E A\n\u25AA\uFE0E B"}, Case{"['A\\nB']", "\u25AA\uFE0E AB"}}) {
        SCOPED_TRACE(c.points);
        eval(
            "openDialog('GenericWarningModalView'); model({data: {titleText: 'T', ignoreButtonText: 'No', "
            "listBulletPoints: " +
            std::string(c.points) + ", warningText: 'W', boldWarningText: 'B'}})");
        auto page = dialog<GenericWarningModalViewController>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->listLabel()->text(), c.expected);
        EXPECT_FALSE(page->listLabel()->isHidden());
        auto list = paragraphOf(page->listLabel()->attributedText());
        EXPECT_EQ(list.firstLineHeadIndent, 16);
        // Wrapped lines start 18 points further in than the first line, which leaves the bullet
        // standing clear of the text.
        EXPECT_EQ(list.headIndent, 34);
        EXPECT_EQ(list.lineSpacing, 6);

        auto warning = page->warningLabel();
        EXPECT_EQ(warning->text(), "W B");
        const auto& text = warning->attributedText();
        // In "W B" index 0 is the plain sentence, index 1 the joining space and index 2 the bold
        // part. The plain part carries no font attribute; only the bold part brings its own.
        EXPECT_FALSE(text->attributeAtIndex(NSFontAttributeName, 0).has_value());
        auto bold = std::any_cast<std::shared_ptr<UIFont>>(text->attributeAtIndex(NSFontAttributeName, 2));
        EXPECT_EQ(bold->fontName(), UIFontTallyvane::appFontBoldOfSize(14)->fontName());
        EXPECT_EQ(bold->pointSize(), 14);
        EXPECT_EQ(paragraphOf(text).alignment, NSTextAlignment::Center);
        EXPECT_TRUE(page->messageLabel()->isHidden());  // no messageText
        eval("nav('dismissModal')");
    }
}

TEST_F(ModalDialogTest, WarningHidesWhatItIsNotGiven) {
    // Each value is present but of no use: an empty sentence hides the warning even though a bold
    // part is given, an empty text removes the ignore button with its separator, and a list
    // holding only a number has no text to show.
    eval(
        "openDialog('GenericWarningModalView'); model({data: {warningText: '', boldWarningText: 'B', "
        "ignoreButtonText: '', listBulletPoints: [1]}})");
    auto page = dialog<GenericWarningModalViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->warningLabel()->isHidden());
    EXPECT_TRUE(page->listLabel()->isHidden());
    EXPECT_EQ(page->ignoreButton(), nullptr);  // removed, so released
    EXPECT_EQ(page->separatorLineView(), nullptr);
    EXPECT_NE(page->confirmButton(), nullptr);

    // A later model finds them gone and still works.
    EXPECT_EQ(evalString("model({data: {ignoreButtonText: 'No'}})"), "true");
}

TEST_F(ModalDialogTest, WarningModelAnswers) {
    eval("openDialog('GenericWarningModalView')");
    auto page = dialog<GenericWarningModalViewController>();
    ASSERT_NE(page, nullptr);
    // setTitle is handled in place of data when both are given: the navigation title changes and
    // the title label stays empty.
    EXPECT_EQ(evalString("model({setTitle: {text: 'Title'}, data: {titleText: 'X'}})"), "true");
    EXPECT_EQ(page->navigationItem()->title(), "Title");
    EXPECT_EQ(page->titleLabel()->text(), "");
    // A model with neither known key, or whose data is not a dictionary, is answered with false
    // and changes nothing on the page.
    EXPECT_EQ(evalString("model({other: 1})"), "false");
    EXPECT_EQ(evalString("model({data: 'text'})"), "false");
    EXPECT_EQ(page->titleLabel()->text(), "");
}

TEST_F(ModalDialogTest, WarningOutsideTapIsTheIgnoreChoiceWithoutDismissal) {
    eval(
        "openDialog('GenericWarningModalView'); model({data: {ignoreButtonText: 'No', "
        "confirmButtonClickCallback: '_function#0', ignoreButtonClickCallback: '_function#1'}}, "
        "[record('confirm'), record('ignore')])");
    auto page = dialog<GenericWarningModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    tapOutside();
    AppDriver::tapView(AppDriver::findView("warning:confirm"));  // too late: the choice is made
    // The choice is fixed at the tap but reported only when the card has gone, so the scripts hear
    // nothing yet.
    EXPECT_EQ(calls(), "");
    settle(0.2);
    EXPECT_EQ(calls(), "ignore");
    // Runs on past the exit, to catch a late confirm or a second ignore.
    settle();
    EXPECT_EQ(calls(), "ignore");
    EXPECT_NE(page->parentViewController(), nullptr);  // the scripts dismiss it
    // The card has gone from sight while its page stays in place, so a script that never dismisses
    // leaves the dimmed page up.
    EXPECT_EQ(page->mainContainer()->alpha(), 0);
}

TEST_F(ModalDialogTest, AButtonTappedTwiceCallsOnceAndAButtonWithoutCallbackDismisses) {
    // Only confirm has a callback here; the ignore button without one is the second half of the
    // test.
    eval(
        "openDialog('GenericWarningModalView'); model({data: {ignoreButtonText: 'No', "
        "confirmButtonClickCallback: '_function#0'}}, [record('confirm')])");
    auto page = dialog<GenericWarningModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    EXPECT_TRUE(AppDriver::tap("warning:confirm"));
    AppDriver::tap("warning:confirm");
    settle();
    // The second tap came during the exit and was ignored. The page is still attached, because a
    // button with a callback leaves dismissal to the scripts.
    EXPECT_EQ(calls(), "confirm");
    EXPECT_NE(page->parentViewController(), nullptr);

    // The recorded callback does not dismiss, so the first dialog is closed by hand before the
    // second opens.
    eval("nav('dismissModal')");
    eval("openDialog('GenericWarningModalView'); model({data: {ignoreButtonText: 'No'}})");
    page = dialog<GenericWarningModalViewController>();
    ASSERT_NE(page, nullptr);
    settle();
    AppDriver::tap("warning:ignore");
    settle();
    // With no callback nobody else would close the dialog, so it dismisses itself and logs that it
    // did.
    EXPECT_EQ(page->parentViewController(), nullptr);
    EXPECT_TRUE(
        logged("No callback for the ignore button of dialog 'GenericWarningModalView'; dismissing it"));
}

TEST_F(ModalDialogTest, AModelGivenBeforeTheViewLoadsIsAppliedAtLoad) {
    for (const char* className :
         {"GenericWarningModalViewController", "GenericTwoChoiceModalViewController"}) {
        SCOPED_TRACE(className);
        // Made straight from the class registry, without navigation, so that the test decides when
        // the view loads.
        auto page =
            std::dynamic_pointer_cast<BaseModalViewController>(ClassRegistry::shared().create(className));
        ASSERT_NE(page, nullptr);
        // The nib name is the class name without its last 10 letters, "Controller":
        // GenericWarningModalViewController loads GenericWarningModalView.
        page->initWithNibName(std::string(className).substr(0, std::string(className).size() - 10));
        // messageText and modalSubtext are there for the two-choice dialog, which refuses a model
        // lacking either key. An empty modalSubtext still counts as given.
        Value model =
            *Value::parseJSON(R"({"data": {"titleText": "Early", "messageText": "M", "modalSubtext": ""}})");
        EXPECT_TRUE(page->setViewModel(model));
        // Taking the model must not load the view; the page keeps it and fills the labels in when
        // loading happens below.
        EXPECT_FALSE(page->isViewLoaded());
        page->loadViewIfNeeded();
        std::shared_ptr<UILabel> title;
        if (auto warning = std::dynamic_pointer_cast<GenericWarningModalViewController>(page)) {
            title = warning->titleLabel();
        } else {
            title = std::dynamic_pointer_cast<GenericTwoChoiceModalViewController>(page)->titleLabel();
        }
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Early");
    }
}

// Two-choice dialog.

TEST_F(ModalDialogTest, TwoChoiceModel) {
    eval("openDialog('GenericTwoChoiceModalView')");
    auto page = dialog<GenericTwoChoiceModalViewController>();
    ASSERT_NE(page, nullptr);
    // The page's own name differs from the view name it is opened by, which has Modal in it.
    EXPECT_EQ(page->name(), "GenericTwoChoiceView");
    // Both keys are required, and each of these two models lacks one of them.
    EXPECT_EQ(evalString("model({data: {modalSubtext: 'S'}})"), "false");  // no messageText
    EXPECT_EQ(evalString("model({data: {messageText: 'M'}})"), "false");   // no modalSubtext

    EXPECT_EQ(evalString("model({data: {messageText: 'M', modalSubtext: 'S', iconImageResourceName: "
                         "'CONNECTED_TALLYVANE_CARD'}})"),
              "true");
    EXPECT_EQ(page->iconImageView()->layer()->cornerRadius(), 8);
    EXPECT_EQ(page->messageLabel()->text(), "M");
    EXPECT_EQ(paragraphOf(page->messageLabel()->attributedText()).alignment, NSTextAlignment::Center);
    EXPECT_EQ(page->subtextTextView()->text(), "S");

    // An unknown image name is no reason to refuse the model: the icon is just cleared. The empty
    // subtext passes the check for the key, but removes the text view.
    EXPECT_EQ(
        evalString("model({data: {messageText: 'M', modalSubtext: '', iconImageResourceName: 'nope'}})"),
        "true");
    EXPECT_EQ(page->iconImageView()->image(), nullptr);
    EXPECT_EQ(page->subtextTextView(), nullptr);
    // Layout passes after the removal have nothing to do for it.
    page->view()->setNeedsLayout();
    page->view()->layoutIfNeeded();
    // The text view is not brought back by a later subtext, yet the model is still accepted.
    EXPECT_EQ(evalString("model({data: {messageText: 'M', modalSubtext: 'again'}})"), "true");
}

TEST_F(ModalDialogTest, ThroughTheScriptsATapOnConfirmCallsOnceAndTheScriptsDismiss) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "presented" : "overlay");
        // Both rounds run in the same script context, so the first round's entries would otherwise
        // be counted in the second.
        eval("calls = [];");
        eval(std::string("openDialog('GenericTwoChoiceModalView', {animated: ") +
             (animated ? "true" : "false") + "})");
        settle();  // a presented page loads its view, and tells the scripts, when it is shown
        // Here the confirm callback dismisses the dialog itself, as a real page does, so the whole
        // round trip from tap to removal is covered.
        eval(std::string("model(") + kTwoChoiceData +
             ", [function () { calls.push('confirm'); nav('dismissModal'); }, record('ignore')])");
        settle();
        ASSERT_NE(dialog<GenericTwoChoiceModalViewController>(), nullptr);
        EXPECT_NE(AppDriver::dumpViewTree().find("twoChoice:confirm"), std::string::npos);
        EXPECT_TRUE(AppDriver::tap("twoChoice:confirm"));
        // A second finger at once, before the card has gone.
        AppDriver::tapView(AppDriver::findView("twoChoice:confirm"));
        // The first 0.1 seconds end within the exit, and 0.15 more bring the total to 0.25, just
        // past it.
        settle(0.1);
        EXPECT_EQ(calls(), "");  // the card is still on its way out
        settle(0.15);
        EXPECT_EQ(calls(), "confirm");
        // Gives a second call, from the extra tap, the time to show up.
        settle();
        EXPECT_EQ(calls(), "confirm");
        EXPECT_EQ(AppDriver::dumpViewTree().find("twoChoice:"), std::string::npos);
    }
}

// Bottom drawer.

TEST_F(ModalDialogTest, TheDrawerSlidesUpOnAPhoneAndIsACentredCardOnATablet) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        UIDevice::currentDevice().setUserInterfaceIdiom(tablet ? UIUserInterfaceIdiom::Pad
                                                               : UIUserInterfaceIdiom::Phone);
        eval("openDialog('BottomDrawerModalView'); model({data: {titleText: 'T'}})");
        auto page = dialog<BottomDrawerModalViewController>();
        ASSERT_NE(page, nullptr);
        auto card = page->mainContainer();
        EXPECT_EQ(card->cornerRadius(), 20);
        // A drawer rests on the bottom edge of a phone, so only its top corners are rounded; as a
        // free-standing card on a tablet it has all four.
        EXPECT_EQ(card->roundCorners(), tablet ? unsigned(UIRectCornerAllCorners)
                                               : unsigned(UIRectCornerTopLeft | UIRectCornerTopRight));
        auto bottom = page->mainContainerBottomConstraint();
        // Only the phone layout is held to the bottom edge; the tablet's card must be free of it
        // to be centred.
        EXPECT_EQ(bottom && bottom->isActive(), !tablet);
        // The loop would pass without checking anything if no transform were animated, so the flag
        // proves that one was.
        bool sawTransform = false;
        for (const auto& record : recordsOf(card)) {
            EXPECT_DOUBLE_EQ(record.duration, 0.4);
            if (record.property != "transform") continue;
            sawTransform = true;
            // The slide starts a full page height below the resting place, so the card is out of
            // sight at first whatever its own height.
            EXPECT_EQ(std::get<CGAffineTransform>(record.from),
                      CGAffineTransform::makeTranslation(0, page->view()->frame().height()));
        }
        EXPECT_TRUE(sawTransform);
        eval("nav('dismissModal')");
    }
}

TEST_F(ModalDialogTest, AnEmptyCancelTextHidesCancelAndIgnoresItsCallback) {
    // A callback is sent on purpose: without its button it must not be stored, or the page would
    // hold a choice that nobody can make.
    eval(
        "openDialog('BottomDrawerModalView'); model({data: {cancelButtonText: '', "
        "cancelButtonClickCallback: '_function#0'}}, [record('cancel')])");
    auto page = dialog<BottomDrawerModalViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cancelButton()->isHidden());
    EXPECT_FALSE(page->cancelButtonCallback().has_value());
}

// Code entry.

TEST_F(ModalDialogTest, TheCodeIsPassedAsTypedAfterTheExit) {
    // The code is not checked or trimmed on the way: an empty one is still passed, and the space
    // in "12 34" is kept.
    for (const char* typed : {"", "12 34"}) {
        SCOPED_TRACE(typed);
        eval("calls = [];");
        // The brackets tell a call with an empty code, "[]", from no call at all, which leaves
        // calls empty.
        eval(
            "openDialog('ValidateCodeModalView'); model({data: {titleText: 'T', "
            "confirmButtonClickCallback: '_function#0'}}, [function (code) { calls.push('[' + code + ']'); "
            "}])");
        auto page = dialog<ValidateCodeModalViewController>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->validateCodeTextField()->keyboardType(), UIKeyboardType::NumberPad);
        EXPECT_EQ(page->iconImageView()->image(), nullptr);
        settle();
        // Set directly, since the number pad asked for above offers no space to type.
        page->validateCodeTextField()->setText(typed);
        AppDriver::tap("code:confirm");
        EXPECT_EQ(calls(), "");
        // Longer than the exit, after which the callback receives the text.
        settle(0.25);
        EXPECT_EQ(calls(), "[" + std::string(typed) + "]");
        eval("nav('dismissModal')");
    }
}
