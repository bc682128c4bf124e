/*
 * Feeds JSON rows to an ExpensesListViewControllerDelegate and reads back what it puts into the
 * table cells. A test builds a row with row() or expense(), lets makeListItem turn it into a list
 * item and passes that with a cell to configure; fill does these steps for expense cards. Pictures
 * are recognised by their width, so SetUp writes them before a cell is filled. Several tests fill
 * one cell repeatedly, because a reused cell must not keep the state of its former row. Animations
 * are counted in the shared UIViewAnimator, so a test sees what really runs and not just what a
 * flag says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/report/tabs/ExpensesControllerExpenseViewCell.h"
#include "app/report/tabs/ExpensesListViewControllerDelegate.h"
#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/CapturelyningAnimatedLabel.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/report/TabRowsFixture.h"
#include "tests/support/LogMark.h"

namespace {
// Running animations of these views.
long animationsOf(std::initializer_list<const UIView*> views) {
    // A record's view is locked to be compared, and the lock gives null once the view is gone. A
    // null pointer among the views would match such a record, so callers need to pass live views.
    const auto& running = UIViewAnimator::shared().runningAnimations();
    return std::count_if(running.begin(), running.end(), [&views](const auto& record) {
        return std::find(views.begin(), views.end(), record.view.lock().get()) != views.end();
    });
}

// One running dot is enough for true, so false proves that all three stand still.
bool dotsAnimate(CapturelyningAnimatedLabel& label) {
    return animationsOf({label.dot1Label().get(), label.dot2Label().get(), label.dot3Label().get()}) > 0;
}

// The side length is what identifies a picture later: png(9) written to a file is recognised by a
// width of 9 in the image view.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// A subclass that fills placeholders its own way.
class CountingPlaceholderDelegate : public ExpensesListViewControllerDelegate {
public:
    // The base method is deliberately not called, so the cell keeps its loaded texts and the
    // counter is the only trace of the call.
    void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                  const std::shared_ptr<GenericPlaceholderListItem>& item) override {
        ++placeholders;
    }
    int placeholders = 0;
};
}  // namespace

// Holds one delegate for the tests of the expenses tab. GoogleTest builds a new fixture object for
// each test, so nothing set on the delegate carries over to the next.
class ExpensesTabTest : public TabRowsFixture {
protected:
    void SetUp() override {
        TabRowsFixture::SetUp();
        // Sizes tell the pictures apart.
        writeResource("empty-receipt.png", png(6));
        writeResource("thumbnail-missing-receipt.png", png(7));
        writeResource("thumbnail-distance.png", png(8));
        writeResource("icon-distance.png", png(9));
        writeResource("app/img/receipt-icon.png", png(10));
        // This is a document, not a resource like the five above. It is the one picture the
        // thumbnail test expects to fill its space.
        writeDocument("receipt.png", png(30));
    }

    // An expense row: a plain expense with `extra` (JSON members) replacing or adding keys.
    static Value expense(const std::string& extra = "") {
        // The extra members come after the defaults, so a replaced key stands twice in the text,
        // for example "status": "outstanding" and later "status": "in review". Replacing therefore
        // relies on the parser keeping the later value. An empty extra adds no comma, which would
        // make the JSON invalid.
        return row("expense", R"({"reportName": "March travel", "status": "outstanding", "merchant": "Cafe",
                                  "amount": "$12.00", "expenseType": "cash", "expenseTypeDetails": "Cash",
                                  "isCapturelyRunning": false, "hasCapturelyFailed": false,
                                  "isCheckingCapturely": false, "isUploading": false, "isUnsynced": false,
                                  "isPendingExpense": false)" +
                                  (extra.empty() ? "" : ", " + extra) + "}");
    }

    // Without a cell a new one is loaded; with one, that cell is filled again, which is how the
    // tests imitate reuse. The result is null when loading fails, so a test has to assert it
    // before use.
    std::shared_ptr<ExpensesControllerExpenseViewCell> fill(
        const Value& model, std::shared_ptr<ExpensesControllerExpenseViewCell> cell = nullptr) {
        if (!cell) cell = loadCell<ExpensesControllerExpenseViewCell>("ExpensesControllerExpenseViewCell");
        if (cell) delegate.configure(cell, delegate.makeListItem(model), cell == nullptr);
        return cell;
    }

    ExpensesListViewControllerDelegate delegate;
};

TEST_F(ExpensesTabTest, RowKindsGetTheirCellsEstimatesAndSpacing) {
    EXPECT_EQ(delegate.sectionSpacing(), 12);
    // Both banner calls get a plain view and an empty Value, and both answer with a height of 0.
    EXPECT_EQ(delegate.setupControlBanner(std::make_shared<UIView>(), Value()), 0);
    EXPECT_EQ(delegate.updateControlBanner(std::make_shared<UIView>(), Value()), 0);
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 800));
    // Registration has to come before the dequeues below, which use the row type itself as the
    // reuse identifier.
    delegate.registerCells(table);
    const struct {
        const char* type;
        int estimate;
        const char* cell;
    } kinds[] = {{"expense", 112, "ExpensesControllerExpenseViewCell"},
                 {"generic_placeholder", 350, "GenericPlaceholderViewCell"},
                 {"sectionHeader", 50, "SectionHeaderViewCell"},
                 {"loadingMore", 400, "LoadingListItemViewCell"}};
    // One type string is used in four places: the height estimate, the reuse identifier, the row
    // and the finished list item. A new row kind has to agree in all of them.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        EXPECT_EQ(delegate.estimatedRowHeight(kind.type), kind.estimate);
        auto cell = table->dequeueReusableCellWithIdentifier(kind.type, NSIndexPath{0, 0});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(NSStringFromClassOf(*cell), kind.cell);
        EXPECT_EQ(delegate.makeListItem(row(kind.type, "{}"))->type(), kind.type);
    }
}

TEST_F(ExpensesTabTest, SharedRowsShowTheirTextsAndAnUnknownTypeIsLogged) {
    auto placeholder = loadCell<GenericPlaceholderViewCell>("GenericPlaceholderViewCell");
    ASSERT_NE(placeholder, nullptr);
    // The row below names neither a button title nor a callback. A title planted beforehand shows
    // whether configure clears it: "Old" has to become an empty string.
    placeholder->addButton()->setTitle("Old", UIControlStateNormal);
    delegate.configure(
        placeholder,
        delegate.makeListItem(row("generic_placeholder", R"({"title": "No expenses", "subtitle": "Yet"})")),
        true);
    EXPECT_EQ(placeholder->title()->text(), "No expenses");
    EXPECT_EQ(placeholder->subtitle()->text(), "Yet");
    EXPECT_EQ(placeholder->addButton()->titleForState(UIControlStateNormal), "");
    EXPECT_TRUE(placeholder->onButtonTapCallback().isAbsent());
    // Width 6 is empty-receipt.png, chosen although the row names no picture.
    EXPECT_EQ(width(placeholder->iconImageView()), 6);

    auto loading = loadCell<LoadingListItemViewCell>("LoadingListItemViewCell");
    ASSERT_NE(loading, nullptr);
    delegate.configure(loading, delegate.makeListItem(row("loadingMore", R"({"text": "Loading expenses"})")),
                       true);
    EXPECT_EQ(loading->titleLabel()->text(), "Loading expenses");
    EXPECT_TRUE(same(loading->mainView()->backgroundColor(), UIColorTallyvane::background()));

    auto header = loadCell<SectionHeaderViewCell>("SectionHeaderViewCell");
    ASSERT_NE(header, nullptr);
    delegate.configure(header, delegate.makeListItem(row("sectionHeader", R"({"title": "This week"})")),
                       true);
    EXPECT_EQ(header->titleLabel()->text(), "This week");
    EXPECT_TRUE(header->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(12)));
    EXPECT_TRUE(same(header->titleLabel()->textColor(), UIColorTallyvane::textHeading()));
    EXPECT_EQ(header->topMarginConstraint()->constant(), 0);

    // The mark is taken before the item is built, so the count of 2 below covers makeListItem and
    // configure together.
    const LogMark mark;
    auto odd = delegate.makeListItem(row("trip", "{}"));
    // An unknown type still yields an item and not null, so the configure call that follows has
    // something to work on.
    ASSERT_NE(odd, nullptr);
    delegate.configure(header, odd, false);
    EXPECT_EQ(mark.countSince("Unable to find proper handler for cell of type 'trip'"), 2);
    // The header keeps its text from the row before: an item of unknown type leaves the cell
    // alone.
    EXPECT_EQ(header->titleLabel()->text(), "This week");
}

TEST_F(ExpensesTabTest, ASubclassPlaceholderFillingIsReachedThroughConfigure) {
    CountingPlaceholderDelegate subclass;
    auto placeholder = loadCell<GenericPlaceholderViewCell>("GenericPlaceholderViewCell");
    ASSERT_NE(placeholder, nullptr);
    // The call goes through the public configure and not straight to the override, which proves
    // that the base class dispatches virtually.
    subclass.configure(placeholder, subclass.makeListItem(row("generic_placeholder", R"({"title": "T"})")),
                       true);
    EXPECT_EQ(subclass.placeholders, 1);
    // The row's "T" does not arrive, because the override replaces the base filling instead of
    // adding to it.
    EXPECT_EQ(placeholder->title()->text(), "");
}

TEST_F(ExpensesTabTest, ACardShowsItsTextsStylesAndFlags) {
    auto cell = fill(expense(R"("status": "in review", "isPendingExpense": true, "isUnsynced": true,
                                "expenseType": "distance")"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reportNameLabel()->text(), "March travel");
    // Each word of the status gets a capital, so "in review" becomes "In Review".
    EXPECT_EQ(cell->statusLabel()->text(), "In Review");
    EXPECT_EQ(cell->merchantLabel()->text(), "Cafe");
    EXPECT_EQ(cell->amountLabel()->text(), "$12.00");
    EXPECT_EQ(cell->expenseTypeDetailsLabel()->text(), "Cash");
    // Width 9 is icon-distance.png, which follows from the expense type "distance".
    EXPECT_EQ(width(cell->expenseTypeIconImageView()), 9);
    // A pending expense opens its label to a width of 50; the second row below closes it to 0
    // again.
    EXPECT_EQ(cell->pendingLabelWidth()->constant(), 50);
    EXPECT_FALSE(cell->unsyncedIconImageView()->isHidden());
    EXPECT_TRUE(cell->amountLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(17)));
    EXPECT_TRUE(cell->merchantLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(14)));
    EXPECT_TRUE(same(cell->reportNameLabel()->textColor(), UIColorTallyvane::textSupporting()));
    EXPECT_EQ(cell->topMarginConstraint()->constant(), 3);
    EXPECT_EQ(cell->spinner()->thickness(), 3);

    // The same cell for another row keeps nothing of the first.
    fill(expense(R"("status": "outstanding", "merchant": 4, "isUnsynced": true, "isUploading": true)"), cell);
    EXPECT_EQ(cell->statusLabel()->text(), "Outstanding");
    // The merchant 4 is a number and not a string. It gives an empty label, neither "4" nor the
    // former "Cafe".
    EXPECT_EQ(cell->merchantLabel()->text(), "");
    EXPECT_EQ(cell->pendingLabelWidth()->constant(), 0);
    // isUnsynced is true in both rows, but this one is also uploading, and then the icon is not
    // shown.
    EXPECT_TRUE(cell->unsyncedIconImageView()->isHidden());
    // The second row is of type "cash", which has no icon, so the distance icon must be removed
    // and not just left in place.
    EXPECT_EQ(cell->expenseTypeIconImageView()->image(), nullptr);
}

TEST_F(ExpensesTabTest, ScanStatesShowTheirLabelInPlaceOfTheDetails) {
    // The first case sets all three flags and shows their order: the text is "Checking", yet the
    // running flag still hides the bubbles and the failed flag still turns the text red. The other
    // cases set one flag each and show its effect alone.
    const struct {
        const char* flags;
        const char* text;
        bool dots, subtitle, icon, bubblesHidden, failedColour;
    } cases[] = {
        {R"("isCheckingCapturely": true, "isCapturelyRunning": true, "hasCapturelyFailed": true)", "Checking",
         false, false, false, true, true},
        {R"("isCheckingCapturely": true)", "Checking", false, false, false, false, false},
        {R"("isCapturelyRunning": true)", "Capturelyning", true, true, true, true, false},
        {R"("hasCapturelyFailed": true)", "Capturely Failed", false, false, false, false, true},
    };
    auto cell = loadCell<ExpensesControllerExpenseViewCell>("ExpensesControllerExpenseViewCell");
    ASSERT_NE(cell, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // Each state follows a running scan in the same cell.
        fill(expense(R"("isCapturelyRunning": true)"), cell);
        // The running scan has just switched on dots, subtitle and icon. A false in the table thus
        // means that they were taken away, not that they never appeared.
        fill(expense(c.flags), cell);
        auto scan = cell->capturelyningAnimatedLabel();
        EXPECT_FALSE(scan->isHidden());
        EXPECT_TRUE(cell->expenseDetailsContainer()->isHidden());
        EXPECT_EQ(scan->text(), c.text);
        EXPECT_EQ(scan->areDotsVisible(), c.dots);
        EXPECT_EQ(scan->isCapturelySubtitleVisible(), c.subtitle);
        EXPECT_EQ(scan->isScanningIconVisible(), c.icon);
        EXPECT_EQ(cell->avatarStackView()->isHidden(), c.bubblesHidden);
        // Visibility and animation must change together; dots that are hidden but still animate
        // would fail here.
        EXPECT_EQ(dotsAnimate(*scan), c.dots);
        EXPECT_TRUE(scan->textFont()->isEqual(*UIFontTallyvane::appFontRegularOfSize(14)));
        EXPECT_TRUE(same(scan->textColor(),
                         c.failedColour ? UIColorTallyvane::brandRed() : UIColorTallyvane::brandGreen()));
        if (c.subtitle) {
            EXPECT_EQ(scan->subtitle(), "This takes a short while.");
        }
    }

    // With no scan flag set, the details come back in place of the scan label and the dots stop.
    fill(expense(), cell);
    EXPECT_TRUE(cell->capturelyningAnimatedLabel()->isHidden());
    EXPECT_FALSE(cell->expenseDetailsContainer()->isHidden());
    EXPECT_FALSE(cell->avatarStackView()->isHidden());
    EXPECT_FALSE(dotsAnimate(*cell->capturelyningAnimatedLabel()));
}

TEST_F(ExpensesTabTest, UploadingCoversTheCardWithoutRestartingARunningSpinner) {
    auto cell = fill(expense(R"("isUploading": true)"));
    ASSERT_NE(cell, nullptr);
    auto spinner = cell->spinner();
    // 0.8 has no exact binary form, so this comparison allows for rounding, while the 0 further
    // down is compared exactly.
    EXPECT_DOUBLE_EQ(cell->overlay()->alpha(), 0.8);
    EXPECT_FALSE(cell->uploading()->isHidden());
    EXPECT_TRUE(cell->merchantLabel()->isHidden());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(animationsOf({spinner.get()}), 1);

    // The same state is applied a second time. If the spinner were started on top of the running
    // one, the count would rise from 1 to 2.
    fill(expense(R"("isUploading": true)"), cell);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(animationsOf({spinner.get()}), 1);

    // The end of the upload has to undo every part: overlay, uploading view, hidden label and
    // spinner.
    fill(expense(), cell);
    EXPECT_EQ(cell->overlay()->alpha(), 0);
    EXPECT_TRUE(cell->uploading()->isHidden());
    EXPECT_FALSE(cell->merchantLabel()->isHidden());
    EXPECT_FALSE(spinner->isAnimating());
}

TEST_F(ExpensesTabTest, ThumbnailsFillOnlyForReceiptsAndPlaceholdersStayCentred) {
    // The width tells which picture was chosen. A path to the bundled icon gives 10 and stays
    // centred, a real receipt gives 30 and fills. Without a path the type decides, 8 for distance
    // and 7 for cash, and a path to a file that does not exist also ends at 7.
    const struct {
        const char* extra;
        double width;
        bool filled;
    } cases[] = {
        {R"("receiptThumbnailFilePath": "app/img/receipt-icon.png")", 10, false},
        {R"("receiptThumbnailFilePath": "receipt.png")", 30, true},
        {R"("expenseType": "distance")", 8, false},
        {R"("expenseType": "cash")", 7, false},
        {R"("receiptThumbnailFilePath": "missing.png")", 7, false},
    };
    auto cell = loadCell<ExpensesControllerExpenseViewCell>("ExpensesControllerExpenseViewCell");
    ASSERT_NE(cell, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // The cell is shared by all cases, so the distance case, which follows the filled receipt,
        // also proves that fill mode and top alignment are reset.
        fill(expense(c.extra), cell);
        auto thumbnail = cell->receiptThumbnailImageView();
        EXPECT_EQ(width(thumbnail), c.width);
        EXPECT_EQ(cell->receiptThumbnailShouldFillSpace(), c.filled);
        EXPECT_EQ(thumbnail->contentMode(),
                  c.filled ? UIViewContentMode::ScaleAspectFill : UIViewContentMode::Center);
        EXPECT_EQ(thumbnail->alignTop(), c.filled);
    }
}

TEST_F(ExpensesTabTest, AttendeeBubblesFollowTheRow) {
    auto cell = fill(expense());
    ASSERT_NE(cell, nullptr);
    auto bubbles = cell->avatarStackView();
    EXPECT_FALSE(bubbles->showsOverflowBubble());
    // A plain expense has no attendee keys, and then no bubble may remain visible.
    for (const auto& view : bubbles->arrangedSubviews()) EXPECT_TRUE(view->isHidden());

    fill(expense(R"("bubbleAttendeeImageURLs": ["a.png", null], "extraAttendeeBubbleNumber": 10)"), cell);
    ASSERT_TRUE(bubbles->showsOverflowBubble());
    // The label is found as the first subview of the bubble, so this depends on the order of the
    // subviews. The cast gives null if another kind of view comes first.
    auto count = std::dynamic_pointer_cast<UILabel>(bubbles->numberBubbleView()->subviews().front());
    ASSERT_NE(count, nullptr);
    // For 10 extra attendees the bubble shows a bare "+" without the number.
    EXPECT_EQ(count->text(), "+");
    int shown = 0;
    // Only avatar bubbles are counted, so the visible overflow bubble cannot raise the total. The
    // null address counts like "a.png", which makes 2.
    for (const auto& view : bubbles->arrangedSubviews())
        if (bubbles->isAvatarBubble(view) && !view->isHidden()) ++shown;
    EXPECT_EQ(shown, 2);
}
