#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/DAVO.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/alerts/AlertController.h"
#include "platform/components/banners/MessageBannerPresenter.h"
#include "platform/components/banners/MessageView.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ShellAppFixture.h"

namespace {
std::vector<std::string> titles(const UIAlertController& alert) {
    std::vector<std::string> result;
    for (const auto& action : alert.actions()) result.push_back(action->title());
    return result;
}

std::vector<std::string> titles(const AlertController& alert) {
    std::vector<std::string> result;
    for (const auto& action : alert.actions()) result.push_back(action->title());
    return result;
}

// Stands in for the sign-in page, which is the active page while the root presents it.
class AuthenticationViewController : public BaseViewController {
public:
    std::string name() const override { return "AuthenticationView"; }
    ScriptValue invokeViewMethod(const std::string&, const Value&) override { return {}; }
};

// The alert's view, the one view of the container a presentation puts in the window, and each
// line under it, as `dump` prints them.
std::string alertLines(const std::string& dump) {
    std::string container = "\n  UITransitionView #alert.backdrop frame=(0,0,390,844)\n";
    auto at = dump.rfind(container);
    if (at == std::string::npos) return std::string();
    at += container.size();
    std::string lines;
    while (at < dump.size() && dump.compare(at, 4, "    ") == 0) {
        auto end = dump.find('\n', at);
        lines += dump.substr(at + 4, end - at - 4) + "\n";
        at = end + 1;
    }
    return lines;
}

std::shared_ptr<UITextView> textViewIn(const UIView& view) {
    for (const auto& subview : view.subviews()) {
        if (auto textView = std::dynamic_pointer_cast<UITextView>(subview)) return textView;
    }
    return nullptr;
}
}  // namespace

class PromptCommandsTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        launchApp();
        recordCalls();
    }
    std::string prompt(const std::string& arguments) {
        return evalString("davoCall('davoShowPrompt', " + arguments + ")");
    }
};

TEST_F(PromptCommandsTest, AYesNoQuestionCallsBackOnYesOnlyAfterTheAlertHasGone) {
    EXPECT_EQ(prompt("'Delete', 'Delete this report?', record, null, null, null"), "true");
    EXPECT_EQ(front<UIAlertController>(), nullptr);  // presented on a later turn
    settle();

    auto alert = front<UIAlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Delete");
    EXPECT_EQ(alert->message(), "Delete this report?");
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::Alert);
    EXPECT_EQ(titles(*alert), (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::Cancel);
    EXPECT_EQ(alert->actions()[1]->style(), UIAlertActionStyle::Default);
    auto dumps = play("dump page\n");
    ASSERT_EQ(dumps.size(), 1u);
    for (const char* shown :
         {"UILabel \"Delete\"", "UILabel \"Delete this report?\"", "UIButton \"No\"", "UIButton \"Yes\""})
        EXPECT_NE(dumps[0].find(shown), std::string::npos) << shown << " in " << dumps[0];

    ASSERT_TRUE(AppDriver::tap("No"));
    settle();
    EXPECT_EQ(recordedCalls(), "[]");
    EXPECT_EQ(front<UIAlertController>(), nullptr);

    prompt("'Delete', 'Delete this report?', record, null, null, null");
    settle();
    ASSERT_TRUE(AppDriver::tap("Yes"));
    EXPECT_EQ(recordedCalls(), "[]");
    settle();
    EXPECT_EQ(recordedCalls(), "[[]]");
}

