/*
 * Drives the comment composer as a user and a script would, by inserting text, tapping buttons and
 * passing configuration objects, then checks the look, sizes and callbacks that result. The
 * fixture loads the input bar from its nib into a window and takes the composer, text view and
 * send button from it. Script callbacks append to a global array named calls, which the tests read
 * back as one string. Changes that fade or are deferred need the main run loop advanced before
 * they are checked. The last test puts the composer in a table row instead, to follow a height
 * change through to the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/BaseListItem.h"
#include "app/report/ChatCommentInputView.h"
#include "app/report/ChatReportCommentView.h"
#include "app/report/ChatReportCommentViewDelegate.h"
#include "app/report/ReportCommentData.h"
#include "app/report/ReportControllerCommentListItem.h"
#include "app/report/ReportControllerCommentViewCell.h"
#include "app/report/ReportListViewControllerDelegate.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Counts the notices, so a test can tell a repeated notice from none as well as from one.
class HeightListener : public ChatReportCommentViewDelegate {
public:
    void commentViewHeightDidChange() override { ++changes; }
    int changes = 0;
};

// The comment entry row under nine 100-point rows.
class CommentTable : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 10; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        // These identifiers have to match the ones the test registers its nibs under.
        return table.dequeueReusableCellWithIdentifier(indexPath.row == 9 ? "comment" : "filler", indexPath);
    }
    double tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override {
        // The comment row is measured from its content, so it can grow with its text. The nine
        // fixed rows add up to 900 points, which makes a 300-point table scroll.
        return indexPath.row == 9 ? UITableViewAutomaticDimension : 100;
    }
    void scrollViewDidScroll(UIScrollView&) override {
        // Notes whether animations were on at the moment of the scroll, which could not be told
        // afterwards because they are switched back on.
        animationsOnAtScroll.push_back(UIView::areAnimationsEnabled());
    }

    std::vector<bool> animationsOnAtScroll;
};

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    text.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}
}  // namespace

class ChatReportCommentViewTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        // Written before the nib and any configuration need it. Its width of 3 is how a later test
        // recognises this image as the composer's icon.
        writeResource("aidwright.png", *ImageCodec::encodePNG(ImageBitmap(3, 3)));
        window = std::make_shared<UIWindow>(CGRect(0, 0, 390, 844));
        window->makeKeyAndVisible();
        auto objects = UINib::loadNibNamed("ChatCommentInputView", nullptr);
        ASSERT_FALSE(objects.empty());
        // The cast gives null if the nib's first object is of another type, and the assertion
        // below then stops the setup before bar is used.
        bar = std::dynamic_pointer_cast<ChatCommentInputView>(objects.front());
        ASSERT_NE(bar, nullptr);
        bar->setFrame(CGRect(0, 700, 390, 36));
        window->addSubview(bar);
        // Lays the bar out once, so that tests start from real frames, such as the text view's 36
        // points.
        window->layoutIfNeeded();
        composer = bar->commentView();
        ASSERT_NE(composer, nullptr);
        text = composer->editText();
        submit = composer->submitButton();
        eval("var calls = [];");
    }
    void TearDown() override {
        window.reset();
        ScriptFixture::TearDown();
    }

    void configure(const std::string& data) {
        // The parentheses make the script read the braces as an object literal; without them they
        // would open a block.
        host.configureCommentView(composer, ReportCommentData(eval("(" + data + ")").toValue()));
        // Lets work the configuration has put on the main loop run before the caller checks
        // anything.
        RunLoop::main().advance(1);
    }
    std::string calls() { return evalString("calls.join('|')"); }
    // The text a user pastes over the whole content.
    void replaceText(const std::string& replacement) {
        // The range is counted in UTF-16 units, not bytes: the family emoji used below takes 18
        // bytes but 8 units. While the placeholder is displayed there is no content to cover, so
        // the selection is empty.
        text->setSelectedRange(
            NSRange{0, text->isDisplayingPlaceholder() ? 0 : UITextEditingState::utf16Length(text->text())});
        text->insertText(replacement);
    }

    ReportListViewControllerDelegate host;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<ChatCommentInputView> bar;
    std::shared_ptr<ChatReportCommentView> composer;
    std::shared_ptr<UITextViewEnhanced> text;
    std::shared_ptr<UIButton> submit;
};

TEST_F(ChatReportCommentViewTest, TheLimitCountsUserPerceivedCharactersAndBlocksOnlySending) {
    // Three emoji joined by two zero-width joiners: five code points that a reader sees as one
    // character.
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    struct Case {
        std::string text;
        bool over;
    };
    // The pairs sit on both sides of the limit: 12000 passes and 12001 does not. 12000 families
    // are 96000 UTF-16 units and still pass, while 12001 letters with a combining accent, two code
    // points each, are one too many. The count thus follows neither bytes, units nor code points.
    for (const Case& c : std::vector<Case>{{std::string(12000, 'a'), false},
                                           {std::string(12001, 'a'), true},
                                           {repeated(family, 12000), false},
                                           {repeated("e\xCC\x81", 12001), true}}) {
        replaceText(c.text);
        auto message = composer->errorMessage();
        EXPECT_EQ(message->isHidden(), !c.over);
        if (!c.over) continue;
        EXPECT_EQ(message->text(), "Limit of 12000 characters exceeded.");
        EXPECT_EQ(text->layer()->borderColor(), UIColorTallyvane::brandRed());
        EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::activityIndicatorGray());
        EXPECT_FALSE(submit->isUserInteractionEnabled());
        // Not blank: the button stays visible, only its touches are off.
        EXPECT_TRUE(submit->isEnabled());
        EXPECT_EQ(submit->alpha(), 1);

        // One deletion brings 12001 down to 12000, which is allowed. In the accent case the letter
        // has to go together with its accent, or the count would stay at 12001.
        text->deleteBackward();
        EXPECT_TRUE(message->isHidden());
        EXPECT_EQ(text->layer()->borderColor(), UIColorTallyvane::lightGray());
        EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::brandGreen());
        EXPECT_TRUE(submit->isEnabled());
        EXPECT_TRUE(submit->isUserInteractionEnabled());
    }
}

TEST_F(ChatReportCommentViewTest, TheTextViewGrowsFrom36To100AndTellsItsHostOnlyOfRealChanges) {
    auto listener = std::make_shared<HeightListener>();
    composer->setDelegate(listener);
    EXPECT_EQ(composer->editTextHeightConstraint()->constant(), 36);
    EXPECT_EQ(text->frame().height(), 36);
    EXPECT_EQ(bar->intrinsicContentSize().height, 36);

    text->insertText("hi");
    text->insertText(" there");
    // Both insertions fit on the first line, so the height stays at 36 and no notice is sent.
    EXPECT_EQ(listener->changes, 0);
    text->insertText("\nsecond line");
    EXPECT_EQ(listener->changes, 1);
    // The exact height of two lines is left open; what matters is that it is above the minimum and
    // that one more character on the same line does not change it.
    double twoLines = text->frame().height();
    EXPECT_GT(twoLines, 36);
    text->insertText("!");
    EXPECT_EQ(listener->changes, 1);

    text->insertText(repeated("\nmore", 20));
    EXPECT_EQ(text->frame().height(), 100);
    // The bar's own height follows the text view, although the composer's delegate is the listener
    // here.
    EXPECT_EQ(bar->intrinsicContentSize().height, 100);
    EXPECT_EQ(listener->changes, 2);
    text->insertText("\nstill more");
    // The text has grown but the height is already at its cap of 100, so the host hears nothing.
    EXPECT_EQ(listener->changes, 2);

    replaceText("");
    EXPECT_EQ(text->frame().height(), 36);
    EXPECT_EQ(listener->changes, 3);
}

TEST_F(ChatReportCommentViewTest, BlankTextHidesTheSendButtonAndThePlaceholderReadsAsEmpty) {
    eval("var seen = [];");
    // Turning the text into JSON keeps spaces, tabs and line breaks visible in the joined result,
    // and shows an empty text as a pair of quotes.
    composer->setOnCommentChangedCallback(eval("(function (t) { seen.push(JSON.stringify(t)); })"));
    EXPECT_EQ(text->placeholder(), "Write a comment");
    EXPECT_EQ(text->placeholderColor(), UIColorTallyvane::textSupporting());
    EXPECT_TRUE(text->isDisplayingPlaceholder());

    text->insertText("a");
    RunLoop::main().advance(1);
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_EQ(submit->alpha(), 1);
    text->deleteBackward();
    EXPECT_TRUE(text->isDisplayingPlaceholder());
    // Spaces, a line break and a tab count as blank, though they do replace the placeholder.
    text->insertText(" \n \t");
    RunLoop::main().advance(1);
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_EQ(submit->alpha(), 0);
    // The middle entry is the text after the deletion: the callback gets an empty string, not the
    // placeholder's words.
    EXPECT_EQ(evalString("seen.join(',')"), "\"a\",\"\",\" \\n \\t\"");
}

TEST_F(ChatReportCommentViewTest, PressingTheButtonsShrinksSendAndDimsUpload) {
    submit->sendActionsForControlEvents(UIControlEventTouchDown);
    EXPECT_EQ(composer->submitButtonWidthConstraint()->constant(), 28);
    EXPECT_EQ(composer->submitButtonHeightConstraint()->constant(), 28);
    // The corner radius stays half the side, 14 of 28 and 15 of 30, so the button remains a circle
    // at both sizes.
    EXPECT_EQ(submit->layer()->cornerRadius(), 14);
    submit->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(composer->submitButtonWidthConstraint()->constant(), 30);
    EXPECT_EQ(composer->submitButtonHeightConstraint()->constant(), 30);
    EXPECT_EQ(submit->layer()->cornerRadius(), 15);

    auto upload = composer->uploadButton();
    upload->sendActionsForControlEvents(UIControlEventTouchDown);
    EXPECT_EQ(upload->alpha(), 0.75);
    // A cancelled touch has to undo the dimming as well, since no touch-up follows it.
    upload->sendActionsForControlEvents(UIControlEventTouchCancel);
    EXPECT_EQ(upload->alpha(), 1);
}

TEST_F(ChatReportCommentViewTest, ConfigurationSetsTheSendButtonFromTheUntrimmedText) {
    // Three spaces set by configuration leave the button on, whereas blank text typed by the user
    // hides it.
    configure("{commentText: '   '}");
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_EQ(submit->alpha(), 1);

    // An empty dictionary brings no text, no icon and no callbacks, so it shows the composer's
    // defaults.
    host.configureCommentView(composer, ReportCommentData(Value(Value::Dictionary{})));
    // The refreshed look has already hidden the button, so its fade-out changes nothing.
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_EQ(submit->alpha(), 0);
    RunLoop::main().advance(1);
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(text->isDisplayingPlaceholder());
    ASSERT_NE(composer->userIcon()->image(), nullptr);
    EXPECT_EQ(composer->userIcon()->image()->size().width, 3);  // "aidwright"
    // Buttons of a composer without callbacks call nothing.
    EXPECT_TRUE(AppDriver::tapView(composer->uploadButton()));
}

TEST_F(ChatReportCommentViewTest, ASendTapSendsOnceUntilTheTextChanges) {
    configure(R"({commentText: 'hello', onCommentSentCallback: function (t) { calls.push('sent:' + t); },
                 onUploadAttachmentButtonTappedCallback: function (t) { calls.push('upload:' + t); }})");
    ASSERT_TRUE(AppDriver::tapView(submit));
    EXPECT_FALSE(submit->isEnabled());
    // The second tap still finds the button's view and reports true, but calls nothing, so the log
    // holds a single entry.
    EXPECT_TRUE(AppDriver::tapView(submit));
    EXPECT_EQ(calls(), "sent:hello");

    // Upload is not blocked by the earlier send and passes on the text as it stands.
    ASSERT_TRUE(AppDriver::tapView(composer->uploadButton()));
    text->insertText("!");
    EXPECT_TRUE(submit->isEnabled());
    ASSERT_TRUE(AppDriver::tapView(submit));
    EXPECT_EQ(calls(), "sent:hello|upload:hello|sent:hello!");
}

TEST_F(ChatReportCommentViewTest, ScriptTextOverTheLimitCannotBeSentUntilAShortTextReplacesIt) {
    // Joining 12002 empty slots puts 12001 separators between them, one character over the limit.
    eval("var long = new Array(12002).join('x');");
    // The callback logs the length and not the text, so a wrong send would show up as a short
    // entry.
    configure("{commentText: long, onCommentSentCallback: function (t) { calls.push(t.length); }}");
    EXPECT_FALSE(composer->errorMessage()->isHidden());
    EXPECT_EQ(text->layer()->borderColor(), UIColorTallyvane::brandRed());
    EXPECT_FALSE(submit->isUserInteractionEnabled());
    // The result of the tap is not checked here; what counts is that the send callback is not
    // reached.
    AppDriver::tapView(submit);
    EXPECT_EQ(calls(), "");

    configure("{commentText: 'short', onCommentSentCallback: function (t) { calls.push(t); }}");
    EXPECT_TRUE(composer->errorMessage()->isHidden());
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::brandGreen());
    EXPECT_TRUE(submit->isUserInteractionEnabled());
    ASSERT_TRUE(AppDriver::tapView(submit));
    EXPECT_EQ(calls(), "short");
}

TEST_F(ChatReportCommentViewTest, TheInputBarsSeparatorTakesThePaletteSeparatorColour) {
    EXPECT_EQ(bar->separatorView()->backgroundColor(), UIColorTallyvane::separator());
}

TEST_F(ChatReportCommentViewTest, AGrowingCommentRowRemeasuresItsTableWithoutAnimationAndStaysAtTheBottom) {
    // Registers a nib made in code, whose factory returns a new 390 by 100 cell each time it is
    // called.
    UINib::registerNib("CommentFillerCell", [](const std::shared_ptr<NSObject>&) -> UINib::Objects {
        auto cell = std::make_shared<UITableViewCell>();
        cell->setFrame(CGRect(0, 0, 390, 100));
        return {cell};
    });
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 300));
    table->setRowHeight(UITableViewAutomaticDimension);
    window->addSubview(table);
    auto source = std::make_shared<CommentTable>();
    table->setDataSource(source);
    table->setDelegate(source);
    table->registerNib(UINib::nibWithNibName("ReportControllerCommentViewCell"), "comment");
    table->registerNib(UINib::nibWithNibName("CommentFillerCell"), "filler");
    table->reloadData();
    // The index path is section 0, row 9. Scrolling there and laying out brings the comment row on
    // screen, so that the table has a cell to return for it.
    table->scrollToRowAtIndexPath(NSIndexPath{0, 9}, UITableViewScrollPosition::Bottom, false);
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<ReportControllerCommentViewCell>(
        table->cellForRowAtIndexPath(NSIndexPath{0, 9}));
    ASSERT_NE(cell, nullptr);
    auto rowText = cell->commentView()->editText();
    double rowHeight = table->rectForRowAtIndexPath(NSIndexPath{0, 9}).height();
    // Drops the entries left by the first scroll, so that later ones come from the text change
    // alone.
    source->animationsOnAtScroll.clear();
    auto& animator = UIViewAnimator::shared();
    // The animator's log is shared and keeps growing, so the test remembers its length and looks
    // at what is added after it.
    std::size_t before = animator.animationsEnabledChanges().size();

    rowText->insertText("one line");
    EXPECT_EQ(animator.animationsEnabledChanges().size(), before);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 9}).height(), rowHeight);

    rowText->insertText("\ntwo\nthree");
    double grown = table->rectForRowAtIndexPath(NSIndexPath{0, 9}).height();
    EXPECT_GT(grown, rowHeight);
    // The row grows by exactly what the text view gained over its minimum of 36; the rest of the
    // row keeps its size.
    EXPECT_EQ(grown - rowHeight, rowText->frame().height() - 36);
    std::vector<bool> changes(animator.animationsEnabledChanges().begin() + before,
                              animator.animationsEnabledChanges().end());
    // Animations go off once and on once, and the single scroll recorded below falls between the
    // two.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(source->animationsOnAtScroll, std::vector<bool>{false});
    // The bottom is the content height less the table's 300 points, so the row being typed in
    // stays in view as it grows.
    EXPECT_EQ(table->contentOffset().y, table->contentSize().height - 300);
    EXPECT_TRUE(UIView::areAnimationsEnabled());

    // Out of its table, the row ignores height changes.
    cell->removeFromSuperview();
    // The mark is taken again because the growth above has added two entries.
    before = animator.animationsEnabledChanges().size();
    rowText->insertText(repeated("\nx", 5));
    EXPECT_EQ(animator.animationsEnabledChanges().size(), before);
    // Removes the nib registered by name at the start, so it does not outlast this test.
    UINib::unregisterNib("CommentFillerCell");
}
