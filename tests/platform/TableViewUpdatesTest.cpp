#include <algorithm>
#include <memory>
#include <vector>

#include "platform/uikit/CATransaction.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewHeaderFooterView.h"
#include "platform/uikit/UITextField.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Sections of one row each; cells 50 points high come from the "Cell" nib.
class Sections : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return count; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 1; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        ++asked;
        return table.dequeueReusableCellWithIdentifier("Cell", indexPath);
    }
    void tableViewWillDisplayCell(UITableView&, const std::shared_ptr<UITableViewCell>&,
                                  const NSIndexPath& indexPath) override {
        displayed.push_back(indexPath.section);
    }
    void scrollViewWillBeginDragging(UIScrollView&) override { ++drags; }

    std::size_t count = 0;
    int asked = 0;
    int drags = 0;
    std::vector<std::size_t> displayed;
};

// Sections with titles above and below some of them; the bands shown are recorded.
class TitledSections : public Sections {
public:
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, std::size_t section) override {
        return section < headers.size() ? headers[section] : std::nullopt;
    }
    std::optional<std::string> tableViewTitleForFooterInSection(UITableView&, std::size_t section) override {
        return section < footers.size() ? footers[section] : std::nullopt;
    }
    void tableViewWillDisplayHeaderView(UITableView&, const std::shared_ptr<UIView>&,
                                        std::size_t section) override {
        bands.push_back("header " + std::to_string(section));
    }
    void tableViewWillDisplayFooterView(UITableView&, const std::shared_ptr<UIView>&,
                                        std::size_t section) override {
        bands.push_back("footer " + std::to_string(section));
    }

    std::vector<std::optional<std::string>> headers, footers;
    std::vector<std::string> bands;
};

class TableViewUpdatesTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        UINib::registerNib("TableUpdatesCell", [this](const std::shared_ptr<NSObject>&) -> UINib::Objects {
            ++cellsMade;
            auto cell = std::make_shared<UITableViewCell>();
            cell->setFrame(CGRect(0, 0, 320, 50));
            return {cell};
        });
        table = std::make_shared<UITableView>(CGRect(0, 0, 320, 200));
        table->setRowHeight(UITableViewAutomaticDimension);
        table->setEstimatedRowHeight(50);
        table->setSectionHeaderTopPadding(0);
        sections = std::make_shared<Sections>();
        table->setDataSource(sections);
        table->setDelegate(sections);
        table->registerNib(UINib::nibWithNibName("TableUpdatesCell"), "Cell");
    }
    void TearDown() override {
        UINib::unregisterNib("TableUpdatesCell");
        ViewLayerTest::TearDown();
    }

    int cellsMade = 0;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<Sections> sections;
};
}  // namespace

TEST_F(TableViewUpdatesTest, OnlyTheVisibleRowsHaveCellsAndScrolledOutCellsAreReused) {
    sections->count = 100;
    table->reloadData();
    EXPECT_EQ(table->contentSize().height, 100 * 50);
    EXPECT_EQ(table->visibleCells().size(), 4u);
    EXPECT_EQ(cellsMade, 4);
    table->setContentOffset({0, 1000});
    ASSERT_EQ(table->indexPathsForVisibleRows().front(), (NSIndexPath{20, 0}));
    EXPECT_EQ(table->visibleCells().size(), 4u);
    EXPECT_EQ(cellsMade, 4) << "rows scrolling in take the cells of rows scrolling out";
    EXPECT_EQ(sections->displayed.back(), 23u);
}

TEST_F(TableViewUpdatesTest, ABatchWhoseCountsDoNotAddUpIsRecordedAndReloaded) {
    sections->count = 3;
    table->reloadData();
    sections->count = 5;
    table->beginUpdates();
    table->insertSections({3}, UITableViewRowAnimation::Top);
    table->beginUpdates();  // nested: applied with the outer batch
    table->insertSections({4}, UITableViewRowAnimation::Top);
    table->endUpdates();
    EXPECT_EQ(table->numberOfSections(), 3u);
    table->endUpdates();
    EXPECT_EQ(table->numberOfSections(), 5u);
    EXPECT_TRUE(table->inconsistencies().empty());

    sections->count = 2;
    table->deleteSections({0}, UITableViewRowAnimation::Automatic);
    ASSERT_EQ(table->inconsistencies().size(), 1u);
    EXPECT_NE(table->inconsistencies()[0].find("invalid number of sections"), std::string::npos);
    EXPECT_TRUE(systemLogged("Invalid update"));
    EXPECT_EQ(table->numberOfSections(), 2u);
}