// A person who left the app with a question showing looks at the home screen: nothing of the
// app is there to tap, until the app is in front again and the question with it.
TEST_F(PromptCommandsTest, AQuestionLeftShowingInTheBackgroundIsAnsweredOnlyOnceTheAppIsInFront) {
    prompt("'Delete', 'Delete this report?', record, null, null, null");
    settle();
    SystemLog::clear();
    std::vector<std::size_t> notPlayed;
    auto dumps = play("background\ntap Yes\nwait 1\ndump page\n", Refusals::Expected, &notPlayed);
    EXPECT_EQ(
        SystemLog::lines(),
        std::vector<std::string>{"line 2: tap: Yes cannot be touched while the app is in the background"});
    EXPECT_EQ(notPlayed, std::vector<std::size_t>{2});  // the run ends with status 1
    EXPECT_EQ(recordedCalls(), "[]");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UILabel \"Delete this report?\""), std::string::npos) << dumps[0];

    dumps = play("foreground\ntap Yes\nwait 1\ndump\n");
    EXPECT_EQ(recordedCalls(), "[[]]");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].find("Delete this report?"), std::string::npos) << dumps[0];
    EXPECT_EQ(front<UIAlertController>(), nullptr);
}

TEST_F(PromptCommandsTest, MultiButtonPromptsReportTheArrayIndex) {
    struct Case {
        const char* name;
        std::string types;  // argument 6, as script text
        std::string tap;
        std::vector<UIAlertActionStyle> styles;
        std::string reported;
    };
    using S = UIAlertActionStyle;
    std::vector<Case> cases = {
        {"destructive second", R"('{"1":1}')", "Discard", {S::Default, S::Destructive, S::Default}, "[[1]]"},
        {"numeric texts",
         R"('{"0":"2","2":"1"}')",
         "Later",
         {S::Cancel, S::Default, S::Destructive},
         "[[2]]"},
        {"no types", "null", "Keep", {S::Default, S::Default, S::Default}, "[[0]]"},
        {"types not an object", "'[1,2]'", "Keep", {S::Default, S::Default, S::Default}, "[[0]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eval("calls = [];");
        prompt(R"('Unsaved', 'Keep your changes?', record, null, '["Keep","Discard","Later"]', )" + c.types);
        settle();
        auto alert = front<UIAlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(titles(*alert), (std::vector<std::string>{"Keep", "Discard", "Later"}));
        for (std::size_t i = 0; i < c.styles.size(); ++i)
            EXPECT_EQ(alert->actions()[i]->style(), c.styles[i]);
        ASSERT_TRUE(AppDriver::tap(c.tap));
        settle();
        EXPECT_EQ(recordedCalls(), c.reported);
    }

    // Exactly six elements pass the check; the button types are then missing.
    EXPECT_EQ(prompt(R"('Pick', 'One', record, null, '["A","B"]')"), "true");
    settle();
    ASSERT_NE(front<UIAlertController>(), nullptr);
    EXPECT_EQ(front<UIAlertController>()->actions()[1]->style(), S::Default);
    AppDriver::tap("A");
    settle();

    EXPECT_EQ(prompt("'Pick', 'One', record, null"), "false");
    EXPECT_TRUE(logged("[davoShowPrompt] Not enough arguments (6 required, 5 provided)"));
}

TEST_F(PromptCommandsTest, PromptsThatCanAlwaysBeClosedWithOk) {
    // Button texts that do not parse still give a button; a callback that is not a function
    // gives the notice. Neither calls anything.
    for (const char* arguments :
         {"'Pick', 'One', record, null, 'not json', null", "'Pick', 'One', record, null, '[]', null",
          "'Saved', 'All done', 'not a function', null, null, null"}) {
        SCOPED_TRACE(arguments);
        prompt(arguments);
        settle();
        auto alert = front<UIAlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(titles(*alert), (std::vector<std::string>{"Ok"}));
        ASSERT_TRUE(AppDriver::tap("Ok"));
        settle();
        EXPECT_EQ(front<UIAlertController>(), nullptr);
    }
    EXPECT_EQ(recordedCalls(), "[]");
}

TEST_F(PromptCommandsTest, APasswordPromptReportsTheTypedTextOnOkAndNothingOnCancel) {
    std::string options = R"('{"type":"type_password","placeholderText":"Password","text":"old"}')";
    prompt("'Sign in', 'Your password', record, " + options + ", null, null");
    settle();
    auto alert = front<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(titles(*alert), (std::vector<std::string>{"Cancel", "Ok"}));
    EXPECT_EQ(alert->actions()[0]->style(), AlertActionStyle::Destructive);
    EXPECT_EQ(alert->actions()[1]->style(), AlertActionStyle::Normal);
    ASSERT_EQ(alert->textFields().size(), 1u);
    auto field = alert->textFields()[0];
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(field->placeholder(), "Password");
    EXPECT_EQ(field->text(), "old");
    EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Done);
    EXPECT_TRUE(field->isFirstResponder());  // focused 0.2 s after the command

    field->setText("s3cret");
    ASSERT_TRUE(AppDriver::tap("Ok"));
    settle();
    prompt("'Sign in', 'Your password', record, " + options + ", '[\"Not now\",\"Go\",\"Also go\"]', null");
    settle();
    ASSERT_NE(front<AlertController>(), nullptr);
    EXPECT_EQ(titles(*front<AlertController>()), (std::vector<std::string>{"Not now", "Go", "Also go"}));
    front<AlertController>()->textFields()[0]->setText("typed");
    ASSERT_TRUE(AppDriver::tap("Not now"));
    settle();
    EXPECT_EQ(recordedCalls(), R"([[1,"s3cret"],[0,""]])");
}

