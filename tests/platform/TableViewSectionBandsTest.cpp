/*
 * Checks that a table view keeps exactly the right header, footer and cell views in its tree when
 * real heights differ from estimated ones. Each set of heights configures a 300-point-high table
 * and one object that serves as both its data source and delegate. The test then loads, scrolls
 * and batch-edits the table, and after each step compares the views present with the rects the
 * table itself reports. The row counts in that object must be changed before the matching batch
 * ends, because the table asks for them again.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Sections of rows whose cells are `realRowHeight` high (estimated at `estimate`), each with a
// header view and a titled footer band. A header's height is the delegate's, or, self-sized,
// that of its title band.
class BandedSections : public UITableViewDataSource, public UITableViewDelegate {
public:
    // One entry of `rows` is one section, so an entry of 0 still leaves a section with its header
    // and footer.
    std::size_t numberOfSectionsInTableView(UITableView&) override { return rows.size(); }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t section) override {
        return rows[section];
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath&) override {
        auto cell = std::make_shared<UITableViewCell>();
        // With automatic row height the cell's frame supplies the real height, which replaces the
        // estimate once the row has a cell.
        cell->setFrame(CGRect(0, 0, 320, realRowHeight));
        return cell;
    }
    double tableViewEstimatedHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return estimate;
    }
    double tableViewHeightForHeaderInSection(UITableView&, std::size_t) override { return headerHeight; }
    double tableViewEstimatedHeightForHeaderInSection(UITableView&, std::size_t) override {
        return headerEstimate;
    }
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView&, std::size_t section) override {
        auto header = std::make_shared<UITableViewHeaderFooterView>();
        header->textLabel()->setText("Section " + std::to_string(section));
        return header;
    }
    std::optional<std::string> tableViewTitleForFooterInSection(UITableView&, std::size_t section) override {
        return "End of " + std::to_string(section);
    }

    std::vector<std::size_t> rows;
    double realRowHeight = 50;
    double estimate = UITableViewAutomaticDimension;
    double headerHeight = 30;
    double headerEstimate = UITableViewAutomaticDimension;
};

// In an estimate column this means no estimate is given; in the header column it means self-sized.
// It is negative, which the `>= 0` test on the header height relies on.
constexpr double kNone = UITableViewAutomaticDimension;

struct Heights {
    // Becomes the suffix of the test's name, so it must be unique and purely alphanumeric.
    const char* name;
    double realRow;
    double estimate;  // of a row
    double header;    // automatic: self-sized
    double headerEstimate;
    double padding;
};

class TableViewSectionBandsTest : public ViewLayerTest, public ::testing::WithParamInterface<Heights> {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        table = std::make_shared<UITableView>(CGRect(0, 0, 320, 300));
        table->setRowHeight(UITableViewAutomaticDimension);
        table->setSectionHeaderTopPadding(GetParam().padding);
        sections = std::make_shared<BandedSections>();
        sections->realRowHeight = GetParam().realRow;
        sections->estimate = GetParam().estimate;
        sections->headerHeight = GetParam().header;
        sections->headerEstimate = GetParam().headerEstimate;
        // Nine sections with 13 rows: even at 8 points a row the content is taller than the table,
        // so every set of heights scrolls.
        sections->rows = {1, 1, 1, 1, 1, 2, 3, 1, 2};
        table->setDataSource(sections);
        table->setDelegate(sections);
    }

    // Every header and footer band that meets the bounds is in the view tree at its band's
    // frame, and no other; so is every row's cell.
    void expectBandsOfTheBounds(const std::string& when) {
        SCOPED_TRACE(when + " at offset " + std::to_string(table->contentOffset().y));
        CGRect bounds = table->bounds();
        auto meets = [&](const CGRect& band) {
            // Strict comparisons leave out a band that only touches an edge: at offset 37 the
            // bounds are 37 to 337, and a band from 7 to 37 is outside.
            return band.height() > 0 && band.minY() < bounds.maxY() && band.maxY() > bounds.minY();
        };
        auto expectShown = [&](const std::shared_ptr<UIView>& view, const CGRect& band,
                               const std::string& what) {
            if (!meets(band)) {
                EXPECT_EQ(view, nullptr) << what << " out of the bounds is shown";
                return;
            }
            // The assertion leaves only this lambda, so a missing view is not dereferenced and the
            // remaining bands are still checked.
            ASSERT_NE(view, nullptr) << what << " at y=" << band.minY() << " in the bounds is not shown";
            EXPECT_EQ(view->superview().get(), table.get()) << what;
            EXPECT_EQ(view->frame(), band) << what;
        };
        std::vector<NSIndexPath> rowsInBounds;
        for (std::size_t s = 0; s < table->numberOfSections(); ++s) {
            std::string name = std::to_string(s);
            expectShown(table->headerViewForSection(s), table->rectForHeaderInSection(s), "header " + name);
            expectShown(table->footerViewForSection(s), table->rectForFooterInSection(s), "footer " + name);
            for (std::size_t row = 0; row < table->numberOfRowsInSection(s); ++row) {
                // Collected by ascending section and row, since the comparison with the visible
                // index paths depends on order.
                if (meets(table->rectForRowAtIndexPath({s, row}))) rowsInBounds.push_back({s, row});
            }
        }
        EXPECT_EQ(table->indexPathsForVisibleRows(), rowsInBounds);
        // Top padding is not part of the header's rect, and a header estimate such as 80 or 5 must
        // have given way to the measured height.
        EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(0).height(),
                         GetParam().header >= 0 ? GetParam().header : UITableViewHeaderFooterTitleHeight);
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<BandedSections> sections;
};
}  // namespace

// From the first layout on, through scrolling down and back, and through rows inserted and
// deleted above them, the bands inside the bounds are shown where they lie.
TEST_P(TableViewSectionBandsTest, TheBandsInsideTheBoundsAreShownWhereTheyLie) {
    table->reloadData();
    // Checked before any explicit layout, so the reload alone must already have put the views in
    // place.
    expectBandsOfTheBounds("loaded");
    table->layoutIfNeeded();
    expectBandsOfTheBounds("laid out");
    // The content height is read again on each pass because measuring rows that scroll in can
    // change it. The condition keeps the offset within the content.
    for (double y = 0; y + 300 < table->contentSize().height; y += 37) {
        table->setContentOffset({0, y});
        expectBandsOfTheBounds("scrolled down");
    }
    table->setContentOffset({0, 0});
    expectBandsOfTheBounds("scrolled back");

    // Section 0 goes from one row to three, matching the two inserted paths; a count that did not
    // add up would make the table reload instead of applying the batch.
    sections->rows[0] += 2;
    table->beginUpdates();
    table->insertRowsAtIndexPaths({{0, 0}, {0, 1}}, UITableViewRowAnimation::Automatic);
    table->endUpdates();
    expectBandsOfTheBounds("rows inserted above");
    // Sections 0 and 1 both drop to no rows (3 - 3 and 1 - 1), leaving their header and footer
    // bands adjacent.
    sections->rows[0] -= 3;
    sections->rows[1] -= 1;
    table->beginUpdates();
    // These paths number the rows as they were before the batch, so {0, 2} is the third row of
    // section 0 even though {0, 0} goes too.
    table->deleteRowsAtIndexPaths({{0, 0}, {0, 1}, {0, 2}, {1, 0}}, UITableViewRowAnimation::Automatic);
    table->endUpdates();
    expectBandsOfTheBounds("rows deleted above");
    table->setContentOffset({0, 120});
    expectBandsOfTheBounds("scrolled after the batches");
}

// The sets cover rows and self-sized headers that turn out lower or higher than estimated, so
// content above the bounds shifts both ways as it is measured.
INSTANTIATE_TEST_SUITE_P(
    Heights, TableViewSectionBandsTest,
    ::testing::Values(Heights{"RowsAsEstimated", 50, 50, 30, kNone, 0},
                      Heights{"RowsLowerThanEstimated", 20, 60, 30, kNone, 0},
                      Heights{"RowsFarLowerThanEstimated", 8, 300, 30, kNone, 0},
                      Heights{"RowsHigherThanEstimated", 70, 40, 30, kNone, 0},
                      Heights{"SelfSizedHeaders", 50, 50, kNone, kNone, 0},
                      Heights{"SelfSizedHeadersLowerThanEstimated", 50, 50, kNone, 80, 0},
                      Heights{"SelfSizedHeadersHigherThanEstimated", 50, 50, kNone, 5, 0},
                      Heights{"SelfSizedHeadersAndLowRows", 20, 60, kNone, kNone, 22},
                      Heights{"HeaderTopPadding", 50, 44, 30, kNone, 22}),
    [](const ::testing::TestParamInfo<Heights>& info) { return std::string(info.param.name); });
