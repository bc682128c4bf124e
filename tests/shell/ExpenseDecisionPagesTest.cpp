/*
 * Opens expense pages by name from the test scripts, fills their rows or banner over the bridge,
 * then taps the native views and compares the events that come back with the ones expected. SetUp
 * writes square pictures of different sizes, so the width of a shown image tells which file it was
 * read from. The tests follow one order: push, fill, look up the cell or panel, tap, settle, read
 * the events. The events gather in one record, so tests clear it before a step whose events they
 * want to see alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/expense/page/ExpenseViewController.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/report/tabs/ExpensesControllerExpenseViewCell.h"
#include "app/uikit/TwoChoicePanel.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// The side length serves as the picture's identity: a file written with png(30) is recognised
// later because width() returns 30 for it.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// Gives 0 for a null view as well as for a view without an image, so a missing picture fails the
// comparison instead of crashing. No test picture has side 0, which keeps the two outcomes apart.
double width(const std::shared_ptr<UIImageView>& view) {
    return view && view->image() ? view->image()->size().width : 0;
}

// Stands both in the row and in the download report, so that the two refer to the same receipt.
const char* const kReceiptURL = "https://receipts.example.com/r1.png";
}  // namespace

// The expenses tab and the merge, attach and review pages, opened and filled by the scripts.
class ExpenseDecisionPagesTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The five sides 7, 8, 6, 11 and 30 must stay different. If two were equal, a width check
        // could pass with the wrong picture on show.
        writeResource("thumbnail-missing-receipt.png", png(7));
        writeResource("thumbnail-distance.png", png(8));
        writeResource("empty-receipt.png", png(6));
        writeResource("empty-upload-receipt.png", png(11));
        // Written as a document, not as a resource, because it plays the downloaded file:
        // downloaded() passes its name along with the URL.
        writeDocument("r1.png", png(30));
        // In expense() the keys of extra are copied over the defaults, so a test names just what
        // differs; without extra the row is a 'distance' expense with no receipt path.
        // placeholder() leaves onButtonTapCallback out altogether when no function is given. A
        // string '_function#0' stands for the first entry of the functions array passed in the
        // same call.
        eval(R"(var row = function (type, data) {
            return {type: type, controllerID: 'expenses', isSelectable: true, isDeletable: false, isReadonly: false,
                    data: data};
        };
        var expense = function (extra) {
            var data = {reportName: 'March', status: 'outstanding', merchant: 'Cafe', amount: '$1', expenseType: 'distance',
                        isCapturelyRunning: false, hasCapturelyFailed: false, isCheckingCapturely: false,
                        isUploading: false, isUnsynced: false, isPendingExpense: false};
            for (var key in (extra || {})) data[key] = extra[key];
            return row('expense', data);
        };
        var placeholder = function (callback) {
            var data = {title: 'Nothing here', subtitle: 'Add one'};
            if (callback) data.onButtonTapCallback = callback;
            return row('generic_placeholder', data);
        };
        var op = function (id, name, args, functions) {
            return bridge({viewHostID: id, isInvokeMethod: true, methodName: name}, args, functions);
        };
        var downloaded = function (url, ok, file) {
            return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                            JSON.stringify({url: url, success: ok, filename: file || ''}));
        };)");
    }

    // Sets up the page's banner with a recording "onButtonTapped" and the flag given.
    void setUpBanner(const std::string& id, const std::string& flag) {
        // Both strings are pasted into the script as they are: id is an expression such as ids.L,
        // flag a whole "name: value" pair. A failing ASSERT leaves this helper but not the test
        // that called it, which is why callers check the panel for null themselves.
        ASSERT_EQ(evalString("op(" + id + ", 'setupControlBanner', {onButtonTapped: '_function#0', " + flag +
                             "}, [record('tapped')])"),
                  "true");
        settle();
    }

    // Returns null for an empty banner and also when its first subview is some other kind of view.
    static std::shared_ptr<TwoChoicePanel> panelIn(const std::shared_ptr<UIView>& banner) {
        return banner->subviews().empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<TwoChoicePanel>(banner->subviews().front());
    }
};

TEST_F(ExpenseDecisionPagesTest, TheTabShowsAReceiptOnceDownloadedAndDropsItForARowWithout) {
    pushListPage("ExpensesController");
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "ExpensesListViewControllerDelegate");
    setRows("[expense({receiptThumbnailFilePath: '" + std::string(kReceiptURL) + "'})]");
    auto card = cell<ExpensesControllerExpenseViewCell>(0);
    ASSERT_NE(card, nullptr);
    // The row names a receipt that has not arrived yet, so the cell shows
    // thumbnail-missing-receipt.png, side 7.
    EXPECT_EQ(width(card->receiptThumbnailImageView()), 7);
    EXPECT_EQ(evalString("downloaded('" + std::string(kReceiptURL) + "', true, 'r1.png')"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(width(card->receiptThumbnailImageView()), 30);
    EXPECT_TRUE(card->receiptThumbnailShouldFillSpace());

    // The same cell shows a row without a receipt while the first row's download still runs.
    const std::string late = "https://receipts.example.com/late.png";
    // The first call leaves the cell waiting for late.png; the second refills it before that
    // download is reported.
    setRows("[expense({receiptThumbnailFilePath: '" + late + "'})]");
    setRows("[expense()]");
    // The check below means something only if the cell was reused, since a new cell would have no
    // download waiting.
    ASSERT_EQ(cell<ExpensesControllerExpenseViewCell>(0), card);
    EXPECT_EQ(evalString("downloaded('" + late + "', true, 'r1.png')"), "true");
    RunLoop::main().runUntilIdle();
    // The late report names r1.png, so a cell that still took it would show width 30. Width 8 is
    // the distance picture that belongs to the present row.
    EXPECT_EQ(width(card->receiptThumbnailImageView()), 8);
    EXPECT_FALSE(card->receiptThumbnailShouldFillSpace());
}

TEST_F(ExpenseDecisionPagesTest, TheMergeBannerReportsEachTapOnceWhateverTheMergeColour) {
    pushListPage("MergeExpensesResolveController");
    setRows("[expense()]");
    // With the flag false the merge button still has the default colour and still reports its tap.
    setUpBanner("ids.L", "mergeButtonEnabled: false");
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 60);
    auto panel = panelIn(screen->controlBannerView());
    ASSERT_NE(panel, nullptr);
    auto ignore = panel->leftButton();
    auto merge = panel->rightButton();
    EXPECT_EQ(ignore->titleForState(UIControlStateNormal), "Ignore");
    EXPECT_EQ(merge->titleForState(UIControlStateNormal), "Merge Expense");
    EXPECT_TRUE(merge->backgroundColor()->isEqual(*UIColorTallyvane::buttonDefault()));
    EXPECT_EQ(events(), "");

    ASSERT_TRUE(AppDriver::tapView(merge));
    ASSERT_TRUE(AppDriver::tapView(ignore));
    settle();
    // One entry for each tap, in the order of the taps; a handler attached twice would show up as
    // a repeated entry.
    EXPECT_EQ(events(), "tapped:merge tapped:ignore");

    // The banner has no update of its own: the page's banner collapses.
    EXPECT_EQ(evalString("op(ids.L, 'updateControlBanner', {mergeButtonEnabled: true})"), "true");
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 0);
}

TEST_F(ExpenseDecisionPagesTest, TheReviewBannerReportsItsDecisionsAndCanHideReject) {
    for (bool rejectHidden : {false, true}) {
        SCOPED_TRACE(rejectHidden);
        clearEvents();
        // Forgets the id from the previous pass, so the lookup below cannot find the earlier page
        // if this push yields none.
        eval("ids.E = undefined;");
        eval(
            "nav('pushView', {viewName: 'ExpenseView', name: 'GuidedReviewExpenseController'}, "
            "lifecycle('E'))");
        settle();
        auto page = std::dynamic_pointer_cast<ExpenseViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.E").toDouble())));
        ASSERT_NE(page, nullptr);
        // Drops the lifecycle events of the push, so the empty record checked further down shows
        // that setting up the banner reports nothing.
        clearEvents();
        setUpBanner("ids.E", std::string("rejectButtonHidden: ") + (rejectHidden ? "true" : "false"));
        EXPECT_EQ(page->controlBannerViewHeightContraint()->constant(), 60);
        auto panel = panelIn(page->controlBannerView());
        ASSERT_NE(panel, nullptr);
        auto reject = panel->leftButton();
        auto approve = panel->rightButton();
        EXPECT_EQ(reject->titleForState(UIControlStateNormal), "Reject");
        EXPECT_EQ(approve->titleForState(UIControlStateNormal), "Approve");
        EXPECT_EQ(reject->isHidden(), rejectHidden);
        EXPECT_EQ(events(), "");

        ASSERT_TRUE(AppDriver::tapView(approve));
        if (!rejectHidden) {
            ASSERT_TRUE(AppDriver::tapView(reject));
        }
        settle();
        EXPECT_EQ(events(), rejectHidden ? "tapped:approve" : "tapped:approve tapped:reject");
        if (rejectHidden) {
            // With reject hidden, approve takes over its space: it starts at 20 and ends 10 before
            // the panel's right edge. A panel 390 wide would give it a width of 360.
            EXPECT_EQ(approve->frame().origin.x, 20);
            EXPECT_EQ(approve->frame().maxX(), panel->bounds().width() - 10);
        } else {
            EXPECT_EQ(approve->frame().width(), reject->frame().width());
        }
    }
}

TEST_F(ExpenseDecisionPagesTest, TheAttachPlaceholderPictureCallsTheRowFunction) {
    pushListPage("AttachExpenseController");
    setRows("[placeholder('_function#0')]", "[record('attach')]");
    auto empty = cell<GenericPlaceholderViewCell>(0);
    ASSERT_NE(empty, nullptr);
    // Side 11 is empty-upload-receipt.png, so this page does not use the picture of side 6.
    EXPECT_EQ(width(empty->iconImageView()), 11);
    EXPECT_EQ(events(), "");
    ASSERT_TRUE(AppDriver::tapView(empty->iconImageView()));
    settle();
    EXPECT_EQ(events(), "attach");

    // Refilled for a row without a function, the picture calls nothing.
    setRows("[placeholder()]");
    // Same cell as before, so the function of the earlier row has to be gone from it for the next
    // tap to stay silent.
    ASSERT_EQ(cell<GenericPlaceholderViewCell>(0), empty);
    clearEvents();
    ASSERT_TRUE(AppDriver::tapView(empty->iconImageView()));
    settle();
    EXPECT_EQ(events(), "");

    // This page accepts the call and returns "true", yet its banner keeps height 0.
    EXPECT_EQ(evalString("op(ids.L, 'setupControlBanner', {})"), "true");
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 0);
}
