/*
 * Drives the rewards expense page with view models and checks the table, labels and error state
 * that result. SetUp writes three images of different widths, so a thumbnail's width tells which
 * file was loaded: 5 is the bundled default, 9 the taxi receipt and 11 the file outside the
 * documents folder. Tests wrap the output of data() with model(), hand it to setViewModel, and
 * read the table back, reaching cells through row(). The page and its table are made afresh for
 * each test.
 */
#include <gtest/gtest.h>

#include "app/expense/rewards/RewardExpenseCell.h"
#include "app/expense/rewards/RewardExpenseViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "platform/uikit/UITextView.h"
#include "tests/support/ScriptFixture.h"

namespace {
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

Value strings(std::initializer_list<const char*> items) {
    Value::Array array;
    for (const char* item : items) array.push_back(Value(item));
    return Value(std::move(array));
}

Value model(const char* key, Value value) {
    return Value(Value::Dictionary{{key, std::move(value)}});
}
}  // namespace

class RewardsPageTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
        writeResource("app/img/rewards/rewards_receipt.png", png(5));
        writeDocument("receipts/taxi.png", png(9));
        writeDocument("../outside.png", png(11));
        // The page is made by its registered class name. A name that is not registered, or one
        // that gives another type, must end in null here, and the assertion in SetUp then keeps
        // the test body from running.
        page = std::dynamic_pointer_cast<RewardExpenseViewController>(
            ClassRegistry::shared().create("RewardExpenseViewController"));
        ASSERT_NE(page, nullptr);
        page->initWithNibName("RewardExpenseView");
        // The view is loaded before the table is asked for, because the table belongs to the
        // loaded view.
        page->loadViewIfNeeded();
        table = page->expenseTable();
        ASSERT_NE(table, nullptr);
        // Tall enough for every band and row to have its view.
        table->setFrame(CGRect(0, table->frame().minY(), 390, 800));
    }

    // The three lists run in parallel, so one index describes one row: index 1 is Cafe, $3 and
    // receipts/none.png, a path for which no file is written. Entries in extra are set last and
    // replace defaults with the same key.
    Value data(Value::Dictionary extra = {}) {
        Value::Dictionary data{
            {"rewardAmount", "$12.50"},
            {"merchantNames", strings({"Taxi", "Cafe", "Hotel"})},
            {"expenseAmounts", strings({"$5", "$3", "$90"})},
            {"imagePaths", strings({"receipts/taxi.png", "receipts/none.png", "../outside.png"})},
            {"header", "Rewarded expenses"},
            {"footer", "Paid monthly"}};
        for (const auto& [key, value] : extra) data.set(key, value);
        return Value(std::move(data));
    }

    // Gives null when the table has no cell at the index or the cell is of another class.
    std::shared_ptr<RewardExpenseCell> row(std::size_t index) {
        return std::dynamic_pointer_cast<RewardExpenseCell>(
            table->cellForRowAtIndexPath(NSIndexPath{0, index}));
    }

    std::shared_ptr<RewardExpenseViewController> page;
    std::shared_ptr<UITableView> table;
};

TEST_F(RewardsPageTest, DataFillsTheRowsBandsAndHeights) {
    EXPECT_EQ(page->name(), "RewardExpenseView");
    EXPECT_TRUE(page->view()->backgroundColor()->isEqual(*UIColorTallyvane::lightGray()));
    EXPECT_TRUE(page->scrollView()->backgroundColor()->isEqual(*UIColorTallyvane::lightGray()));
    ASSERT_TRUE(page->setViewModel(model("data", data())));
    EXPECT_EQ(page->rewardAmount()->text(), "$12.50");
    ASSERT_EQ(table->numberOfRowsInSection(0), 3u);

    // The missing receipt and the one outside the app's folders show the default.
    struct Case {
        const char* merchant;
        const char* amount;
        double imageSide;
    };
    // Only the taxi path leads to a usable receipt, hence 9. The other two rows expect 5, and a
    // width of 11 would mean that the page had followed the path out of the documents folder.
    const Case cases[] = {{"Taxi", "$5", 9}, {"Cafe", "$3", 5}, {"Hotel", "$90", 5}};
    for (std::size_t r = 0; r < 3; ++r) {
        auto cell = row(r);
        ASSERT_NE(cell, nullptr) << r;
        EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, r}).height(), 80);
        EXPECT_EQ(cell->merchantName()->text(), cases[r].merchant);
        EXPECT_EQ(cell->amount()->text(), cases[r].amount);
        auto thumbnail = cell->recieptImage();
        ASSERT_NE(thumbnail->image(), nullptr) << r;
        EXPECT_DOUBLE_EQ(thumbnail->image()->size().width, cases[r].imageSide) << r;
        EXPECT_EQ(thumbnail->frame(), CGRect(0, 0, 60, 60));
        EXPECT_EQ(thumbnail->contentMode(), UIViewContentMode::ScaleAspectFill);
        EXPECT_DOUBLE_EQ(thumbnail->layer()->cornerRadius(), 4);
        EXPECT_TRUE(thumbnail->clipsToBounds());
    }

    // Header and footer must look alike, so both go through the same checks, and the title names
    // the band that failed.
    for (auto [band, title] :
         {std::pair{std::dynamic_pointer_cast<UITableViewHeaderFooterView>(table->headerViewForSection(0)),
                    "Rewarded expenses"},
          {std::dynamic_pointer_cast<UITableViewHeaderFooterView>(table->footerViewForSection(0)),
           "Paid monthly"}}) {
        ASSERT_NE(band, nullptr) << title;
        EXPECT_EQ(band->textLabel()->text(), title);
        EXPECT_EQ(band->textLabel()->textColor(), UIColorTallyvane::textSupporting());
        EXPECT_EQ(band->contentView()->backgroundColor(), UIColorTallyvane::lightGray());
    }
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(0).height(), 30);
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(0).height(), 140);
    // Header 30, three rows of 80 and footer 140 make 30 + 240 + 140 = 410.
    EXPECT_DOUBLE_EQ(table->contentSize().height, 410);
    EXPECT_DOUBLE_EQ(page->tableViewHeight()->constant(), 410);
    // The scrolled content ends 20 points below the table, so its height depends on where the
    // table starts as well as on its rows.
    EXPECT_DOUBLE_EQ(page->scrollViewContentViewHeight()->constant(), table->frame().minY() + 410 + 20);
}

