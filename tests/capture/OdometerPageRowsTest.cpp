/*
 * Checks the rows of the odometer page by binding script models to cells and reading back the
 * views, heights and recorded script calls. Most tests fill one cell several times, as a table
 * does when it reuses cells, because the risk lies in what an earlier row leaves behind: a photo,
 * a running download, a height or a function. `reading` builds the model, `fill` binds it, and
 * `calls()` lists what the script's functions received, in order. The last test covers the row
 * types shared with the expense page.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/capture/distance/DistanceForGPSListViewControllerDelegate.h"
#include "app/capture/distance/DistanceListViewControllerDelegate.h"
#include "app/capture/distance/OdometerControllerReadingViewCell.h"
#include "app/capture/distance/OdometerListViewControllerDelegate.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/uikit/UIAmountTextField.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/capture/DistanceRowsFixture.h"
#include "tests/support/DownloadReport.h"

namespace {
// Returns the encoded file bytes of a blank picture. The tests recognise pictures by size alone:
// 5x5 is the placeholder, 40x30 the local photo and 20x10 the downloaded one, so the sizes must
// stay distinct.
std::string image(int width, int height, bool jpeg) {
    ImageBitmap bitmap(width, height);
    return jpeg ? *ImageCodec::encodeJPEG(bitmap, 0.85) : *ImageCodec::encodePNG(bitmap);
}
}  // namespace

// Runs the shared row fixture with the odometer page's delegate, which therefore decides the cell
// class, the estimate and the binding for each row type.
class OdometerPageRowsTest : public DistanceRowsFixture<OdometerListViewControllerDelegate> {
protected:
    void SetUp() override {
        DistanceRowsFixture::SetUp();
        writeResource("empty-upload-receipt.png", image(5, 5, false));
        writeDocument("odometer.jpg", image(40, 30, true));
        writeDocument("later.jpg", image(20, 10, true));
    }

    // Passing the cell from an earlier call rebinds that same object, which is how the tests
    // imitate reuse. Without one the row starts on a cell the fixture provides.
    std::shared_ptr<OdometerControllerReadingViewCell> fill(
        const Value& model, std::shared_ptr<OdometerControllerReadingViewCell> cell = nullptr) {
        return DistanceRowsFixture::fill(model, std::move(cell));
    }

    // The defaults have no image path, so a plain `reading()` is a row without a photo. An entry
    // in `extra` replaces the default of the same key: `{"hasExtraBottomMargin", true}` overrides
    // the false given here.
    Value reading(Value::Dictionary extra = {}) {
        Value::Dictionary data{{"title", "Odometer start"},
                               {"text", "1204.5"},
                               {"onImageSelectedCallback", recorder("photo")},
                               {"onFocusChangedCallback", recorder("focus")},
                               {"onTextChangedCallback", recorder("text")},
                               {"hasExtraBottomMargin", false}};
        for (const auto& [key, value] : extra) data.set(key, value);
        return row("odometer.reading", std::move(data));
    }
};

TEST_F(OdometerPageRowsTest, ThePhotoOrThePlaceholderShows) {
    auto cell = fill(reading());
    ASSERT_NE(cell, nullptr);
    auto photo = cell->odometerImageView();
    auto placeholder = cell->emptyOdometerImageView();
    // Holds the views of the one cell, so each call after a rebind inspects the same objects. A
    // failed ASSERT inside leaves only this lambda, not the test, and the trace text tells which
    // case failed.
    auto expectPlaceholder = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(cell->hasOdometerImage());
        EXPECT_FALSE(placeholder->isHidden());
        ASSERT_NE(placeholder->image(), nullptr);
        EXPECT_EQ(placeholder->image()->size(), CGSize(5, 5));
        EXPECT_EQ(photo->image(), nullptr);
        // The border belongs to the empty state: 1 point around the missing photo, 0 once a photo
        // fills the view.
        EXPECT_EQ(photo->layer()->borderWidth(), 1);
        EXPECT_EQ(photo->layer()->borderColor(), UIColorTallyvane::border());
    };
    expectPlaceholder("no path");
    EXPECT_EQ(placeholder->layer()->cornerRadius(), 6);
    EXPECT_EQ(cell->titleLabel()->text(), "Odometer start");
    EXPECT_EQ(cell->amountFieldComponent()->textField()->text(), "1204.5");

    // A relative path is looked up in Documents, where the 40x30 file was written.
    fill(reading({{"imageFilePath", "odometer.jpg"}}), cell);
    EXPECT_TRUE(cell->hasOdometerImage());
    EXPECT_TRUE(placeholder->isHidden());
    ASSERT_NE(photo->image(), nullptr);
    EXPECT_EQ(photo->image()->size(), CGSize(40, 30));
    EXPECT_EQ(photo->layer()->borderWidth(), 0);

    // Goes back from a photo to none on the same cell. A new cell would pass this even if the
    // binding forgot to clear the old picture and restore the border.
    fill(reading(), cell);
    expectPlaceholder("path gone");
    // A path that leads to no file and a path that is a number both end in the placeholder state,
    // just like no path at all.
    fill(reading({{"imageFilePath", "missing.jpg"}}), cell);
    expectPlaceholder("unreadable path");
    fill(reading({{"imageFilePath", 7}}), cell);
    expectPlaceholder("path of another type");
}

TEST_F(OdometerPageRowsTest, AnEarlierRowsDownloadDoesNotShowOnTheRowThatFollows) {
    auto cell = fill(reading({{"imageFilePath", "https://img.example.com/a.jpg"}}));
    ASSERT_NE(cell, nullptr);
    // While the download runs the row shows the placeholder and counts as having no photo.
    EXPECT_FALSE(cell->hasOdometerImage());
    EXPECT_FALSE(cell->emptyOdometerImageView()->isHidden());

    // Rebound to a row without a photo while the download runs.
    fill(reading(), cell);
    // The report for a.jpg arrives after the cell has moved on to another row. The download
    // succeeded and its file is readable, so only a check against the current row keeps the
    // picture out.
    reportDownload("https://img.example.com/a.jpg", true, "later.jpg");
    EXPECT_FALSE(cell->hasOdometerImage());
    EXPECT_FALSE(cell->emptyOdometerImageView()->isHidden());
    EXPECT_EQ(cell->odometerImageView()->image(), nullptr);

    // Its own download shows when it completes.
    fill(reading({{"imageFilePath", "https://img.example.com/b.jpg"}}), cell);
    reportDownload("https://img.example.com/b.jpg", true, "later.jpg");
    EXPECT_TRUE(cell->hasOdometerImage());
    EXPECT_TRUE(cell->emptyOdometerImageView()->isHidden());
    ASSERT_NE(cell->odometerImageView()->image(), nullptr);
    // 20x10 is the size of later.jpg, so the picture shown is the one the download reported.
    EXPECT_EQ(cell->odometerImageView()->image()->size(), CGSize(20, 10));
}

TEST_F(OdometerPageRowsTest, TheMarginFlagSetsTheContentHeightNotTheEstimate) {
    auto cell = fill(reading({{"hasExtraBottomMargin", true}}));
    ASSERT_NE(cell, nullptr);
    // The flag adds 14 points to the plain height of 120, giving 134. The constraint and
    // `sizeThatFits` must agree, or the table would give the row a height other than its
    // content's.
    EXPECT_EQ(cell->cellContentHeightConstraint()->constant(), 134);
    EXPECT_EQ(cell->sizeThatFits({390, 0}).height, 134);
    // Rebinding without the flag has to bring 120 back, since the cell keeps its constraint
    // between rows.
    fill(reading(), cell);
    EXPECT_EQ(cell->cellContentHeightConstraint()->constant(), 120);
    EXPECT_EQ(cell->sizeThatFits({390, 0}).height, 120);
    // The estimate is asked for by row type alone, so it cannot depend on a model's flag and stays
    // at 100.
    EXPECT_EQ(delegate.estimatedRowHeight("odometer.reading"), 100);
}

TEST_F(OdometerPageRowsTest, TheReadingFieldReportsEditsFocusAndThePhotoTap) {
    auto cell = fill(reading());
    ASSERT_NE(cell, nullptr);
    const auto& amount = cell->amountFieldComponent();
    ASSERT_NE(amount, nullptr);
    auto field = amount->textField();
    EXPECT_EQ(amount->superview(), cell->amountView());
    // One decimal place and no negative values suit an odometer, and the empty prefix keeps a
    // currency sign from appearing before the reading.
    EXPECT_EQ(amount->decimalPlaces(), 1);
    EXPECT_FALSE(amount->allowNegativeValues());
    EXPECT_EQ(amount->prefixLabel()->text(), "");
    EXPECT_EQ(field->font()->pointSize(), 18);
    auto toolbar = std::dynamic_pointer_cast<UIToolbar>(field->inputAccessoryView());
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(toolbar->items().size(), 2u);
    EXPECT_TRUE(toolbar->items()[0]->systemItem().has_value());
    EXPECT_EQ(toolbar->items()[1]->title(), "Done");
    // False refuses the change, so a minus sign never gets into the text.
    EXPECT_FALSE(amount->textFieldShouldChangeCharactersInRange(*field, NSRange{0, 0}, "-"));

    amount->textFieldDidBeginEditing(*field);
    EXPECT_EQ(cell->activeInputField(), field);
    field->setText("1204.56");
    // The extra digit is cut off, not rounded: 1204.56 becomes 1204.5 and not 1204.6.
    amount->editingChanged();
    EXPECT_EQ(field->text(), "1204.5");
    amount->textFieldDidEndEditing(*field);
    EXPECT_EQ(cell->activeInputField(), nullptr);
    // The focus function gets the state and the current text, the text function only the text. It
    // already receives the trimmed value, so the script never sees 1204.56.
    EXPECT_EQ(calls(), "focus:true|1204.5 text:1204.5 focus:false|1204.5");

    // Leaving while another input of the row is active keeps that one.
    auto other = std::make_shared<UITextField>();
    cell->setActiveInputField(other);
    // Ending an edit clears the active input only if it is this very field. Clearing it regardless
    // would drop an input that took over before the old one reported its end.
    amount->textFieldDidEndEditing(*field);
    EXPECT_EQ(cell->activeInputField(), other);

    // The second end of editing recorded another focus call, which is dropped here so that the tap
    // stands alone.
    clearCalls();
    UIViewTallyvane::onTouchUpInside(cell->odometerImageView());
    // Image views ignore touches by default, so the cell has to switch interaction on for the tap
    // to arrive.
    EXPECT_TRUE(cell->odometerImageView()->isUserInteractionEnabled());
    EXPECT_EQ(calls(), "photo");

    // A row without the optional functions calls nothing on edits.
    fill(row("odometer.reading", {{"title", "End"},
                                  {"text", "1300"},
                                  {"onImageSelectedCallback", recorder("photo2")},
                                  {"hasExtraBottomMargin", false}}),
         cell);
    amount->textFieldDidBeginEditing(*field);
    amount->editingChanged();
    // The record still holds just the earlier tap. The new row has no focus or text function, and
    // those of the previous row must not be called in their place.
    EXPECT_EQ(calls(), "photo");
}

TEST_F(OdometerPageRowsTest, OtherRowsAreTheExpensePagesOwn) {
    struct Kind {
        const char* type;
        const char* cellClass;
    } kinds[] = {
        {"odometer.reading", "OdometerControllerReadingViewCell"},
        {"expense.header", "ExpenseControllerHeaderViewCell"},
        {"generic.toggle", "GenericToggleViewCell"},
        {"generic.amount.input", "GenericAmountInputFieldViewCell"},
    };
    for (const Kind& k : kinds) {
        auto cell = table->dequeueReusableCellWithIdentifier(k.type, {});
        ASSERT_NE(cell, nullptr) << k.type;
        EXPECT_EQ(NSStringFromClassOf(*cell), k.cellClass);
    }
    ExpenseListViewControllerDelegate expense;
    // Compared with a live expense delegate instead of a fixed number, so the two pages must stay
    // equal even when the height changes.
    EXPECT_EQ(delegate.estimatedRowHeight("expense.header"), expense.estimatedRowHeight("expense.header"));

    auto header = std::dynamic_pointer_cast<ExpenseControllerHeaderViewCell>(
        table->dequeueReusableCellWithIdentifier("expense.header", {}));
    delegate.configure(
        header,
        delegate.makeListItem(row(
            "expense.header",
            {{"title", "Trip"}, {"expenseType", "distance"}, {"onStatusTappedCallback", recorder("pill")}})),
        false);
    EXPECT_EQ(header->titleLabel()->text(), "Trip");
    // The tap reaches the script's function, which shows that the odometer delegate binds the
    // header's callbacks and not just its texts.
    UIViewTallyvane::onTouchUpInside(header->statusLabel());
    EXPECT_EQ(calls(), "pill");

    auto toggle = std::dynamic_pointer_cast<GenericToggleViewCell>(
        table->dequeueReusableCellWithIdentifier("generic.toggle", {}));
    delegate.configure(
        toggle,
        delegate.makeListItem(
            row("generic.toggle", {{"title", "Round trip"}, {"hasViolation", false}, {"toggleState", true}})),
        false);
    EXPECT_EQ(toggle->titleLabel()->text(), "Round trip");
    EXPECT_TRUE(toggle->toggleItem()->isOn());

    // The GPS row is unknown to this page. Making an item for it is logged and does not stop the
    // page, and its estimate is 0.
    delegate.makeListItem(row("gps.distance", {}));
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handled for cell of type 'gps.distance'"));
    EXPECT_EQ(delegate.estimatedRowHeight("gps.distance"), 0);

    // The distance pages are the expense page's rows under their own names.
    for (const std::shared_ptr<ExpenseListViewControllerDelegate>& distance :
         {std::static_pointer_cast<ExpenseListViewControllerDelegate>(
              std::make_shared<DistanceListViewControllerDelegate>()),
          std::static_pointer_cast<ExpenseListViewControllerDelegate>(
              std::make_shared<DistanceForGPSListViewControllerDelegate>())}) {
        // Each delegate registers into a table of its own. The fixture's table already knows
        // "odometer.reading", so the null check below would fail there.
        auto distanceTable = std::make_shared<UITableView>();
        distance->registerCells(distanceTable);
        EXPECT_NE(distanceTable->dequeueReusableCellWithIdentifier("expense.header", {}), nullptr);
        // An identifier nobody registered gives null, so the reading row exists on the odometer
        // page but not on these two distance pages.
        EXPECT_EQ(distanceTable->dequeueReusableCellWithIdentifier("odometer.reading", {}), nullptr);
    }
}
