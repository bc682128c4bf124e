/*
 * Checks how the reports tab's delegate fills its cells and estimates their heights. A row is
 * built from JSON, turned into a list item by makeListItem and put into a cell loaded from its nib
 * by configure; the tests then read the cell's views. No table or list page takes part.
 * Configuring a cell a second time, or filling it with old content first, shows that absent values
 * clear what was there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/report/tabs/ReportViewCell.h"
#include "app/report/tabs/ReportsListViewControllerDelegate.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "tests/report/TabRowsFixture.h"

class ReportsTabTest : public TabRowsFixture {
protected:
    // Gives null if the nib doesn't load, so callers assert on the cell before using it. The
    // status is pasted into the JSON as it is, and a quote or backslash in it would break the
    // parse.
    std::shared_ptr<ReportViewCell> report(const std::string& status) {
        auto cell = loadCell<ReportViewCell>("ReportViewCell");
        if (cell)
            delegate.configure(
                cell,
                delegate.makeListItem(row("report", R"({"title": "March travel", "amount": "$1,204.50",
                                                                       "policyName": "Field team",
                                                                       "numberOfExpenses": "12 expenses", "status": ")" +
                                                        status + R"("})")),
                true);
        return cell;
    }

    ReportsListViewControllerDelegate delegate;
};

TEST_F(ReportsTabTest, AReportShowsItsTextsAndACapitalisedStatusPill) {
    auto cell = report("approved");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel()->text(), "March travel");
    EXPECT_EQ(cell->totalLabel()->text(), "$1,204.50");
    EXPECT_EQ(cell->policyLabel()->text(), "Field team");
    EXPECT_EQ(cell->numberOfExpensesLabel()->text(), "12 expenses");
    EXPECT_EQ(cell->statusLabel()->text(), "Approved");
    EXPECT_TRUE(same(cell->statusLabel()->backgroundColor(), UIColorTallyvane::colorWithHex(0xCCF6FF)));
    EXPECT_TRUE(same(cell->statusLabel()->textColor(), UIColorTallyvane::colorWithHex(0x28736D)));
    EXPECT_TRUE(cell->totalLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(17)));
    EXPECT_TRUE(cell->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(15)));

    // The same cell gets a row that has only a status. Each word of it is capitalised, and the
    // missing title has to empty the label that still says "March travel".
    delegate.configure(cell, delegate.makeListItem(row("report", R"({"status": "awaiting payment"})")),
                       false);
    EXPECT_EQ(cell->statusLabel()->text(), "Awaiting Payment");
    EXPECT_EQ(cell->titleLabel()->text(), "");
}

TEST_F(ReportsTabTest, EstimatesLoadingRowAndPlaceholder) {
    // Written before the placeholder is configured, because its icon is loaded by name at that
    // time. The width of 6 identifies this picture at the end of the test.
    writeResource("empty-report.png", *ImageCodec::encodePNG(ImageBitmap(6, 6)));
    EXPECT_EQ(delegate.sectionSpacing(), 12);
    // The type "x" stands for any unknown row and gets 100, the same as a report.
    const std::pair<const char*, int> estimates[] = {{"report", 100},
                                                     {"sectionHeader", 100},
                                                     {"loadingMore", 400},
                                                     {"generic_placeholder", 350},
                                                     {"x", 100}};
    for (const auto& [type, height] : estimates) EXPECT_EQ(delegate.estimatedRowHeight(type), height) << type;

    auto loading = loadCell<LoadingListItemViewCell>("LoadingListItemViewCell");
    ASSERT_NE(loading, nullptr);
    delegate.configure(loading, delegate.makeListItem(row("loadingMore", R"({"text": "Loading reports"})")),
                       true);
    EXPECT_EQ(loading->titleLabel()->text(), "Loading reports");
    EXPECT_TRUE(same(loading->mainView()->backgroundColor(), UIColorTallyvane::background()));
    // The loading row sits flush with the top in this tab, so its margin constraint has to be 0.
    EXPECT_EQ(loading->topMarginConstraint()->constant(), 0);

    auto header = loadCell<SectionHeaderViewCell>("SectionHeaderViewCell");
    ASSERT_NE(header, nullptr);
    delegate.configure(header, delegate.makeListItem(row("sectionHeader", R"({"title": "Open"})")), true);
    EXPECT_EQ(header->titleLabel()->text(), "Open");
    EXPECT_TRUE(header->titleLabel()->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(12)));

    auto placeholder = loadCell<GenericPlaceholderViewCell>("GenericPlaceholderViewCell");
    ASSERT_NE(placeholder, nullptr);
    // A title is set beforehand so that the empty one below shows the delegate clearing it. The
    // row names no button label, yet the button stays in the cell; the trips tab takes it out.
    placeholder->addButton()->setTitle("Old", UIControlStateNormal);
    delegate.configure(
        placeholder,
        delegate.makeListItem(row("generic_placeholder", R"({"title": "No reports", "subtitle": "Yet"})")),
        true);
    EXPECT_EQ(placeholder->title()->text(), "No reports");
    EXPECT_EQ(placeholder->subtitle()->text(), "Yet");
    ASSERT_NE(placeholder->addButton(), nullptr);
    EXPECT_NE(placeholder->addButton()->superview(), nullptr);
    EXPECT_EQ(placeholder->addButton()->titleForState(UIControlStateNormal), "");
    EXPECT_EQ(width(placeholder->iconImageView()), 6);
}