TEST_F(TableViewUpdatesTest, ATransactionCompletesAfterItsRowAnimations) {
    sections->count = 2;
    table->reloadData();
    std::vector<int> done;
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done.push_back(1); });
    sections->count = 3;
    table->insertSections({0}, UITableViewRowAnimation::Top);
    CATransaction::commit();
    RunLoop::main().advance(UITableViewRowAnimationDuration - 0.01);
    EXPECT_TRUE(done.empty());
    RunLoop::main().advance(0.02);
    EXPECT_EQ(done, std::vector<int>{1});

    // Without animations it completes on the next turn.
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { done.push_back(2); });
    sections->count = 2;
    table->deleteSections({0}, UITableViewRowAnimation::None);
    CATransaction::commit();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

TEST_F(TableViewUpdatesTest, ScrollingToARowPutsItAtTheTopAndDraggingTellsTheDelegate) {
    sections->count = 20;
    table->reloadData();
    table->scrollToRowAtIndexPath(NSIndexPath{5, 0}, UITableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y, 250);
    table->scrollToRowAtIndexPath(NSIndexPath{19, 0}, UITableViewScrollPosition::Top, false);
    EXPECT_EQ(table->contentOffset().y, 1000 - 200) << "the offset stays within the content";

    table->beginDragging();
    EXPECT_TRUE(table->isTracking());
    table->dragBy({0, 100});
    table->endDragging();
    EXPECT_FALSE(table->isDragging());
    EXPECT_EQ(sections->drags, 1);
    EXPECT_EQ(table->contentOffset().y, 700);
}

TEST_F(TableViewUpdatesTest, AnUpdatePassWithoutChangesMeasuresTheShownRowsAgain) {
    sections->count = 10;
    table->reloadData();
    ASSERT_EQ(table->contentSize().height, 10 * 50);
    auto first = table->cellForRowAtIndexPath(NSIndexPath{0, 0});
    first->setFrame(CGRect(0, 0, 320, 80));  // the cell now fits 80 points
    table->beginUpdates();
    table->endUpdates();
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 80);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{1, 0}).origin.y, 80);
    EXPECT_EQ(table->contentSize().height, 10 * 50 + 30);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 0}), first) << "no row is reloaded";
}

namespace {
// A cell laid out by frames that fits 25 points a line of what it holds, counting its measures.
class LinesCell : public UITableViewCell {
public:
    CGSize sizeThatFits(CGSize size) const override {
        ++*measures;
        return {size.width, 25.0 * lines};
    }

    int lines = 2;
    std::shared_ptr<int> measures = std::make_shared<int>(0);
};

// Sections of one row each, row n holding lines[n] lines in a LinesCell.
class LinedSections : public Sections {
public:
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        ++asked;
        auto cell =
            std::dynamic_pointer_cast<LinesCell>(table.dequeueReusableCellWithIdentifier("Lines", indexPath));
        if (!cell) {
            cell = std::make_shared<LinesCell>();
            cell->setReuseIdentifier("Lines");
            cell->measures = measures;
        }
        cell->lines = lines[indexPath.section];
        return cell;
    }

    std::vector<int> lines;
    std::shared_ptr<int> measures = std::make_shared<int>(0);
};

// The table shows `count` rows of `lined`, two lines each.
void show(UITableView& table, const std::shared_ptr<LinedSections>& lined, std::size_t count) {
    table.setDataSource(lined);
    table.setDelegate(lined);
    lined->count = count;
    lined->lines.assign(count, 2);
    table.reloadData();
}
}  // namespace

// A row of automatic height is as high as the cell that shows it fits, measured each time a cell
// is given the row's content: a row whose content grew while it was out of sight comes back at
// its new height, in a cell that showed another row before, and the rows below move down. Only
// the cells given content are measured, not every row of the table.
TEST_F(TableViewUpdatesTest, ARowOfAutomaticHeightFitsTheCellGivenItsContentEachTime) {
    auto lined = std::make_shared<LinedSections>();
    show(*table, lined, 100);
    ASSERT_EQ(table->contentSize().height, 100 * 50);
    table->setContentOffset({0, 1000});
    ASSERT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 0}), nullptr);
    auto atTheEnd = table->visibleCells();

    lined->lines[0] = 4;
    int asked = lined->asked;
    int measures = *lined->measures;
    table->setContentOffset({0, 0});
    auto shown = table->cellForRowAtIndexPath(NSIndexPath{0, 0});
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(std::find(atTheEnd.begin(), atTheEnd.end(), shown), atTheEnd.end()) << "a reused cell";
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}), (CGRect(0, 0, 320, 100)));
    EXPECT_EQ(shown->frame(), (CGRect(0, 0, 320, 100)));
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{1, 0}).minY(), 100);
    EXPECT_EQ(table->contentSize().height, 100 * 50 + 50);
    EXPECT_EQ(table->visibleCells().size(), 3u) << "rows 0 to 2 fill the 200 points";
    EXPECT_EQ(*lined->measures - measures, lined->asked - asked) << "one measure for each cell filled";

    // Its content back to two lines, the row shrinks again in whichever cell shows it.
    table->setContentOffset({0, 1000});
    lined->lines[0] = 2;
    table->setContentOffset({0, 0});
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 50);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 0})->frame(), (CGRect(0, 0, 320, 50)));
    EXPECT_EQ(table->contentSize().height, 100 * 50);
}