// A person reads the prompt, types and taps a button by its title: the first button reports 0 and
// the empty text, every other one 1 and what the input holds then, initial text included; the
// alert is gone afterwards. Nothing here holds the alert, as nothing holds it in a run.
TEST_F(PromptCommandsTest, APlayedTextPromptReportsWhatTheInputHoldsForEveryButtonAfterTheFirst) {
    struct Case {
        const char* name;
        std::string options;  // argument 4, as JSON
        std::string buttons;  // argument 5, as script text
        std::string events;
        std::string reported;
    };
    // The sign-in page, in front of the root, is the page left when the alert has gone.
    root()->presentViewController(std::make_shared<AuthenticationViewController>(), false, nullptr);
    settle();
    std::string plain = R"({"placeholderText":"Name"})";
    std::string password = R"({"type":"type_password","placeholderText":"Password"})";
    std::string started = R"({"type":"type_password","placeholderText":"Password","text":"start"})";
    std::string three = R"('["Not now","Go","Also go"]')";
    std::vector<Case> cases = {
        {"plain, typed", plain, "null", "tap Name\ntype abc\ntap Ok\n", R"([[1,"abc"]])"},
        {"password, typed", password, "null", "tap Password\ntype abc\ntap Ok\n", R"([[1,"abc"]])"},
        {"plain, initial text", R"({"placeholderText":"Name","text":"start"})", "null", "tap Ok\n",
         R"([[1,"start"]])"},
        {"password, initial text and typed", started, "null", "tap Password\ntype abc\ntap Ok\n",
         R"([[1,"startabc"]])"},
        {"first button", plain, "null", "tap Name\ntype abc\ntap Cancel\n", R"([[0,""]])"},
        {"second of three", started, three, "tap Go\n", R"([[1,"start"]])"},
        {"third of three", started, three, "tap Password\ntype abc\ntap Also go\n", R"([[1,"startabc"]])"},
        {"first of three", started, three, "tap Password\ntype abc\ntap Not now\n", R"([[0,""]])"},
        {"multi-line", R"({"type":"type_multiline","text":"first draft"})", "null", "tap Ok\n",
         R"([[1,"first draft"]])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemLog::clear();
        eval("calls = [];");
        prompt("'Sign in', 'Your details', record, '" + c.options + "', " + c.buttons + ", null");
        auto dumps = play("dump page\n" + c.events + "dump page\n");
        EXPECT_EQ(recordedCalls(), c.reported);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_NE(dumps[0].find("UILabel \"Your details\""), std::string::npos) << dumps[0];
        EXPECT_EQ(dumps[1].find("Your details"), std::string::npos) << dumps[1];
        EXPECT_EQ(front<AlertController>(), nullptr);
        for (const auto& line : SystemLog::lines())
            EXPECT_EQ(line.find(": tap: "), std::string::npos) << line;
    }
}

// The prompt shows in the middle of the window, and above the keyboard while that shows; its
// buttons are tapped there by their titles.
TEST_F(PromptCommandsTest, APlayedPromptIsCentredInTheWindowAndAboveTheKeyboard) {
    auto alertLine = [](const std::string& dump) {
        std::string lines = alertLines(dump);
        return lines.substr(0, lines.find('\n'));
    };
    prompt(R"('Sign in', 'Your password', record, '{"type":"type_password","placeholderText":"Password"}', )"
           "null, null");
    auto dumps = play("dump\ntap Password\ntype abc\n");
    ASSERT_EQ(dumps.size(), 1u);
    // 74 points of title, message and field over two buttons of 44.
    EXPECT_EQ(alertLine(dumps[0]), "UIView frame=(60,341,270,162)") << dumps[0];

    AppDriver::showKeyboard();  // 336 points high
    dumps = play("dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(alertLine(dumps[0]), "UIView frame=(60,173,270,162)") << dumps[0];
    AppDriver::hideKeyboard();
    dumps = play("dump\ntap Ok\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(alertLine(dumps[0]), "UIView frame=(60,341,270,162)") << dumps[0];
    EXPECT_EQ(recordedCalls(), R"([[1,"abc"]])");

    // The system's alerts take the same place, at their own height.
    prompt("'Delete', 'Delete this report?', record, null, null, null");
    dumps = play("dump\ntap Yes\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(alertLine(dumps[0]), "UIView frame=(60,356,270,132)") << dumps[0];
    EXPECT_EQ(recordedCalls(), R"([[1,"abc"],[]])");
}

// A person reads an alert's whole title and message: each wraps at the alert's width, the title
// in the bold font and the message in the smaller one, and the alert grows with them and stays in
// the middle, its buttons (and the prompt's field) under them.
TEST_F(PromptCommandsTest, APlayedAlertShowsItsWholeTitleAndMessage) {
    struct Case {
        const char* name;
        std::string title, message;
        std::string rest;  // the prompt's arguments after the message
        std::string events;
        std::string lines;  // under the alert's view; its texts' lines are filled in
        std::string reported;
    };
    std::vector<Case> cases = {
        {"yes/no: one line of title, three of message", "Delete report?",
         "The report and its 12 expenses will be deleted for everyone who can see them. This cannot be "
         "undone.",
         "record, null, null, null", "tap Yes\n",
         "UIView frame=(60,343,270,158)\n"
         "  UILabel \"{title}\" frame=(0,0,270,22)\n"
         "  UILabel \"{message}\" frame=(0,22,270,48)\n"
         "  UIButton \"No\" frame=(0,70,270,44)\n"
         "  UIButton \"Yes\" frame=(0,114,270,44)\n",
         "[[]]"},
        {"text input: two lines of each, the field under them", "Rename the report for everyone",
         "Give the report a name that everyone who approves it will recognise at once.",
         R"(record, '{"placeholderText":"Name"}', null, null)", "tap Name\ntype Trip\ntap Ok\n",
         "UIView frame=(60,326,270,192)\n"
         "  UILabel \"{title}\" frame=(0,0,270,42)\n"
         "  UILabel \"{message}\" frame=(0,42,270,32)\n"
         "  UITextField \"Name\" frame=(0,74,270,30)\n"
         "  UIView frame=(0,104,270,0)\n"
         "  UIButton \"Cancel\" frame=(0,104,270,44)\n"
         "  UIButton \"Ok\" frame=(0,148,270,44)\n",
         R"([[1,"Trip"]])"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        eval("calls = [];");
        for (auto [field, text] : {std::pair{"{title}", &c.title}, std::pair{"{message}", &c.message}})
            c.lines.replace(c.lines.find(field), std::string(field).size(), *text);
        prompt("'" + c.title + "', '" + c.message + "', " + c.rest);
        auto dumps = play("dump\ndump page\n" + c.events);
        settle();
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(alertLines(dumps[0]), c.lines) << dumps[0];
        for (const auto& text : {c.title, c.message})
            EXPECT_NE(dumps[1].find("UILabel \"" + text + "\""), std::string::npos)
                << text << " in " << dumps[1];
        EXPECT_EQ(recordedCalls(), c.reported);
    }
}

// A message taller than the window allows scrolls inside the alert, under the status bar and
// within the safe area, with the buttons in sight under it; a drag scrolls the title away and the
// buttons stay where they were.
TEST_F(PromptCommandsTest, APlayedAlertWhoseMessageIsTallerThanTheWindowScrollsItAboveTheButtons) {
    // 200 words of 8 letters, four to a line: 50 lines of 16 points.
    eval("var long = Array(201).join('expenses ').trim();");
    prompt("'Resend all?', long, record, null, null, null");
    auto dumps = play("dump\nscroll Resend all? 400\ndump\ndump page\n");
    ASSERT_EQ(dumps.size(), 3u);
    std::string message = evalString("long");
    // 763 points of safe area: 675 of texts over the two buttons.
    std::string shown =
        "UIView frame=(60,47,270,763)\n"
        "  UIScrollView frame=(0,0,270,675)\n"
        "    UILabel \"Resend all?\" frame=(0,0,270,22)\n"
        "    UILabel \"" +
        message +
        "\" frame=(0,22,270,800)\n"
        "  UIButton \"No\" frame=(0,675,270,44)\n"
        "  UIButton \"Yes\" frame=(0,719,270,44)\n";
    EXPECT_EQ(alertLines(dumps[0]), shown) << dumps[0];
    EXPECT_EQ(alertLines(dumps[1]), shown) << dumps[1];
    // Scrolled to the end of its 822 points, the title is out of sight and the buttons are not.
    auto alert = front<UIAlertController>();
    ASSERT_NE(alert, nullptr);
    auto texts = std::dynamic_pointer_cast<UIScrollView>(alert->view()->subviews().at(0));
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->contentSize(), CGSize(270, 822));
    EXPECT_EQ(texts->contentOffset(), (CGPoint{0, 147}));
    EXPECT_EQ(dumps[2].find("Resend all?"), std::string::npos) << dumps[2];
    for (const char* line : {"UIButton \"No\" frame=(0,675,270,44)", "UIButton \"Yes\" frame=(0,719,270,44)"})
        EXPECT_NE(dumps[2].find(line), std::string::npos) << line << " in " << dumps[2];
    alert.reset();
    texts.reset();
    play("tap Yes\n");
    settle();
    EXPECT_EQ(recordedCalls(), "[[]]");

    // Presented while the keyboard shows, it fits above it: 461 points under the status bar.
    AppDriver::showKeyboard();  // 336 points high
    prompt("'Resend all?', long, record, null, null, null");
    dumps = play("dump\ntap No\n");
    AppDriver::hideKeyboard();
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(alertLines(dumps[0]),
              "UIView frame=(60,47,270,461)\n"
              "  UIScrollView frame=(0,0,270,373)\n"
              "    UILabel \"Resend all?\" frame=(0,0,270,22)\n"
              "    UILabel \"" +
                  message +
                  "\" frame=(0,22,270,800)\n"
                  "  UIButton \"No\" frame=(0,373,270,44)\n"
                  "  UIButton \"Yes\" frame=(0,417,270,44)\n")
        << dumps[0];
    EXPECT_EQ(recordedCalls(), "[[]]");
}

// A prompt whose message is taller than the window allows scrolls the texts only: its field stays
// in sight under them, over the buttons, and takes what a person types there.
TEST_F(PromptCommandsTest, APlayedPromptWhoseMessageIsTallerThanTheWindowKeepsItsFieldInSight) {
    eval("var long = Array(201).join('expenses ').trim();");
    prompt(R"('Resend all?', long, record, '{"placeholderText":"Name"}', null, null)");
    auto dumps = play("dump\ntap Name\ntype Trip\ntap Ok\n");
    settle();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(alertLines(dumps[0]),
              "UIView frame=(60,47,270,763)\n"
              "  UIScrollView frame=(0,0,270,645)\n"
              "    UILabel \"Resend all?\" frame=(0,0,270,22)\n"
              "    UILabel \"" +
                  evalString("long") +
                  "\" frame=(0,22,270,800)\n"
                  "  UITextField \"Name\" frame=(0,645,270,30)\n"
                  "  UIView frame=(0,675,270,0)\n"
                  "  UIButton \"Cancel\" frame=(0,675,270,44)\n"
                  "  UIButton \"Ok\" frame=(0,719,270,44)\n")
        << dumps[0];
    EXPECT_EQ(recordedCalls(), R"([[1,"Trip"]])");
}

TEST_F(PromptCommandsTest, AMultiLinePromptReportsTheTextViewsText) {
    prompt(R"('Comment', 'Why?', record, '{"type":"type_multiline","text":"first draft"}', null, null)");
    settle();
    auto alert = front<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->textFields().empty());
    auto textView = textViewIn(*alert->contentView());
    ASSERT_NE(textView, nullptr);
    EXPECT_EQ(textView->text(), "first draft");
    EXPECT_TRUE(textView->isFirstResponder());
    alert->view()->layoutIfNeeded();
    EXPECT_EQ(textView->frame().height(), 50);
    EXPECT_EQ(textView->frame().width(), alert->contentView()->frame().width());

    textView->setText("second thoughts");
    ASSERT_TRUE(AppDriver::tap("Ok"));
    settle();
    EXPECT_EQ(recordedCalls(), R"([[1,"second thoughts"]])");
}

TEST_F(PromptCommandsTest, TheSignInPagePresentedOverTheRootPresentsTheAlert) {
    auto signIn = std::make_shared<AuthenticationViewController>();
    root()->presentViewController(signIn, false, nullptr);
    settle();
    prompt("'Sign in', 'Wrong password', null, null, null, null");
    settle();
    auto alert = front<UIAlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->presentingViewController(), signIn);
}

TEST_F(PromptCommandsTest, WithoutAnActivePageTheAlertIsDropped) {
    AppDriver::reset();  // no application delegate, so no page tree
    prompt("'Title', 'Message', record, null, null, null");
    settle();
    EXPECT_TRUE(logged("Can't present an alert from a nil view controller"));
}

class GrowlCommandsTest : public ShellAppFixture {
protected:
    void SetUp() override {
        ShellAppFixture::SetUp();
        banners().reset();
        // Whichever test of this program first showed a page left the runtime ready for
        // whispers: each test here starts as a launch does, before its first page.
        DAVO::instance().setIsReadyToDisplayWhispers(false);
        launchApp();
    }
    void TearDown() override {
        RunLoop::main().runUntilIdle();
        banners().reset();
        // A page has appeared in this process by now, which the page base answers once a process:
        // the runtime is left ready, as the tests after this one would find it.
        DAVO::instance().setIsReadyToDisplayWhispers(true);
        ShellAppFixture::TearDown();
    }
    std::string growl(const std::string& message, int milliseconds) {
        return evalString("davoCall('davoShowGrowl', '" + message + "', " + std::to_string(milliseconds) +
                          ")");
    }
    static MessageBannerPresenter& banners() { return MessageBannerPresenter::shared(); }
    static std::string shownText() {
        auto view = banners().current();
        return view ? view->bodyLabel()->text() : "";
    }
};

TEST_F(GrowlCommandsTest, NothingShowsBeforeTheFirstPageHasAppeared) {
    EXPECT_EQ(growl("Saved", 3000), "false");
    settle();
    EXPECT_EQ(banners().current(), nullptr);
}

TEST_F(GrowlCommandsTest, AWhisperShowsAtTheBottomForTheWholeSecondsOfItsDuration) {
    DAVO::instance().setIsReadyToDisplayWhispers(true);
    EXPECT_EQ(growl("Report submitted", 2500), "true");
    auto view = banners().current();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bodyLabel()->text(), "Report submitted");
    EXPECT_TRUE(view->titleLabel()->isHidden());
    EXPECT_TRUE(view->iconImageView()->isHidden());
    EXPECT_TRUE(view->button()->isHidden());
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::whisperBackground());
    EXPECT_EQ(view->bodyLabel()->textColor(), UIColorTallyvane::text());
    EXPECT_DOUBLE_EQ(view->shadow().opacity, 0.4);
    EXPECT_DOUBLE_EQ(view->shadow().radius, 6);
    EXPECT_EQ(view->shadow().offset, CGSize(0, 2));
    const MessageBannerConfig* config = banners().currentConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->presentationStyle, MessageBannerConfig::PresentationStyle::Bottom);
    EXPECT_EQ(config->seconds, 2);
    EXPECT_TRUE(config->interactiveHide);

    auto window = UIApplication::sharedApplication().keyWindow();
    EXPECT_EQ(view->window(), window);
    EXPECT_LT(view->frame().minY(), window->bounds().height() - window->safeAreaInsets().bottom);
    EXPECT_GT(view->frame().minY(), window->bounds().height() / 2);

    RunLoop::main().advance(MessageBannerPresenter::animationDuration);
    EXPECT_TRUE(banners().isShowingCurrent());
    RunLoop::main().advance(1.99);
    EXPECT_TRUE(banners().isShowingCurrent());
    RunLoop::main().advance(0.02);
    EXPECT_FALSE(banners().isShowingCurrent());
    settle();
    EXPECT_EQ(banners().current(), nullptr);
    EXPECT_EQ(view->superview(), nullptr);

    // 999 ms is no whole second: the banner leaves as soon as it is in.
    growl("Quick", 999);
    RunLoop::main().advance(MessageBannerPresenter::animationDuration);
    RunLoop::main().advance(0.01);
    EXPECT_FALSE(banners().isShowingCurrent());
}

