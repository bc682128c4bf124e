/*
 * Feeds two rows, an action entry and a comment, into the report page's list and follows the
 * user's taps back to the scripts. The scripts first register one function for links and one for
 * attachments; both push into a shared list, whose order is checked at the end. The comment's
 * image comes from a local HTTP server, so the test has to wait for the real load before it taps
 * the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/report/ReportControllerHistoryDetailCell.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/html/HTMLLazyImageView.h"
#include "platform/html/HTMLTextContentView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"
#include "tests/support/LocalHTTPServer.h"

class ReportHistoryRowsTest : public ListPageFixture {};

// The scripts set the page's callbacks, then send an action entry with a link and a comment
// with a web image; the user's taps reach the scripts' functions.
TEST_F(ReportHistoryRowsTest, TapsOnAHistoryLinkAndALoadedCommentImageCallTheScriptsFunctions) {
    LocalHTTPServer server;
    server.reply("/p.png", LocalHTTPServer::Reply(200, *ImageCodec::encodePNG(ImageBitmap(80, 40))));
    const std::string image = server.url("/p.png");
    pushListPage("ReportController");
    // Every row needs the date and avatar fields, so historyRow fills them in and the rows below
    // give only what differs.
    eval(R"(var got = [];
        var op = function (name, args, functions) {
            return bridge({viewHostID: ids.L, isInvokeMethod: true, methodName: name}, args, functions);
        };
        var historyRow = function (type, data) {
            data.shortCreated = 'Jan 2'; data.createdFormatted = 'January 2'; data.avatar = '';
            return {type: type, controllerID: 'r', isSelectable: false, isDeletable: false, isReadonly: true,
                    data: data};
        };)");
    // The '_function#0' in the arguments stands for the first entry of the functions array passed
    // next to them.
    EXPECT_EQ(evalString("op('setLinkClickedCallback', {linkClickedCallback: '_function#0'}, "
                         "[function (u) { got.push('link:' + u); }])"),
              "true");
    EXPECT_EQ(evalString("op('setAttachmentTappedCallback', {attachmentTappedCallback: '_function#0'}, "
                         "[function (u) { got.push('attachment:' + u); }])"),
              "true");
    // The raw string is split to insert the image's address: the quote just before the closing
    // parenthesis belongs to the HTML attribute, and the second piece starts with its partner.
    setRows(R"([historyRow('report_history', {person: [{text: 'Ann'}],
                    message: [{type: 'TEXT', text: 'Hello '}, {type: 'LINK', text: 'here', href: 'h'}]}),
                historyRow('report_history_comment', {person: [{text: 'Bo'}],
                    message: [{html: 'Look <img src=")" +
            image + R"(">'}]})])");

    auto detail = cell<ReportControllerHistoryDetailCell>(0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->messageLabel()->text(), "Hello here");
    // The tap lands at x = 45. "Hello " covers 0 to 36 and the link 36 to 60, so the touch falls
    // on its second letter.
    auto label = detail->messageLabel();
    // "here" starts after six characters of 6 points in the 12-point font.
    AppDriver::tapAtPoint(label->convertPointToView(CGPoint{6 * 7 + 3, 5}, nullptr));
    settle();

    auto comment = cell<ReportControllerHistoryCommentCell>(1);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->personLabel()->text(), "Bo");
    auto& views = comment->htmlTextView()->customViews();
    ASSERT_EQ(views.size(), 1u);
    auto lazy = std::dynamic_pointer_cast<HTMLLazyImageView>(views[0]);
    ASSERT_NE(lazy, nullptr);
    // The picture loads in the background. Waiting for it, for 10 seconds at most, matters because
    // the test is about a tap on a loaded image.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return lazy->image() != nullptr; }, 10));
    // Asked for with the app's user agent, as the app's own requests are.
    ASSERT_EQ(server.requestsTo("/p.png").size(), 1u);
    EXPECT_EQ(server.requestsTo("/p.png")[0].header("User-Agent"), "NewTallyvane");
    settle();
    AppDriver::tapView(lazy);
    settle();
    EXPECT_EQ(evalString("got.join('|')"), "link:h|attachment:" + image);
}