namespace {
// LinedSections whose delegate gives row n the height heights[n], or leaves it automatic.
class GivenHeights : public LinedSections {
public:
    double tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override {
        return heights.at(indexPath.section);
    }

    std::vector<double> heights;
};
}  // namespace

// A batch asks the delegate for every row's height again, as the platform does: a row it now
// gives a height is that high whatever its cell fits, and a row it now leaves automatic fits the
// cell that shows it next.
TEST_F(TableViewUpdatesTest, ABatchTakesEachRowsHeightAsTheDelegateGivesItNow) {
    auto given = std::make_shared<GivenHeights>();
    given->heights.assign(100, UITableViewAutomaticDimension);
    given->heights[1] = 30;
    show(*table, given, 100);
    ASSERT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 50);
    ASSERT_EQ(table->rectForRowAtIndexPath(NSIndexPath{1, 0}).height(), 30);

    // Row 0 is given 80 and row 1 left to fit its cell, in the batch that adds a last section.
    given->heights[0] = 80;
    given->heights[1] = UITableViewAutomaticDimension;
    given->heights.push_back(UITableViewAutomaticDimension);
    given->lines.push_back(2);
    given->count = 101;
    table->insertSections({100}, UITableViewRowAnimation::None);
    ASSERT_TRUE(table->inconsistencies().empty());
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 80);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 0})->frame().height(), 80);

    // Scrolled away and back, each row is given a cell again.
    table->setContentOffset({0, 1000});
    table->setContentOffset({0, 0});
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 80);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{1, 0}), (CGRect(0, 80, 320, 50)));
    EXPECT_EQ(table->contentSize().height, 80 + 100 * 50);
}

TEST_F(TableViewUpdatesTest, TitledSectionsShowTitleBandsThatCountInTheContent) {
    auto titled = std::make_shared<TitledSections>();
    table->setDataSource(titled);
    table->setDelegate(titled);
    titled->count = 2;
    titled->headers = {std::nullopt, "B"};
    titled->footers = {std::nullopt, "b"};
    table->reloadData();
    EXPECT_DOUBLE_EQ(table->contentSize().height, 2 * 50 + 2 * UITableViewHeaderFooterTitleHeight);
    EXPECT_EQ(table->headerViewForSection(0), nullptr);
    auto title = [](const std::shared_ptr<UIView>& band) {
        auto view = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(band);
        return view ? view->textLabel()->text() : "none";
    };
    EXPECT_EQ(title(table->headerViewForSection(1)), "B");
    EXPECT_EQ(title(table->footerViewForSection(1)), "b");
    EXPECT_DOUBLE_EQ(table->rectForFooterInSection(1).minY(), 50 + 28 + 50);
    EXPECT_EQ(titled->bands, (std::vector<std::string>{"header 1", "footer 1"}));

    // A section inserted above moves the titled one down, bands included.
    titled->count = 3;
    titled->headers.insert(titled->headers.begin(), std::nullopt);
    titled->footers.insert(titled->footers.begin(), std::nullopt);
    table->insertSections({0}, UITableViewRowAnimation::None);
    EXPECT_TRUE(table->inconsistencies().empty());
    EXPECT_EQ(title(table->headerViewForSection(2)), "B");
    EXPECT_EQ(title(table->footerViewForSection(2)), "b");
    EXPECT_EQ(table->footerViewForSection(1), nullptr);
    EXPECT_DOUBLE_EQ(table->contentSize().height, 3 * 50 + 2 * UITableViewHeaderFooterTitleHeight);
}

