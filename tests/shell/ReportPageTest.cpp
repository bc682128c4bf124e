/*
 * Drives report list pages through their script bridge and checks what the native side shows,
 * calls back and logs. A test pushes a page by name, which also picks up that page's delegate, and
 * then sends rows or named operations as script expressions. Script functions passed beside them
 * turn native callbacks into recorded events, so a tap is checked by reading the event string
 * afterwards. Rows, banner, scroll button and input bar all belong to the page pushed last, so a
 * push has to come before any of the helpers that read them. The tests settle the page or advance
 * the run loop wherever layout or animation has to finish first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/NextStepsViewCell.h"
#include "app/report/ChatCommentInputView.h"
#include "app/report/ChatReportCommentView.h"
#include "app/report/ReportControllerCommentViewCell.h"
#include "app/report/ReportControllerExpenseViewCell.h"
#include "app/report/ReportControllerHeaderViewCell.h"
#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/report/ReportControllerHistoryDetailCell.h"
#include "app/report/ReportControllerLoadingViewCell.h"
#include "app/report/ReportControllerTitleViewCell.h"
#include "app/report/ReportControllerTotalViewCell.h"
#include "app/report/ReportControllerUnreadIndicatorViewCell.h"
#include "app/report/ReportListViewControllerDelegate.h"
#include "app/uikit/ScrollButton.h"
#include "app/uikit/TwoChoicePanel.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"
#include "tests/uikit/StylerImageNames.h"

namespace {
// Rows of every report type; "_function#n" slots are filled by the functions a test sends.
constexpr const char* kReportScripts = R"(
var op = function (name, args, functions) {
    return bridge({viewHostID: ids.L, isInvokeMethod: true, methodName: name}, args, functions);
};
var row = function (type, data) {
    return {type: type, controllerID: type, isSelectable: false, isDeletable: false, isReadonly: false,
            data: data || {}};
};
var header = function (status) {
    return row('report_header', {status: status, submitterDisplayName: 'Ada', submitterAvatar: ''});
};
var expense = function (extra) {
    var d = {merchant: 'Cafe', amount: '$5.00', created: 'Jan 2', expenseType: 'cash',
             isCapturelyRunning: false, hasCapturelyFailed: false, isUploading: false,
             shouldShowViolation: false, shouldShowApprovedCheck: false, isLastExpense: true,
             isPendingExpense: false};
    for (var k in (extra || {})) d[k] = extra[k];
    return row('reportedExpense', d);
};
var history = function (type, extra) {
    var d = {shortCreated: 'Jan 2', createdFormatted: 'January 2', avatar: '', isGrouped: false, isChat: false,
             person: [{type: 'TEXT', text: 'Ann'}],
             message: [{type: 'TEXT', text: 'See '}, {type: 'LINK', text: 'here', href: 'h'}]};
    for (var k in (extra || {})) d[k] = extra[k];
    return row(type, d);
};
var allRows = function () {
    return [header('on hold'),
            row('report_title', {title: 'Report name', text: 'Trip', defaultTitleEnforced: false,
                                 onTextSavedCallback: '_function#0'}),
            expense(),
            row('report_total', {total: '$5.00', isReportTotalAccurate: true}),
            row('generic_placeholder', {title: 'No expenses', subtitle: 'Add one', buttonLabelText: 'Add',
                                        onButtonTapCallback: '_function#1'}),
            row('report_loading', {title: 'Loading'}),
            row('report_next_steps', {nextStepsTitle: 'Next steps', nextSteps: [{text: 'Submit'}]}),
            row('report_field_violation', {nextStepsTitle: 'Fix', nextSteps: [{text: 'Tag'}]}),
            row('report_comment_entry', {commentText: '', onCommentSentCallback: '_function#2'}),
            history('report_history'),
            history('report_history_comment', {message: [{html: 'Hi'}]}),
            row('report_unread_indicator')];
};
var setUpBanner = function (extra) {
    var m = {onButtonTapped: '_function#0'};
    for (var k in (extra || {})) m[k] = extra[k];
    return op('setupControlBanner', m, [record('banner')]);
};
)";

// Same order as allRows in the script, because the row-type test compares the two by index: entry
// 2 here and row 2 there are both "reportedExpense". Adding or moving a row type means changing
// both lists.
const char* const kRowTypes[] = {"report_header",     "report_title",           "reportedExpense",
                                 "report_total",      "generic_placeholder",    "report_loading",
                                 "report_next_steps", "report_field_violation", "report_comment_entry",
                                 "report_history",    "report_history_comment", "report_unread_indicator"};

// The alpha on screen while an animation is known for the view, otherwise the alpha set on the
// view itself. The two can differ during a fade, when the view already holds its final value.
double shownAlpha(const std::shared_ptr<UIView>& view) {
    auto value = UIViewAnimator::shared().presentationValue(*view, "alpha");
    return value ? std::get<double>(*value) : view->alpha();
}
}  // namespace

// Keeps the delegate of the page under test beside the page itself, so that a test can compare
// what a script asked for with the delegate's own state.
class ReportPageTest : public ListPageFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the steps below write resources and evaluate script
        // through the fixture.
        PageFixture::SetUp();
        // The images are written before any page is pushed, so cells find them by name when they
        // are configured. Tests then turn a shown image back into its name with nameOf.
        images = std::make_unique<StylerImageNames>(
            std::vector<std::string>{"empty-add-expense", "approved_check", "expense_row_violation_icon",
                                     "aidwright", "avatar_default"},
            [this](const std::string& path, const std::string& data) { writeResource(path, data); });
        // The helpers can be defined before a page exists, because op reads ids.L when it is
        // called and not when it is defined.
        eval(kReportScripts);
    }

    // Replaces the page under test and the delegate that goes with it. A failed assertion in here
    // returns from this helper only; the calling test carries on, with a null report if the cast
    // failed.
    void push(const std::string& name = "ReportController") {
        pushListPage(name);
        // The cast also checks that the page name leads to a report delegate or one derived from
        // it.
        report = std::dynamic_pointer_cast<ReportListViewControllerDelegate>(screen->delegate());
        ASSERT_NE(report, nullptr);
    }

    // Null both for a banner that was never set up and for one whose first subview is something
    // else, so a test can use it to show that nothing was built.
    std::shared_ptr<TwoChoicePanel> panel() const {
        const auto& views = screen->controlBannerView()->subviews();
        return views.empty() ? nullptr : std::dynamic_pointer_cast<TwoChoicePanel>(views.front());
    }

    // The scripts set the banner up; the page lays it out.
    std::string banner(const std::string& extra = "") {
        // Extra keys are given as a script object, such as "{rejectButtonHidden: true}"; an empty
        // string leaves the argument out and setUpBanner falls back to no extras. The answer is
        // the operation's result as text, "true" when it was accepted.
        std::string answer = evalString("setUpBanner(" + extra + ")");
        settle();
        return answer;
    }

    // The banner is collapsed through this constraint and keeps its panel, so 0 means collapsed
    // and 60 means shown.
    double bannerHeight() const { return screen->controlBannerViewHeightContraint()->constant(); }

    // Rows from the script expression, shown one at a time at the top of the table.
    template <class Cell>
    std::shared_ptr<Cell> only(const std::string& rowScript, const std::string& functions = "[]") {
        // The new list replaces the old one, so the row lands in section 0 each time. Calling this
        // twice with the same row type is how the tests get a cell reused.
        setRows("[" + rowScript + "]", functions);
        return cell<Cell>(0);
    }

    // What the keyboard's host does with the page's input bar: shows it at the window's bottom.
    void showAccessory(const std::shared_ptr<UIView>& bar) {
        // The bar is placed in the page's window and not in the page's view, so the page has to be
        // on screen already.
        auto window = screen->view()->window();
        ASSERT_NE(window, nullptr);
        // The bar is positioned by its frame here, so the frame has to be turned into constraints;
        // otherwise the layout pass below would not be bound to keep it.
        bar->setTranslatesAutoresizingMaskIntoConstraints(true);
        // A strip 60 points high across the full width: in a window 800 points high it would start
        // at 740.
        bar->setFrame(CGRect(0, window->bounds().height() - 60, window->bounds().width(), 60));
        window->addSubview(bar);
        bar->layoutIfNeeded();
    }

    // Built anew in SetUp for each test, after the fixture can write resources.
    std::unique_ptr<StylerImageNames> images;
    // The delegate of the last pushed page; null until push has run.
    std::shared_ptr<ReportListViewControllerDelegate> report;
};

// Checks the three things a row type needs to be usable: a height estimate, a cell that can be
// dequeued under its name, and a model that the cell accepts.
TEST_F(ReportPageTest, EveryRowTypeHasItsCellModelAndEstimate) {
    push();
    const struct {
        const char* type;
        int height;
    } estimates[] = {
        {"report_header", 120},   {"report_total", 100},           {"generic_placeholder", 350},
        {"report_loading", 400},  {"report_next_steps", 50},       {"report_field_violation", 20},
        {"reportedExpense", 137}, {"report_title", 100},           {"report_comment_entry", 100},
        {"report_history", 100},  {"report_history_comment", 100}, {"report_unread_indicator", 100},
        {"no_such_row", 100}};
    // The last entry is a type no cell exists for. It shows that 100 is the fallback, which the
    // plain rows such as "report_title" share.
    for (const auto& estimate : estimates)
        EXPECT_EQ(report->estimatedRowHeight(estimate.type), estimate.height);
    EXPECT_EQ(report->sectionSpacing(), 0);
    // A footer of zero height is expected here, so that nothing is drawn below the last row.
    EXPECT_EQ(screen->tableView()->tableFooterView()->frame().height(), 0);

    // The three functions fill slots 0 to 2 in order: the title's save, the placeholder's tap and
    // the comment's send. A different order would wire a callback to the wrong row.
    setRows("allRows()", "[record('saved'), record('placeholder'), record('sent')]");
    ASSERT_EQ(screen->tableItems().size(), std::size(kRowTypes));
    // Each list item has a section of its own, hence the index path {i, 0}: row 3, the total, is
    // section 3, row 0.
    for (std::size_t i = 0; i < std::size(kRowTypes); ++i) {
        SCOPED_TRACE(kRowTypes[i]);
        EXPECT_EQ(screen->tableItems()[i]->type(), kRowTypes[i]);
        auto made = screen->tableView()->dequeueReusableCellWithIdentifier(kRowTypes[i], NSIndexPath{i, 0});
        ASSERT_NE(made, nullptr);
        // Configuring by hand with the new-cell flag set reaches every type, including rows too
        // far down the table to have been shown.
        report->configure(made, screen->tableItems()[i], true);
    }
    auto expenseCell =
        screen->tableView()->dequeueReusableCellWithIdentifier("reportedExpense", NSIndexPath{2, 0});
    EXPECT_NE(std::dynamic_pointer_cast<ReportControllerExpenseViewCell>(expenseCell), nullptr);
    // Next steps and field violations are one cell class registered under two names; the type of
    // the row decides which look it takes.
    for (const char* type : {"report_next_steps", "report_field_violation"}) {
        auto steps = screen->tableView()->dequeueReusableCellWithIdentifier(type, NSIndexPath{6, 0});
        EXPECT_NE(std::dynamic_pointer_cast<NextStepsViewCell>(steps), nullptr) << type;
    }
    // Checked after all twelve types have been made and configured, so a type without a handler
    // would have left its message by now.
    EXPECT_FALSE(logged("Unable to find proper"));
}

// One bad row must not cost the user the rest of the list, nor shift the sections after it.
TEST_F(ReportPageTest, AnUnknownRowIsLoggedAndKeptAsAnEmptyRowWhileTheOthersShow) {
    push();
    setRows("[row('report_mystery'), header('paid')]");
    EXPECT_TRUE(logged("Unable to find proper handled for cell of type 'report_mystery'"));
    // The unknown row still counts as an item. The header therefore stays in section 1, and
    // indexes sent by a script keep pointing at the rows it meant.
    ASSERT_EQ(screen->tableItems().size(), 2u);
    EXPECT_NE(cell<ReportControllerHeaderViewCell>(1), nullptr);
}

// Cells are recycled between rows, so each configure has to overwrite whatever the previous row
// left behind.
TEST_F(ReportPageTest, AReusedCellShowsOnlyItsLatestRow) {
    push();
    auto first = only<ReportControllerHeaderViewCell>("header('paid')");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->statusLabel()->text(), "Paid");
    auto again = only<ReportControllerHeaderViewCell>("header('on hold')");
    // The same object comes back, which proves that the second row really went through reuse and
    // not through a fresh cell.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->statusLabel()->text(), "On Hold");

    // The violation row goes first because it sets a flag that the plain next-steps row then has
    // to clear.
    auto steps =
        only<NextStepsViewCell>("row('report_field_violation', {nextStepsTitle: 'Fix', nextSteps: []})");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->isDisplayingViolation());
    auto reused = only<NextStepsViewCell>(
        "row('report_next_steps', {nextStepsTitle: 'Next', nextSteps: [{text: 'Go'}]})");
    EXPECT_FALSE(reused->isDisplayingViolation());
    EXPECT_EQ(reused->titleLabel()->text(), "Next");
    EXPECT_EQ(reused->subtitleLabel()->text(), "Go");
}

// Without onTextSavedCallback there is nowhere to send an edited name, so the field does not take
// touches. The generated note stays hidden as well, even though defaultTitleEnforced is true.
TEST_F(ReportPageTest, ATitleThatCannotBeSavedIsReadOnlyWithoutTheGeneratedNote) {
    push();
    auto title = only<ReportControllerTitleViewCell>(
        "row('report_title', {title: 'Report name', text: 'Trip', defaultTitleEnforced: true})");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->titleTextField()->text(), "Trip");
    EXPECT_FALSE(title->titleTextField()->isUserInteractionEnabled());
    EXPECT_TRUE(title->autoGeneratedTitleLabel()->isHidden());
}

// Follows one banner through shown, collapsed, disabled, hidden submit and a mistyped update. The
// panel and its buttons are fetched once and stay in use, since updates change them in place.
TEST_F(ReportPageTest, TheBannerReportsItsChoicesAndADisabledSubmitReportsNothing) {
    push();
    EXPECT_EQ(banner(), "true");
    EXPECT_EQ(bannerHeight(), 60);
    auto choices = panel();
    ASSERT_NE(choices, nullptr);
    auto add = choices->leftButton();
    auto submit = choices->rightButton();
    EXPECT_EQ(add->titleForState(UIControlStateNormal), "Add Expense");
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "Submit Report");
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_TRUE(AppDriver::tapView(add));
    EXPECT_TRUE(AppDriver::tapView(submit));
    // One callback serves both buttons; the argument tells them apart.
    EXPECT_EQ(events(), "banner:add banner:submit");

    // Hidden: nothing else is read, so the other keys may be absent.
    EXPECT_EQ(evalString("op('updateControlBanner', {isHidden: true})"), "true");
    EXPECT_EQ(bannerHeight(), 0);
    EXPECT_FALSE(logged("submitButtonEnabled"));

    // Taken before the update, to show that disabling submit leaves the look of the add button
    // alone.
    auto addTitleColor = add->titleColorForState(UIControlStateNormal);
    EXPECT_EQ(evalString("op('updateControlBanner', "
                         "{isHidden: false, submitButtonEnabled: false, submitButtonHidden: false})"),
              "true");
    EXPECT_EQ(bannerHeight(), 60);
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_FALSE(submit->isHidden());
    EXPECT_EQ(add->titleColorForState(UIControlStateNormal), addTitleColor);
    EXPECT_TRUE(add->isEnabled());
    // The two taps that worked earlier are cleared, so that only what happens while submit is
    // disabled is counted.
    clearEvents();
    // The tap's result is not checked here, as the button is disabled. What matters is that no
    // event follows from it, while the add button beside it still reports.
    AppDriver::tapView(submit);
    AppDriver::tapView(add);
    EXPECT_EQ(events(), "banner:add");

    EXPECT_EQ(evalString("op('updateControlBanner', "
                         "{isHidden: false, submitButtonEnabled: true, submitButtonHidden: true})"),
              "true");
    // Hiding works apart from enabling: submit is enabled by this same update and still goes out
    // of sight.
    EXPECT_TRUE(submit->isHidden());

    // A mistyped key changes nothing and collapses the banner.
    EXPECT_EQ(evalString("op('updateControlBanner', {isHidden: false, submitButtonEnabled: 'yes', "
                         "submitButtonHidden: false})"),
              "true");
    EXPECT_EQ(bannerHeight(), 0);
    // Submit keeps the hidden state of the update before, although this one asked for false: the
    // keys are checked before any of them is applied.
    EXPECT_TRUE(submit->isHidden());
    EXPECT_TRUE(logged("submitButtonEnabled"));
}

// Both cases still answer "true" to the script, so the log is where the failure shows.
TEST_F(ReportPageTest, ABannerUpdateBeforeSetUpOrWithoutACallbackBuildsNothing) {
    push();
    // The keys are all valid here; the only thing wrong is that no panel exists yet, and the
    // banner must not open to an empty 60 points.
    EXPECT_EQ(evalString("op('updateControlBanner', "
                         "{isHidden: false, submitButtonEnabled: true, submitButtonHidden: false})"),
              "true");
    EXPECT_TRUE(logged(
        "ReportListViewControllerDelegate attempted to updateControlBanner without TwoChoicePanel subview"));
    EXPECT_EQ(bannerHeight(), 0);
    // A plain string stands where a function slot is needed. The panel is not built at all, since
    // its buttons would have nobody to tell.
    EXPECT_EQ(evalString("op('setupControlBanner', {onButtonTapped: 'add'})"), "true");
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(bannerHeight(), 0);
    EXPECT_TRUE(logged("onButtonTapped"));
}

// Covers the button's whole life: present but detached, attached once by the script, tapped, and
// then aimed at a section that does not exist.
TEST_F(ReportPageTest, TheScrollButtonJumpsMarksCommentsReadAndHides) {
    push();
    // Showing the button before a script has set it up is allowed; it has its size and delegate
    // but no superview yet.
    report->showScrollButton();
    auto button = report->scrollButton();
    EXPECT_EQ(button->superview(), nullptr);
    EXPECT_EQ(button->width(), 160);
    EXPECT_EQ(button->height(), 36);
    // The cast to the delegate's interface gives a pointer of the same type on both sides, so the
    // comparison is by identity.
    EXPECT_EQ(button->fabDelegate(), std::static_pointer_cast<FloatingActionButtonDelegate>(report));
    report->hideScrollButton();

    // Thirty rows leave enough content below section 20 for that row to be scrolled right to the
    // top of the table.
    eval("var rows = []; for (var i = 0; i < 30; i++) rows.push(header('paid'));");
    setRows("rows");
    // A printf pattern: %d takes the target section and %s the button's text. A text with a quote
    // in it would end the script's string early.
    const char* set =
        "op('setScrollButton', {index: %d, buttonText: '%s', markAllCommentsAsReadCallback: "
        "'_function#0'}, [record('read')])";
    auto setButton = [&](int index, const std::string& text) {
        char script[256];
        std::snprintf(script, sizeof script, set, index, text.c_str());
        EXPECT_EQ(evalString(script), "true");
    };
    // Set twice on purpose. The second call has to replace the target and the text without adding
    // a second button.
    setButton(5, "1 new");
    setButton(20, "2 new");
    auto host = screen->tableView()->superview();
    int buttons = 0;
    // The comparison yields 0 or 1, so the sum counts how often this very button is among the
    // table's siblings.
    for (const auto& view : host->subviews()) buttons += view == button;
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(button->buttonText(), "2 new");
    // Setting the button up does not show it. It was hidden above and waits for showScrollButton.
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(evalString("op('showScrollButton', {})"), "true");
    EXPECT_FALSE(button->isHidden());

    EXPECT_TRUE(AppDriver::tapView(button));
    settle();
    EXPECT_EQ(events(), "read");
    EXPECT_TRUE(button->isHidden());
    auto table = screen->tableView();
    // The offset matches row 20, the later of the two targets, and not row 5.
    EXPECT_EQ(table->contentOffset().y, table->rectForRowAtIndexPath(NSIndexPath{20, 0}).origin.y);
    EXPECT_FALSE(logged("Attempted to access invalid section index"));

    // With three rows the valid sections are 0 to 2, so a target of 3 is just one past the end.
    setRows("[header('paid'), header('paid'), header('paid')]");
    setButton(3, "3 new");
    clearEvents();
    // Called directly, because the last tap hid the button and nothing has shown it since.
    report->scrollButtonTapped();
    EXPECT_TRUE(logged("Attempted to access invalid section index. Targeted: 3 Max: 3"));
    // The comments are still marked read and the button still goes away; only the scroll is left
    // out.
    EXPECT_EQ(events(), "read");
    EXPECT_TRUE(button->isHidden());
}

// Follows the input bar from an update that comes too early, through set-up and an emptied text,
// to a comment that is sent.
TEST_F(ReportPageTest, TheChatInputBarFollowsTheCommentText) {
    push();
    // There is no bar yet, so the early text has nothing to land in and must not create one. It
    // does not turn up later either: set-up shows its own "hi".
    eval("op('updateChatCommentInput', {commentText: 'early'})");
    EXPECT_EQ(report->commentView(), nullptr);
    EXPECT_EQ(
        evalString("op('setupChatCommentInput', {commentText: 'hi', onCommentSentCallback: '_function#0'}, "
                   "[record('sent')])"),
        "true");
    auto bar = std::dynamic_pointer_cast<ChatCommentInputView>(screen->inputAccessoryView());
    ASSERT_NE(bar, nullptr);
    auto composer = report->commentView();
    // The delegate and the bar have to share one composer, or later updates would change a view
    // that is not on screen.
    ASSERT_EQ(composer, bar->commentView());
    // The bar needs a window and a layout before its send button can be tapped further down.
    showAccessory(bar);
    EXPECT_EQ(bar->backgroundColor(), UIColorTallyvane::background());
    auto send = composer->submitButton();
    EXPECT_EQ(composer->editText()->text(), "hi");
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(send->alpha(), 1);

    // An empty comment cannot be sent: the button is disabled and also made transparent.
    EXPECT_EQ(evalString("op('updateChatCommentInput', {commentText: ''})"), "true");
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(send->alpha(), 0);
    // The composer's refreshed look has already hidden it; the fade ends where it starts.
    RunLoop::main().advance(0.5);
    EXPECT_EQ(shownAlpha(send), 0);

    // The update brings its own callback along with the text. The event then shows that the tap
    // sends the new text and not the "hi" from set-up.
    EXPECT_EQ(evalString("op('updateChatCommentInput', {commentText: 'again', "
                         "onCommentSentCallback: '_function#0'}, [record('sent')])"),
              "true");
    EXPECT_TRUE(AppDriver::tapView(send));
    EXPECT_EQ(events(), "sent:again");
}

// The bar is taken from the first object of its nib, so a nib that begins with another view gives
// neither a bar nor a composer.
TEST_F(ReportPageTest, AChatInputNibStartingWithSomethingElseGivesNoBar) {
    // Nib registrations outlive the test, so the real one is put back at the end. An ASSERT in
    // this body could return before that and leave the replacement for later tests; the checks
    // here are therefore all EXPECT.
    UINib::unregisterNib("ChatCommentInputView");
    UINib::registerNib("ChatCommentInputView", [](const std::shared_ptr<NSObject>&) {
        return UINib::Objects{std::make_shared<UIView>(CGRect(0, 0, 10, 10))};
    });
    push();
    EXPECT_EQ(evalString("op('setupChatCommentInput', {commentText: 'hi'})"), "true");
    EXPECT_EQ(screen->inputAccessoryView(), nullptr);
    EXPECT_EQ(report->commentView(), nullptr);
    // The rest of the page has to go on working without its input bar.
    setRows("[header('paid')]");
    EXPECT_NE(cell<ReportControllerHeaderViewCell>(0), nullptr);
    UINib::unregisterNib("ChatCommentInputView");
    UINib::registerNib("ChatCommentInputView", &ChatCommentInputView::buildNib);
}

// The row still carries a button label, yet the cell has no add button; the icon is the thing to
// tap.
TEST_F(ReportPageTest, ThePlaceholderHasNoButtonAndItsIconCallsTheRowsCallbackWhenTapped) {
    push();
    auto placeholder = only<GenericPlaceholderViewCell>(
        "row('generic_placeholder', {title: 'No expenses', subtitle: 'Add one', buttonLabelText: 'Add', "
        "onButtonTapCallback: '_function#0'})",
        "[record('tapped')]");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->addButton(), nullptr);
    EXPECT_EQ(placeholder->title()->text(), "No expenses");
    EXPECT_EQ(placeholder->subtitle()->text(), "Add one");
    auto icon = placeholder->iconImageView();
    EXPECT_EQ(images->nameOf(icon->image()), "empty-add-expense");
    // Showing the row must not call the callback by itself.
    EXPECT_EQ(events(), "");
    EXPECT_TRUE(AppDriver::tapView(icon));
    EXPECT_EQ(events(), "tapped");
}

// Covers rows with incomplete data first, then the two looks a comment row can have.
TEST_F(ReportPageTest, HistoryRowsWithoutAPersonShowTheirDateAndAvatarOnly) {
    push();
    // The extra keys overwrite the defaults, so passing undefined takes the person away and leaves
    // the message in place.
    auto detail = only<ReportControllerHistoryDetailCell>("history('report_history', {person: undefined})");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(logged("Found a history item with missing person and/or message field"));
    EXPECT_EQ(detail->dateLabel()->text(), "Jan 2");
    // The message was sent, but without a person it is not shown either; the date does not depend
    // on them.
    EXPECT_EQ(detail->messageLabel()->text(), "");

    auto comment = only<ReportControllerHistoryCommentCell>(
        "history('report_history_comment', {person: undefined, avatar: 'missing.png'})");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->dateLabel()->text(), "Jan 2");
    EXPECT_EQ(images->nameOf(comment->avatarImageView()->image()), "aidwright");

    // A chat comment sits flat on the page background; the others on a card with a shadow.
    setRows("[history('report_history_comment', {isChat: true}), history('report_history_comment')]");
    // Both looks are shown together, since the two rows are the same cell class and differ only in
    // isChat.
    auto chat = cell<ReportControllerHistoryCommentCell>(0);
    auto card = cell<ReportControllerHistoryCommentCell>(1);
    ASSERT_TRUE(chat && card);
    EXPECT_EQ(chat->mainView()->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(chat->mainView()->shadowBlurRadius(), 0);
    EXPECT_GT(card->mainView()->shadowBlurRadius(), 0);
}

// A row takes the link callback at the moment it is configured. One that is already on screen does
// not pick up a callback set afterwards.
TEST_F(ReportPageTest, HistoryRowsTakeTheLinkCallbackWhenConfigured) {
    push();
    auto detail = only<ReportControllerHistoryDetailCell>("history('report_history')");
    EXPECT_EQ(
        evalString("op('setLinkClickedCallback', {linkClickedCallback: '_function#0'}, [record('link')])"),
        "true");
    auto label = detail->messageLabel();
    // "here" starts after four characters of 6 points in the 12-point font.
    auto tapLink = [&] {
        // The point is x = 4 * 6 + 3 = 27, the middle of the "h", which spans 24 to 30. Converting
        // to a null view gives window coordinates, which is what the tap needs.
        AppDriver::tapAtPoint(label->convertPointToView(CGPoint{4 * 6 + 3, 5}, nullptr));
        settle();
    };
    tapLink();
    // The tap lands on the link, but this row was configured before the callback was set.
    EXPECT_EQ(events(), "");
    // Sending the same row again configures the cell anew. The cell is the same one, so the label
    // captured by tapLink is still the right one.
    setRows("[history('report_history')]");
    ASSERT_EQ(cell<ReportControllerHistoryDetailCell>(0), detail);
    tapLink();
    // The callback receives the link's href, "h", and not its visible text, "here".
    EXPECT_EQ(events(), "link:h");
}

// This page puts its own pair of choices in the panel and takes no notice of later banner updates.
TEST_F(ReportPageTest, GuidedReviewBannerRejectsOrApprovesAndIsNeverUpdated) {
    push("GuidedReviewReportController");
    EXPECT_EQ(banner("{rejectButtonHidden: false}"), "true");
    EXPECT_EQ(bannerHeight(), 60);
    auto choices = panel();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->leftButton()->titleForState(UIControlStateNormal), "Reject Report");
    EXPECT_EQ(choices->rightButton()->titleForState(UIControlStateNormal), "Approve Report");
    AppDriver::tapView(choices->leftButton());
    AppDriver::tapView(choices->rightButton());
    EXPECT_EQ(events(), "banner:reject banner:approve");
    // The operation is accepted and answers "true", yet the banner stays at 60 points; on the
    // plain report page the same call collapses it.
    EXPECT_EQ(evalString("op('updateControlBanner', {isHidden: true})"), "true");
    EXPECT_EQ(bannerHeight(), 60);
    EXPECT_FALSE(choices->leftButton()->isHidden());
}

TEST_F(ReportPageTest, GuidedReviewWithoutRejectLetsApproveSpanThePanel) {
    push("GuidedReviewReportController");
    EXPECT_EQ(banner("{rejectButtonHidden: true}"), "true");
    auto choices = panel();
    ASSERT_NE(choices, nullptr);
    // The frames read below are only right after a layout pass with the reject button hidden.
    choices->superview()->layoutIfNeeded();
    EXPECT_TRUE(choices->leftButton()->isHidden());
    // Approve now starts 20 points from the panel's left edge and ends 10 before its right one, so
    // no gap is left where reject was.
    EXPECT_EQ(choices->rightButton()->frame().minX(), 20);
    EXPECT_EQ(choices->rightButton()->frame().maxX(), choices->bounds().width() - 10);
}

// The same panel again with the invoice's wording and choices; like the guided page, it ignores an
// update that asks to hide it.
TEST_F(ReportPageTest, TheInvoiceBannerDeclinesOrPays) {
    push("InvoicePaymentController");
    EXPECT_EQ(banner(), "true");
    auto choices = panel();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->leftButton()->titleForState(UIControlStateNormal), "Decline");
    EXPECT_EQ(choices->rightButton()->titleForState(UIControlStateNormal), "Pay");
    AppDriver::tapView(choices->leftButton());
    AppDriver::tapView(choices->rightButton());
    EXPECT_EQ(events(), "banner:decline banner:pay");
    EXPECT_EQ(evalString("op('updateControlBanner', {isHidden: true})"), "true");
    EXPECT_EQ(bannerHeight(), 60);
}

// The row is identical on both pages, so the difference comes from the page's delegate alone.
TEST_F(ReportPageTest, OnlyTheGuidedReviewShowsTheApprovedCheck) {
    const struct {
        const char* page;
        const char* icon;
        double width;
    } pages[] = {{"GuidedReviewReportController", "approved_check", 15}, {"ReportController", "none", 0}};
    // Each pass pushes a new page, and push swaps the delegate and the table that only() then
    // works on.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        push(page.page);
        auto row = only<ReportControllerExpenseViewCell>("expense({shouldShowApprovedCheck: true})");
        ASSERT_NE(row, nullptr);
        auto icon = row->violationIconImageView();
        // A hidden icon may still hold an image, so it is treated as no image, for which the
        // expected name is "none".
        EXPECT_EQ(images->nameOf(icon->isHidden() ? nullptr : icon->image()), page.icon);
        // The width has to drop to 0 along with the icon, otherwise an empty 15-point gap would
        // stay in the row.
        EXPECT_EQ(row->violationIconImageViewWidthConstraint()->constant(), page.width);
    }
}

// These pages add no banner choices or height estimates of their own in what is checked here; they
// must behave as the plain report page does.
TEST_F(ReportPageTest, NonOwnedAndChatReportPagesAreReportPages) {
    for (const char* name : {"NonOwnedReportController", "ChatReportController"}) {
        SCOPED_TRACE(name);
        push(name);
        EXPECT_EQ(banner(), "true");
        auto choices = panel();
        ASSERT_NE(choices, nullptr);
        EXPECT_EQ(choices->rightButton()->titleForState(UIControlStateNormal), "Submit Report");
        // Events are cleared on each pass, so the second page is not credited with the first one's
        // tap.
        clearEvents();
        AppDriver::tapView(choices->leftButton());
        EXPECT_EQ(events(), "banner:add");
        EXPECT_EQ(report->estimatedRowHeight("reportedExpense"), 137);
    }
    // Created by its class name, as a string lookup. The cast gives null if the name is not
    // registered or the class is not a report delegate.
    auto chat = ClassRegistry::shared().create("ChatReportListViewControllerDelegate");
    EXPECT_NE(std::dynamic_pointer_cast<ReportListViewControllerDelegate>(chat), nullptr);
}

// The scripts build a whole report page and hear the user's taps on it; the page's view tree is
// kept beside the tests.
TEST_F(ReportPageTest, AScriptBuildsTheWholeReportPageAndHearsItsTaps) {
    push();
    // The hear functions add to one list, so the final string also shows the order of the calls; a
    // call without an argument adds only its prefix. The splice takes the history row out of index
    // 9 and puts it in at 1, which moves the title to 2, where the scroll button points.
    eval(R"(var heard = [];
        var hear = function (prefix) { return function (x) { heard.push(prefix + (x === undefined ? '' : x)); }; };
        var rows = allRows();
        rows.splice(1, 0, rows.splice(9, 1)[0]);  // the history entry second, where it shows
        bridge({viewHostID: ids.L}, {setListItems: rows},
               [hear('saved:'), hear('placeholder'), hear('sent:')]);
        op('setupControlBanner', {onButtonTapped: '_function#0'}, [hear('')]);
        op('setScrollButton', {index: 2, buttonText: '3 new', markAllCommentsAsReadCallback: '_function#0'},
           [hear('read')]);
        op('showScrollButton', {});
        op('setLinkClickedCallback', {linkClickedCallback: '_function#0'}, [hear('')]);)");
    settle();
    // Taken before any tap, since the taps below scroll the table and hide the scroll button. It
    // is compared only at the very end.
    std::string page = AppDriver::dumpViewTree(screen->view());

    auto submit = panel()->rightButton();
    ASSERT_EQ(submit->titleForState(UIControlStateNormal), "Submit Report");
    EXPECT_TRUE(AppDriver::tapView(submit));
    EXPECT_TRUE(AppDriver::tapView(report->scrollButton()));
    settle();
    // Section 2 is the title row after the reordering in the script.
    EXPECT_EQ(screen->tableView()->contentOffset().y,
              screen->tableView()->rectForRowAtIndexPath(NSIndexPath{2, 0}).origin.y);
    // Back to the top, so that the history row in section 1 is in place for a tap by its
    // coordinates.
    screen->tableView()->setContentOffset(CGPoint{0, 0});
    settle();
    auto history = cell<ReportControllerHistoryDetailCell>(1);
    ASSERT_NE(history, nullptr);
    AppDriver::tapAtPoint(history->messageLabel()->convertPointToView(CGPoint{4 * 6 + 3, 5}, nullptr));
    settle();

    eval(R"(op('setupChatCommentInput', {commentText: 'Looks good', avatar: '',
                                         onCommentSentCallback: '_function#0'}, [hear('comment:')]);)");
    // The input bar is set up only now, after the dump, so it is not part of the expected view
    // tree.
    auto bar = screen->inputAccessoryView();
    ASSERT_NE(bar, nullptr);
    showAccessory(bar);
    EXPECT_TRUE(AppDriver::tapView(report->commentView()->submitButton()));
    // Four callbacks in the order of the taps: the banner's choice, the read mark without an
    // argument, the link's href and the comment. The title and placeholder callbacks were not
    // touched and add nothing.
    EXPECT_EQ(evalString("heard.join(' ')"), "submit read h comment:Looks good");

    // A file that cannot be opened reads as an empty string, so the comparison fails instead of
    // passing unnoticed. A change to allRows or to the layout of any of these rows changes the
    // dump, and the stored file has to follow.
    std::ifstream golden(std::string(TALLYVANE_TEST_FIXTURES) + "/report-page.dump");
    std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    EXPECT_EQ(page, expected);
}

// Plays a written run of user actions in which views are named by the text they show, and checks
// that each one reaches its script callback.
TEST_F(ReportPageTest, PlayedEventsReachTheRowsAndTheCommentsCallbacks) {
    push();
    // Only the expense row is made selectable and deletable, as the row helper turns both off by
    // default.
    eval(
        "var rows = [header('open'), expense(),"
        "    row('report_comment_entry', {commentText: '', onCommentSentCallback: '_function#0',"
        "                                 onCommentChangedCallback: '_function#1'})];"
        "rows[1].isSelectable = true; rows[1].isDeletable = true;");
    setRows("rows", "[record('sent'), record('changed')]");
    // The selection and deletion callbacks belong to the list, not to a row, so they are sent
    // apart from the rows; each call has its own slot 0.
    eval(
        "bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [record('selected')]);"
        "bridge({viewHostID: ids.L}, {setOnItemDeleteSelected: '_function#0'}, [record('deleted')]);");
    settle();
    clearEvents();
    // Cleared just before the run, so that the empty log checked below speaks for the played steps
    // alone.
    SystemLog::clear();
    play("tap Cafe\nswipe-delete Cafe\ntap Write a comment\ntype hi\n");
    // Selection and deletion report the index of the expense row, 1. Typing reports the whole text
    // after each character, so "hi" gives two events.
    EXPECT_EQ(events(), "selected:1 deleted:1 changed:h changed:hi");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

// Two more played actions, both on views outside the plain row taps: the keyboard bar's Save and
// the floating button.
TEST_F(ReportPageTest, APlayedRunRenamesTheReportByItsTitleAndMarksCommentsReadByTheFloatingButton) {
    push();
    // Two rows and twenty more make 22, so target 15 is a real section well down the list.
    eval(
        "var rows = [header('open'), row('report_title', {title: 'Report name', text: 'DW March trip',"
        "    defaultTitleEnforced: false, onTextSavedCallback: '_function#0'})];"
        "for (var i = 0; i < 20; i++) rows.push(header('paid'));");
    setRows("rows", "[record('saved')]");
    eval(
        "op('setScrollButton', {index: 15, buttonText: '2 new comments',"
        "    markAllCommentsAsReadCallback: '_function#0'}, [record('read')]);"
        "op('showScrollButton', {});");
    settle();
    clearEvents();
    SystemLog::clear();
    // The title is named by the text it shows and saved by the Save on its keyboard's bar; the
    // button is named by its text past the icon before it.
    play("tap DW March trip\ntype , day 2\ntap Save\ntap 2 new comments\n");
    // The typed text is added at the end of the existing name, and Save sends the complete name.
    // The read mark comes second, as in the run.
    EXPECT_EQ(events(), "saved:DW March trip, day 2 read");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    // A played tap hides the button just as a direct one does.
    EXPECT_TRUE(report->scrollButton()->isHidden());
}