TEST_F(RewardsPageTest, LaterDataReplacesEverythingAndShortListsReadNoFurther) {
    ASSERT_TRUE(page->setViewModel(model("data", data())));
    // The merchant list alone sets the row count: three names give three rows, although there are
    // two amounts and one image path. Row 2 therefore has an empty amount and the default image.
    Value::Dictionary shorter{{"merchantNames", strings({"Taxi", "Cafe", "Hotel"})},
                              {"expenseAmounts", strings({"$5", "$3"})},
                              {"imagePaths", strings({"receipts/taxi.png"})}};
    ASSERT_TRUE(page->setViewModel(model("data", Value(std::move(shorter)))));
    // The second model has no reward amount, header or footer, so the values of the first must be
    // cleared, not kept.
    EXPECT_EQ(page->rewardAmount()->text(), "");
    EXPECT_FALSE(page->tableHeader());
    EXPECT_FALSE(page->tableFooter());
    ASSERT_EQ(table->numberOfRowsInSection(0), 3u);
    EXPECT_EQ(row(2)->amount()->text(), "");
    EXPECT_DOUBLE_EQ(row(2)->recieptImage()->image()->size().width, 5);
    // Bands keep their heights without titles.
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(0).height(), 30);
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(0).height(), 140);
    auto header = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(table->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), "");
    EXPECT_EQ(header->contentView()->backgroundColor(), UIColorTallyvane::lightGray());

    ASSERT_TRUE(page->setViewModel(model("data", Value(Value::Dictionary{}))));
    EXPECT_EQ(table->numberOfRowsInSection(0), 0u);
    // Without rows only the two bands remain: 30 + 140 = 170.
    EXPECT_DOUBLE_EQ(table->contentSize().height, 170);
}

TEST_F(RewardsPageTest, ModelsChooseTitleDataOrTheFinalErrorState) {
    // A title takes precedence over data in the same model: the title is set and the table stays
    // empty.
    Value::Dictionary titled{{"setTitle", Value(Value::Dictionary{{"text", "Rewards"}})}, {"data", data()}};
    ASSERT_TRUE(page->setViewModel(Value(std::move(titled))));
    EXPECT_EQ(page->navigationItem()->title(), "Rewards");
    EXPECT_EQ(table->numberOfRowsInSection(0), 0u);

    // Data takes precedence over showError, so the rows appear and the error text stays hidden.
    Value::Dictionary both{{"data", data()}, {"showError", true}};
    ASSERT_TRUE(page->setViewModel(Value(std::move(both))));
    EXPECT_EQ(table->numberOfRowsInSection(0), 3u);
    EXPECT_TRUE(page->errorText()->isHidden());

    // A showError that is not a boolean and a model without a known key are both refused with
    // false, and the page stays as it was.
    EXPECT_FALSE(page->setViewModel(model("showError", Value("yes"))));
    EXPECT_FALSE(page->setViewModel(model("other", Value(true))));
    EXPECT_TRUE(page->errorText()->isHidden());
    EXPECT_FALSE(page->invokeViewMethod("reload", Value()).toBool());

    // False shows the error state too, and it stays.
    ASSERT_TRUE(page->setViewModel(model("showError", Value(false))));
    // The reward amount is left out of this group because it stays visible in the error state, as
    // checked below.
    auto hidden = [&] {
        return page->rewardTitle()->isHidden() && page->rewardPunctutaion()->isHidden() &&
               page->expenseTable()->isHidden() && page->trophyPhoto()->isHidden();
    };
    EXPECT_TRUE(hidden());
    EXPECT_FALSE(page->errorText()->isHidden());
    EXPECT_FALSE(page->rewardAmount()->isHidden());
    // Data is still accepted after the error and fills the amount label, but it does not bring the
    // hidden views back.
    ASSERT_TRUE(page->setViewModel(model("data", data())));
    EXPECT_TRUE(hidden());
    EXPECT_EQ(page->rewardAmount()->text(), "$12.50");
}