// The cell of an input being edited stays in the table while its row is scrolled out, outside
// the bounds and neither shown nor reused, so the editing goes on; scrolled back, that same cell
// is shown for the row, and once editing has ended it is reused. A row moved by a batch takes its
// kept cell along; a reload ends the editing.
TEST_F(TableViewUpdatesTest, TheCellOfTheFirstResponderIsKeptOutOfSightUntilEditingEnds) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    root->view()->addSubview(table);
    sections->count = 100;
    table->reloadData();
    auto focus = [&](const NSIndexPath& indexPath) {
        auto field = std::make_shared<UITextField>(CGRect(10, 10, 200, 30));
        table->cellForRowAtIndexPath(indexPath)->contentView()->addSubview(field);
        EXPECT_TRUE(field->becomeFirstResponder());
        return field;
    };
    auto editing = table->cellForRowAtIndexPath(NSIndexPath{0, 0});
    auto field = focus(NSIndexPath{0, 0});

    table->setContentOffset({0, 1000});
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(editing->superview(), table);
    EXPECT_EQ(editing->frame(), (CGRect(0, 0, 320, 50)));
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath{0, 0}), nullptr);
    EXPECT_EQ(table->visibleCells().size(), 4u);
    EXPECT_EQ(cellsMade, 5) << "the kept cell is not reused";

    // A section inserted above: the row, and its cell, move down by one.
    sections->count = 101;
    table->insertSections({0}, UITableViewRowAnimation::None);
    EXPECT_EQ(editing->frame(), (CGRect(0, 50, 320, 50)));
    int asked = sections->asked;
    table->setContentOffset({0, 0});
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath{1, 0}), editing);
    EXPECT_EQ(sections->asked, asked + 3) << "rows 0, 2 and 3 are asked for, the kept one is not";
    EXPECT_TRUE(field->isFirstResponder());

    // Editing ends out of sight: the cell goes to the pool at the next layout.
    table->setContentOffset({0, 1000});
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(editing->superview(), table);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(editing->superview(), nullptr);
    std::vector<std::shared_ptr<UITableViewCell>> pooled;
    for (int made = cellsMade; cellsMade == made;)
        pooled.push_back(table->dequeueReusableCellWithIdentifier("Cell", NSIndexPath{0, 0}));
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), editing), pooled.end());

    // A reload ends the editing of a kept cell.
    auto other = focus(NSIndexPath{20, 0});
    table->setContentOffset({0, 0});
    ASSERT_TRUE(other->isFirstResponder());
    table->reloadData();
    EXPECT_FALSE(other->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), nullptr);
}

namespace {
// One section of `count` rows.
class Rows : public Sections {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return count; }
};
}  // namespace

// The row whose cell is kept for editing is deleted while it is out of sight: the cell leaves
// the table, its editing ends, and nothing refers to it afterwards; the row that takes the
// deleted one's place is asked for its own cell when it scrolls in.
TEST_F(TableViewUpdatesTest, DeletingTheRowOfTheKeptCellOutOfSightEndsItsEditing) {
    auto root = std::make_shared<UIViewController>();
    auto window = showWindow(root);
    root->view()->addSubview(table);
    auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    rows->count = 100;
    table->reloadData();
    auto editing = table->cellForRowAtIndexPath(NSIndexPath{0, 0});
    auto field = std::make_shared<UITextField>(CGRect(10, 10, 200, 30));
    editing->contentView()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    table->setContentOffset({0, 1000});
    ASSERT_EQ(editing->superview(), table) << "kept out of sight";

    rows->count = 99;
    table->deleteRowsAtIndexPaths({NSIndexPath{0, 0}}, UITableViewRowAnimation::Automatic);
    EXPECT_TRUE(table->inconsistencies().empty());
    EXPECT_EQ(editing->superview(), nullptr);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(table->indexPathForCell(editing).has_value());
    auto shown = table->visibleCells();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), editing), shown.end());

    // It went to the pool like any cell let go; taken from it and dropped, nothing holds the
    // cell or its field any more.
    std::weak_ptr<UITableViewCell> cell = editing;
    std::weak_ptr<UITextField> input = field;
    editing.reset();
    field.reset();
    for (int made = cellsMade; cellsMade == made;)
        table->dequeueReusableCellWithIdentifier("Cell", NSIndexPath{0, 0});
    EXPECT_TRUE(cell.expired());
    EXPECT_TRUE(input.expired());
    RunLoop::main().runUntilIdle();

    // Scrolled back, every row shown is asked for its cell, the one now first too.
    int asked = rows->asked;
    table->setContentOffset({0, 0});
    EXPECT_EQ(rows->asked, asked + 4);
    EXPECT_EQ(table->visibleCells().size(), 4u);
    EXPECT_EQ(window->firstResponder(), nullptr);
}
