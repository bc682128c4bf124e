/*
 * Plays the user through AppDriver: it gives an input the focus by tap or call, sends keys,
 * deletes, pastes and edit actions, then compares the input's text with what the delegates were
 * asked. The fixture shows one window whose root view holds the inputs of each test, and AppDriver
 * sends keys to whichever input has the focus at that moment, so focus has to come before typing.
 * Delegate journals keep questions in order, with ranges counted in UTF-16 units. The pasteboard,
 * the menu controller and the accessory host are reached through static calls, so a later step
 * sees what an earlier one left there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIInputAccessoryHost.h"
#include "platform/uikit/UIMenuController.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIWindow.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Writes every question and answer; refuses changes that contain `refused`.
class FieldJournal : public UITextFieldDelegate {
public:
    bool textFieldShouldChangeCharactersInRange(UITextField&, NSRange range,
                                                const std::string& string) override {
        // Written before the verdict, so a refused edit shows in the journal as well as an
        // accepted one.
        calls.push_back("change " + std::to_string(range.location) + "," + std::to_string(range.length) +
                        " '" + string + "'");
        // The empty check has to come first: find("") returns 0, not npos, so without it a journal
        // with nothing to refuse would turn down every change.
        return refused.empty() || string.find(refused) == std::string::npos;
    }
    bool textFieldShouldReturn(UITextField&) override {
        calls.push_back("return");
        return returnAnswer;
    }
    std::vector<std::string> calls;
    std::string refused;
    bool returnAnswer = true;
};

// Return moves the focus on to the next field, as a form does.
class MovesOnAtReturn : public UITextFieldDelegate {
public:
    bool textFieldShouldReturn(UITextField&) override {
        // The focus moves while the return key is still being handled, so the characters typed
        // after it must already reach the new field. With `next` reset or expired the focus stays
        // where it is.
        if (auto field = next.lock()) field->becomeFirstResponder();
        return false;
    }
    std::weak_ptr<UITextField> next;
};

// Journals both sides of an edit, the question before it and the notice after it, so a test can
// check how they interleave.
class ViewJournal : public UITextViewDelegate {
public:
    std::optional<bool> textViewShouldChangeTextInRange(UITextView&, NSRange range,
                                                        const std::string& text) override {
        calls.push_back("change " + std::to_string(range.location) + "," + std::to_string(range.length) +
                        " '" + text + "'");
        // Leaves the question unanswered rather than saying yes; the edits are still expected to
        // go through.
        return std::nullopt;
    }
    // Reads the text at the moment of the call, which proves that the view already holds the new
    // text when it tells its delegate.
    void textViewDidChange(UITextView& view) override { calls.push_back("did " + view.text()); }
    std::vector<std::string> calls;
};
}  // namespace

class TextInputTest : public ViewLayerTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since showWindow comes from the fixture below.
        ViewLayerTest::SetUp();
        root = std::make_shared<UIViewController>();
        window = showWindow(root);
    }
    // Hands back the same pointer with its concrete type, so a test can create, attach and keep an
    // input in one line. It needs the root made in SetUp.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> view) {
        root->view()->addSubview(view);
        return view;
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
};

TEST_F(TextInputTest, TypingDeletingAndPastingIntoAFieldAskTheDelegateAndSendEditingChanged) {
    auto field = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 40)));
    auto journal = std::make_shared<FieldJournal>();
    field->setDelegate(journal);
    // Counts accepted edits. The lambda holds it by reference, so it must live as long as the
    // field can send events.
    int changes = 0;
    field->addTarget(
        {}, [&] { ++changes; }, UIControlEventEditingChanged);

    EXPECT_FALSE(AppDriver::typeText("x"));  // nothing has the focus
    ASSERT_TRUE(AppDriver::tapView(field));
    ASSERT_TRUE(field->isFirstResponder());
    AppDriver::typeText("ab");
    AppDriver::deleteBackward();
    // From here a change containing "!" is refused: the delegate is asked, but the text stays "a"
    // and no event is sent.
    journal->refused = "!";
    AppDriver::typeText("!");
    // A paste is one change however long the string is, so the delegate is asked once for both
    // characters.
    UIPasteboard::generalPasteboard().setString("é🙂");
    EXPECT_TRUE(AppDriver::paste());
    AppDriver::deleteBackward();  // the emoji is one character of two UTF-16 units

    EXPECT_EQ(field->text(), "aé");
    // Five edits went through: a, b, the delete, the paste and the last delete. The journal has
    // six entries because the refused "!" is in it too.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(journal->calls,
              (std::vector<std::string>{"change 0,0 'a'", "change 1,0 'b'", "change 1,1 ''", "change 1,0 '!'",
                                        "change 1,0 'é🙂'", "change 2,2 ''"}));

    // Return asks the delegate and inserts nothing; no editing event for a text set in code.
    AppDriver::pressReturn();
    // Text set in code passes by the delegate as well: the last journal entry is still the
    // "return" before it.
    field->setText("code");
    EXPECT_EQ(journal->calls.back(), "return");
    EXPECT_EQ(changes, 5);
}

// What the user sees as one character is one key and goes with one delete, and no edit ever
// falls between the two halves of a surrogate pair.
TEST_F(TextInputTest, EmojiFlagsAndAccentsAreTypedAndDeletedWholeAndNeverSplit) {
    auto field = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 40)));
    auto journal = std::make_shared<FieldJournal>();
    field->setDelegate(journal);
    ASSERT_TRUE(field->becomeFirstResponder());
    struct Case {
        std::string character;
        // Length in UTF-16 units, which is what the delete must cover. The family is three emoji
        // of two units each plus two joiners of one, so 8; the flag is two regional indicators of
        // two each, so 4.
        std::size_t units;
    };
    for (const Case& c : {Case{"🙂", 2}, Case{"👍🏽", 4}, Case{"🇫🇷", 4}, Case{"👨‍👩‍👧", 8},
                          Case{"e\u0301", 2}}) {
        SCOPED_TRACE(c.character);
        // Setting the text leaves the caret at its end, which is why typing then asks about 1,0.
        field->setText("a");
        journal->calls.clear();
        AppDriver::typeText(c.character);
        EXPECT_EQ(field->text(), "a" + c.character);
        AppDriver::deleteBackward();
        EXPECT_EQ(field->text(), "a");
        EXPECT_EQ(journal->calls, (std::vector<std::string>{"change 1,0 '" + c.character + "'",
                                                            "change 1," + std::to_string(c.units) + " ''"}));
    }

    // A caret put between the halves goes before the pair; a selection grows to take it whole.
    field->setText("a🙂b");
    // In "a🙂b" the pair takes units 1 and 2, so offset 2 lies between its halves and the caret
    // falls back to 1.
    field->setSelectedRange(NSRange{2, 0});
    EXPECT_EQ(field->selectedRange(), (NSRange{1, 0}));
    AppDriver::typeText("x");
    EXPECT_EQ(field->text(), "ax🙂b");
    // In "ax🙂b" units 1 and 2 are the x and the first half of the emoji; the length grows from 2
    // to 3 to take in the second half.
    field->setSelectedRange(NSRange{1, 2});
    EXPECT_EQ(field->selectedRange(), (NSRange{1, 3}));
    EXPECT_TRUE(AppDriver::sendEditAction("cut:"));
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "x🙂");
    EXPECT_EQ(field->text(), "ab");
    // The range takes the second half of one emoji and the first half of the next, so it widens to
    // all four units and both are replaced. An empty range inside a pair, as in the line below,
    // stays empty instead of widening.
    EXPECT_EQ(UITextEditingState::replacing("🙂🙂", NSRange{1, 2}, "-"), "-");
    EXPECT_EQ(UITextEditingState::substring("🙂z", NSRange{1, 0}), "");
}

// The newline in a typed string acts as the return key, and the focused input is looked up again
// after it, not once for the whole string.
TEST_F(TextInputTest, KeysAfterAReturnThatMovedTheFocusGoToTheNewField) {
    auto name = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 40)));
    auto city = add(std::make_shared<UITextField>(CGRect(10, 150, 200, 40)));
    auto form = std::make_shared<MovesOnAtReturn>();
    form->next = city;
    name->setDelegate(form);
    ASSERT_TRUE(name->becomeFirstResponder());
    EXPECT_TRUE(AppDriver::typeText("Ann\nOslo"));
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_EQ(city->text(), "Oslo");

    // Focus given up at return: the keys after it reach nothing, and typing says so.
    ASSERT_TRUE(name->becomeFirstResponder());
    form->next.reset();
    // With no delegate to answer, return sends EditingDidEndOnExit, and this handler gives up the
    // focus in the middle of the string.
    name->addTarget(
        {}, [&] { name->resignFirstResponder(); }, UIControlEventEditingDidEndOnExit);
    name->setDelegate(nullptr);
    std::string refusal;
    EXPECT_FALSE(AppDriver::typeText("!\nlost", &refusal));
    // "!" and the return were delivered, which makes 2; the four letters of "lost" found no input.
    EXPECT_EQ(refusal, "the input lost the focus after 2 of 6 characters");
    EXPECT_EQ(name->text(), "Ann!");
    EXPECT_EQ(city->text(), "Oslo");
}

TEST_F(TextInputTest, MarkedTextIsReplacedUntilCommittedAndSecureEntryIsMaskedAndNeverCopied) {
    auto field = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 40)));
    ASSERT_TRUE(field->becomeFirstResponder());
    AppDriver::typeText("a");
    AppDriver::setMarkedText("k");
    // Replaces the marked "k" rather than adding to it: "ak" becomes "aka", with units 1 and 2
    // marked. The range passed here counts from the start of the marked text, so 2,0 puts the
    // caret after "ka".
    AppDriver::setMarkedText("ka", NSRange{2, 0});
    EXPECT_EQ(field->text(), "aka");
    EXPECT_EQ(field->markedTextRange(), (NSRange{1, 2}));
    AppDriver::setMarkedText("か", NSRange{1, 0});
    // Committing ends the replacing, so the "!" typed next is added after the character instead of
    // taking its place.
    AppDriver::unmarkText();
    AppDriver::typeText("!");
    EXPECT_EQ(field->text(), "aか!");

    field->setSecureTextEntry(true);
    // Something must be selected here, or copy and cut could be refused merely for want of a
    // selection.
    field->selectAll(nullptr);
    EXPECT_FALSE(field->canPerformAction("copy:", nullptr));
    EXPECT_FALSE(field->canPerformAction("cut:", nullptr));
    EXPECT_EQ(field->viewTreeDumpText(), "•••");
}

// Unlike a field, a text view takes return as an ordinary edit: its delegate is asked about a "\n"
// and the text grows by it.
TEST_F(TextInputTest, ATextViewInsertsReturnAndTellsDidChangeAfterEachAcceptedEdit) {
    auto view = add(std::make_shared<UITextView>(CGRect(10, 100, 200, 100)));
    auto journal = std::make_shared<ViewJournal>();
    view->setDelegate(journal);
    ASSERT_TRUE(AppDriver::tapView(view));
    AppDriver::typeText("a\nb");
    EXPECT_EQ(view->text(), "a\nb");
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"change 0,0 'a'", "did a", "change 1,0 '\n'",
                                                        "did a\n", "change 2,0 'b'", "did a\nb"}));

    view->selectAll(nullptr);
    EXPECT_TRUE(AppDriver::sendEditAction("cut:"));
    EXPECT_EQ(view->text(), "");
    EXPECT_EQ(UIPasteboard::generalPasteboard().string(), "a\nb");
}

TEST_F(TextInputTest, PasteboardItemsCanBeLocalOnlyAndExpire) {
    auto& pasteboard = UIPasteboard::generalPasteboard();
    pasteboard.setItems({{{UIPasteboardTypePlainText, "123456"}}},
                        UIPasteboardOptions{true, RunLoop::main().now() + 60});
    EXPECT_TRUE(pasteboard.options().localOnly);
    EXPECT_EQ(pasteboard.string(), "123456");
    // Moves the clock exactly to the expiry time, not past it: an item is already gone at that
    // instant.
    RunLoop::main().advance(60);
    EXPECT_FALSE(pasteboard.hasStrings());
    EXPECT_TRUE(pasteboard.items().empty());

    pasteboard.setString(std::nullopt);
    EXPECT_FALSE(pasteboard.string());
}

TEST_F(TextInputTest, AMenuItemGoesToTheFirstResponderThatCanPerformIt) {
    auto field = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 40)));
    field->setText("words");
    ASSERT_TRUE(field->becomeFirstResponder());
    auto& menu = UIMenuController::sharedMenuController();
    menu.setMenuItems({UIMenuItem{"All", "selectAll:"}, UIMenuItem{"Nothing", "noSuchAction"}});
    // The rectangle is in the field's own coordinates, so the menu can follow the field when its
    // frame changes later, without a new target.
    menu.setTargetRect(field->bounds(), field);
    EXPECT_FALSE(AppDriver::tapMenuItem("All"));  // not shown yet
    EXPECT_EQ(menu.window(), nullptr);
    menu.setMenuVisible(true, true);
    // Only what the field can perform, as a button centred over it, in front of every window.
    ASSERT_NE(menu.window(), nullptr);
    EXPECT_EQ(UIApplication::sharedApplication().windows().back(), menu.window());
    EXPECT_EQ(AppDriver::dumpShown(menu.window()), "UIButton \"All\" frame=(0,0,47,36)\n");
    // Centred on the field, whose middle is at x = 110: 110 - 47 / 2 = 86.5. The bottom edge is 8
    // points above the field: 100 - 8 - 36 = 56.
    EXPECT_EQ(menu.window()->frame(), CGRect(86.5, 56, 47, 36));
    EXPECT_EQ(AppDriver::findView("All")->window(), menu.window());
    EXPECT_TRUE(AppDriver::tapMenuItem("All"));
    EXPECT_FALSE(menu.isMenuVisible());
    EXPECT_EQ(menu.window(), nullptr);
    EXPECT_EQ(field->selectedRange(), (NSRange{0, 5}));
    menu.setMenuVisible(true, true);
    // The field cannot perform this action, so the item was left out of the menu and there is
    // nothing to tap.
    EXPECT_FALSE(AppDriver::tapMenuItem("Nothing"));

    // No room above the field: the menu shows under it. All is selected now: only Copy is offered.
    field->setFrame(CGRect(10, 50, 200, 40));
    menu.setMenuItems({UIMenuItem{"All", "selectAll:"}, UIMenuItem{"Copy", "copy:"}});
    menu.setMenuVisible(true, true);
    ASSERT_NE(menu.window(), nullptr);
    EXPECT_EQ(AppDriver::dumpShown(menu.window()), "UIButton \"Copy\" frame=(0,0,54,36)\n");
    // Above the field the menu would start at 50 - 8 - 36 = 6, so it goes below: 50 + 40 + 8 = 98.
    // Its x is 110 - 54 / 2 = 83.
    EXPECT_EQ(menu.window()->frame(), CGRect(83, 98, 54, 36));
    // A touch beside it hides it.
    ASSERT_TRUE(AppDriver::tapView(field));
    EXPECT_FALSE(menu.isMenuVisible());
    EXPECT_EQ(menu.window(), nullptr);
}

TEST_F(TextInputTest, AFocusedInputsAccessoryIsDockedOnTheKeyboardWhereAFingerReachesIt) {
    std::vector<std::string> heard;
    auto field = add(std::make_shared<UITextField>(CGRect(10, 100, 200, 30)));
    auto bar = std::make_shared<UIToolbar>();
    auto done = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::Done);
    // The handler takes `heard` and `field` by reference, so both are declared before the button.
    // Giving up the focus here is what takes the bar off the screen.
    done->setTarget(std::weak_ptr<void>(), [&](const auto&) {
        heard.push_back("done");
        field->resignFirstResponder();
    });
    bar->setItems({std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), done}, false);
    field->setInputAccessoryView(bar);
    // A button under where the accessory docks.
    auto send = add(std::make_shared<UIButton>(CGRect(0, 800, 390, 44)));
    send->setTitle("Send", UIControlStateNormal);

    // Until its field has the focus, the bar is in no window and its button cannot be found by
    // name.
    EXPECT_EQ(AppDriver::tapNamed("Done").kind, GestureOutcome::Kind::NothingNamed);
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_NE(UIInputAccessoryHost::window(), nullptr);
    EXPECT_EQ(bar->window(), UIInputAccessoryHost::window());
    // With no keyboard up, the bar sits on the bottom edge of the 844-point screen, 844 - 44 =
    // 800, exactly over the Send button, which is therefore reported as covered rather than
    // missing.
    EXPECT_EQ(UIInputAccessoryHost::window()->frame(), CGRect(0, 800, 390, 44));
    EXPECT_EQ(AppDriver::tapNamed("Send").kind, GestureOutcome::Kind::Covered);
    AppDriver::showKeyboard();
    EXPECT_EQ(UIInputAccessoryHost::window()->frame(),
              CGRect(0, 844 - UIKeyboardDefaultHeight - 44, 390, 44));
    EXPECT_NE(AppDriver::dumpViewTree().find("    UIBarButtonItem \"Done\""), std::string::npos);

    EXPECT_TRUE(AppDriver::tap("Done"));
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
    // Losing the focus removes the host window and also detaches the bar from it, so Send can be
    // reached again.
    EXPECT_EQ(UIInputAccessoryHost::window(), nullptr);
    EXPECT_EQ(bar->superview(), nullptr);
    EXPECT_TRUE(AppDriver::tap("Send"));
    AppDriver::hideKeyboard();
}
