/*
 * Checks the look and the editing of single report rows: header, title and comment entry. Set-up
 * writes images of different sizes, defines script helpers that build rows, and pushes one report
 * page, on which each test then shows its rows. An image is recognised by its width alone, so the
 * sizes chosen in set-up are what the avatar checks rely on. Edits go through the platform's tap,
 * type and paste driver, and the callbacks they cause are read back as recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/report/ChatReportCommentView.h"
#include "app/report/ReportControllerCommentViewCell.h"
#include "app/report/ReportControllerHeaderViewCell.h"
#include "app/report/ReportControllerTitleViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UITextViewEnhanced.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// An otherwise empty square picture; only its side length matters, as that is how the tests tell
// images apart.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// Gives 0 for a view without an image, so a blank avatar fails a width check and does not crash
// it.
double width(const std::shared_ptr<UIImageView>& view) {
    return view->image() ? view->image()->size().width : 0;
}
}  // namespace

class ReportRowsTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The three widths have to stay different: 5 is the default avatar, 6 the comment entry's
        // icon and 30 the downloaded picture.
        writeResource("avatar_default.png", png(5));
        writeResource("aidwright.png", png(6));
        // This one goes to the documents and not the resources, since it plays the file that a
        // finished download has stored.
        writeDocument("me.png", png(30));
        // The title helper always uses slot 0 for its save callback, so a test with title rows has
        // to pass that function first. The downloaded helper reports the end of a download as the
        // bridge would, with the file's name only when there is one.
        eval(R"(var row = function (type, data, readonly) {
            return {type: type, controllerID: type, isSelectable: false, isDeletable: false,
                    isReadonly: readonly === true, data: data};
        };
        var header = function (status, avatar) {
            return row('report_header', {status: status, submitterDisplayName: 'Ada Lovelace',
                                         submitterAvatar: avatar || ''});
        };
        var title = function (text, enforced, readonly) {
            return row('report_title', {title: 'Report name', text: text, defaultTitleEnforced: enforced,
                                        onTextSavedCallback: '_function#0'}, readonly);
        };
        var downloaded = function (url, ok, file) {
            return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                            JSON.stringify({url: url, success: ok, filename: file || ''}));
        };)");
        pushListPage("ReportController");
    }

    // Null when the section holds no title cell, so a test can assert on it before using the
    // field.
    std::shared_ptr<UITextView> titleText(std::size_t section) {
        auto title = cell<ReportControllerTitleViewCell>(section);
        return title ? title->titleTextField() : nullptr;
    }
};

// The status is matched whatever its letter case, and the pill's text and colours both follow from
// it.
TEST_F(ReportRowsTest, TheHeaderShowsTheCapitalisedStatusOnItsPillBesideTheSubmitter) {
    setRows(
        "[header('paid'), header('PAID'), header('on hold'), header('unreported'), header('UnReported')]");
    // One entry per row above, in the same order. "paid" and "PAID" share a result, and so do
    // "unreported" and "UnReported", the only status here with a border.
    const struct {
        const char* text;
        std::shared_ptr<UIColor> background;
        std::shared_ptr<UIColor> color;
        double border;
    } cases[] = {
        {"Paid", UIColorTallyvane::reportStatusPaid(), UIColorTallyvane::reportStatusPaidText(), 0},
        {"Paid", UIColorTallyvane::reportStatusPaid(), UIColorTallyvane::reportStatusPaidText(), 0},
        {"On Hold", UIColorTallyvane::textSupporting(), UIColor::whiteColor(), 0},
        {"Unreported", UIColor::whiteColor(), UIColorTallyvane::textSupporting(), 1},
        {"Unreported", UIColor::whiteColor(), UIColorTallyvane::textSupporting(), 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto header = cell<ReportControllerHeaderViewCell>(i);
        ASSERT_NE(header, nullptr);
        auto pill = header->statusLabel();
        EXPECT_EQ(pill->text(), cases[i].text);
        EXPECT_TRUE(pill->backgroundColor()->isEqual(*cases[i].background));
        EXPECT_TRUE(pill->textColor()->isEqual(*cases[i].color));
        EXPECT_EQ(pill->layer()->borderWidth(), cases[i].border);
        // The border colour is checked only where a border is drawn, as it means nothing at width
        // 0.
        if (cases[i].border > 0) {
            EXPECT_EQ(pill->layer()->borderColor(), UIColorTallyvane::border());
        }
        EXPECT_EQ(header->submitterDisplayNameLabel()->text(), "Ada Lovelace");
        EXPECT_EQ(header->topMarginConstraint()->constant(), 15);
    }
    auto avatar = cell<ReportControllerHeaderViewCell>(0)->submitterAvatarImageView();
    // A radius of half the width makes the picture a circle, and the mask below is what cuts the
    // corners off.
    EXPECT_EQ(avatar->layer()->cornerRadius(), avatar->frame().width() / 2);
    EXPECT_TRUE(avatar->layer()->masksToBounds());
    // The header was sent an empty avatar, so the 5-point default is shown.
    EXPECT_EQ(width(avatar), 5);
}

// Two headers wait for different addresses, which shows that a finished download changes only the
// row that asked for it.
TEST_F(ReportRowsTest, ARemoteAvatarShowsTheDefaultUntilItArrivesAndKeepsItWhenItFails) {
    const std::string arriving = "https://people.example.com/ada.png";
    const std::string failing = "https://people.example.com/gone.png";
    setRows("[header('draft', '" + arriving + "'), header('draft', '" + failing + "')]");
    auto first = cell<ReportControllerHeaderViewCell>(0)->submitterAvatarImageView();
    auto second = cell<ReportControllerHeaderViewCell>(1)->submitterAvatarImageView();
    EXPECT_EQ(width(first), 5);
    EXPECT_EQ(width(second), 5);
    EXPECT_EQ(evalString("downloaded('" + arriving + "', true, 'me.png')"), "true");
    EXPECT_EQ(evalString("downloaded('" + failing + "', false)"), "true");
    // The result is delivered through the run loop, so it has to run dry before the pictures are
    // compared.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(width(first), 30);
    // A failed download leaves the default in place and does not blank the avatar.
    EXPECT_EQ(width(second), 5);
}

// The name goes out when Save is pressed and not while typing. Return is swallowed, but a line
// break that arrives by pasting is kept.
TEST_F(ReportRowsTest, SaveSendsTheWholeNameOnceAndReturnAddsNothing) {
    setRows("[title('Trip', false)]", "[record('saved')]");
    auto text = titleText(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->keyboardType(), UIKeyboardType::NumbersAndPunctuation);
    auto bar = std::dynamic_pointer_cast<UIToolbar>(text->inputAccessoryView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->frame().width(), UIScreen::mainScreen().bounds().width());
    EXPECT_EQ(bar->frame().height(), 44);
    EXPECT_EQ(bar->tintColor(), UIColorTallyvane::brandGreen());
    ASSERT_EQ(bar->items().size(), 2u);
    EXPECT_EQ(bar->items()[0]->systemItem(), UIBarButtonSystemItem::FlexibleSpace);
    EXPECT_EQ(bar->items()[1]->title(), "Save");
    EXPECT_EQ(bar->items()[1]->style(), UIBarButtonItemStyle::Done);

    // The driver types into the first responder, so the field has to be tapped first.
    ASSERT_TRUE(AppDriver::tapView(text));
    ASSERT_TRUE(text->isFirstResponder());
    EXPECT_TRUE(AppDriver::typeText(" 2"));
    EXPECT_TRUE(AppDriver::pressReturn());
    EXPECT_EQ(text->text(), "Trip 2");
    // Neither the typing nor the return key may have sent anything yet.
    EXPECT_EQ(events(), "");
    UIPasteboard::generalPasteboard().setString(std::string("\nDay two"));
    EXPECT_TRUE(AppDriver::paste());
    EXPECT_EQ(text->text(), "Trip 2\nDay two");

    EXPECT_TRUE(bar->items()[1]->fire());
    EXPECT_FALSE(text->isFirstResponder());
    EXPECT_EQ(events(), "saved:Trip 2\nDay two");
    clearEvents();
    // Save does not depend on the field being edited: fired again, it sends the current text once
    // more.
    EXPECT_TRUE(bar->items()[1]->fire());
    EXPECT_EQ(events(), "saved:Trip 2\nDay two");

    clearEvents();
    // A title without text must clear what the reused cell still shows. The bar fetched earlier is
    // used on, and its Save now sends an empty name.
    setRows("[title(undefined, false)]", "[record('saved')]");
    EXPECT_EQ(titleText(0)->text(), "");
    EXPECT_TRUE(bar->items()[1]->fire());
    EXPECT_EQ(events(), "saved:");
}

// Scrolling the list ends an edit without saving it, while the typed text stays in the field.
TEST_F(ReportRowsTest, AListScrollEndsEditingWithTheCaretAtTheStartAndSendsNothing) {
    setRows("[title('Trip', true), title('Locked', false, true)]", "[record('saved')]");
    auto text = titleText(0);
    ASSERT_TRUE(AppDriver::tapView(text));
    EXPECT_TRUE(AppDriver::typeText("s"));
    // The page is told of the drag directly, so no real scrolling moves the rows under the test.
    screen->scrollViewWillBeginDragging(*screen->tableView());
    EXPECT_FALSE(text->isFirstResponder());
    // The caret goes back to the start, so a long name shows its beginning again.
    EXPECT_EQ(text->selectedRange().location, 0u);
    EXPECT_EQ(text->text(), "Trips");
    EXPECT_EQ(events(), "");

    auto locked = titleText(1);
    // The third argument made this row read-only, so the tap must not start an edit.
    AppDriver::tapView(locked);
    EXPECT_FALSE(locked->isFirstResponder());

    // The first title has defaultTitleEnforced set and shows its note, 12 points high with a
    // margin of 2.5. The second has not, and both values drop to 0 so that the hidden note takes
    // no room.
    const struct {
        std::size_t section;
        double height;
        double top;
    } notes[] = {{0, 12, 2.5}, {1, 0, 0}};
    for (const auto& note : notes) {
        auto title = cell<ReportControllerTitleViewCell>(note.section);
        EXPECT_EQ(title->autoGeneratedTitleLabelHeightConstraint()->constant(), note.height);
        EXPECT_EQ(title->autoGeneratedTitleLabelTopMarginConstraint()->constant(), note.top);
        EXPECT_EQ(title->autoGeneratedTitleLabel()->isHidden(), note.height == 0);
        EXPECT_EQ(title->titleLabel()->text(), "Report name");
    }
}

// Runs the three rows on one page, to show that each callback reaches its own function when
// several rows share one list of them.
TEST_F(ReportRowsTest, AScriptTalksToTheCommentEntryHeaderAndTitleRows) {
    // Slot 0 belongs to the title by way of its helper, so the comment entry takes 1 and 2,
    // matching the order of the recorders below.
    setRows(
        "[header('draft'), title('Old', false),"
        " row('report_comment_entry', {commentText: '', onCommentChangedCallback: '_function#1',"
        "                              onCommentSentCallback: '_function#2'})]",
        "[record('saved'), record('changed'), record('sent')]");
    auto comment = cell<ReportControllerCommentViewCell>(2);
    ASSERT_NE(comment, nullptr);
    auto composer = comment->commentView();
    EXPECT_EQ(comment->bottomMarginConstraint()->constant(), 15);
    // The row names no avatar, and the 6-point picture is the one a comment entry falls back to,
    // not the 5-point default of the header.
    EXPECT_EQ(width(composer->userIcon()), 6);

    ASSERT_TRUE(AppDriver::tapView(composer->editText()));
    EXPECT_TRUE(AppDriver::typeText("hi"));
    // Typing may set off the send button's fade, so a second is let pass before the button is
    // tapped.
    RunLoop::main().advance(1);
    ASSERT_TRUE(AppDriver::tapView(composer->submitButton()));
    EXPECT_EQ(events(), "changed:h changed:hi sent:hi");
    clearEvents();

    auto name = titleText(1);
    ASSERT_TRUE(AppDriver::tapView(name));
    EXPECT_TRUE(AppDriver::typeText(" trip"));
    // Item 1 is Save; item 0 is the flexible space that pushes it to the right.
    std::dynamic_pointer_cast<UIToolbar>(name->inputAccessoryView())->items()[1]->fire();
    EXPECT_EQ(events(), "saved:Old trip");
}