// A person reads the whisper and, before its seconds are up, taps it away.
TEST_F(GrowlCommandsTest, APlayedTapOnTheWhisperHidesIt) {
    DAVO::instance().setIsReadyToDisplayWhispers(true);
    EXPECT_EQ(growl("Report submitted", 5000), "true");
    SystemLog::clear();
    auto dumps = ShellAppFixture::play("dump\ntap Report submitted\ndump\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 2u);
    // The text lies inside its card, the card's padding on either side of it.
    EXPECT_NE(dumps[0].find("  MessageView frame=(10,744,370,56)\n"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("    UILabel \"Report submitted\" frame=(56,28,298,20)\n"), std::string::npos)
        << dumps[0];
    // The next event meets the whisper gone: its slide out is waited for as any animation.
    EXPECT_EQ(dumps[1].find("MessageView"), std::string::npos) << dumps[1];
    EXPECT_EQ(banners().current(), nullptr);
}

TEST_F(GrowlCommandsTest, WhispersQueueUpAndClearQueuedGrowlsDropsThem) {
    DAVO::instance().setIsReadyToDisplayWhispers(true);
    for (const char* message : {"One", "Two", "Two", "Three", "Four"}) growl(message, 3000);
    EXPECT_EQ(shownText(), "One");
    EXPECT_EQ(banners().queuedCount(), 3u);  // the second "Two" is the same banner

    // One after another, in order.
    RunLoop::main().advance(MessageBannerPresenter::animationDuration + 3 +
                            MessageBannerPresenter::animationDuration +
                            MessageBannerPresenter::pauseBetweenMessages);
    EXPECT_EQ(shownText(), "Two");

    // A tap hides the banner showing; the queue goes on.
    RunLoop::main().advance(MessageBannerPresenter::animationDuration);
    ASSERT_TRUE(AppDriver::tapView(banners().current()));
    RunLoop::main().advance(MessageBannerPresenter::animationDuration +
                            MessageBannerPresenter::pauseBetweenMessages);
    EXPECT_EQ(shownText(), "Three");

    NSNotificationCenter::defaultCenter().postNotificationName("ClearQueuedGrowls");
    EXPECT_EQ(banners().queuedCount(), 0u);
    EXPECT_FALSE(banners().isShowingCurrent());
    RunLoop::main().advance(10);
    EXPECT_EQ(banners().current(), nullptr);
}
