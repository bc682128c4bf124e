/*
 * Exercises tab selection and table rows through touches sent by the driver. In the first half a
 * tap on a tab item asks the delegate, switches the controllers and reports back, while a shared
 * journal keeps the order of the appearance calls. In the second half one object serves as the
 * table's data source and delegate and logs its callbacks, and a counting nib tells new cells from
 * reused ones. Both fixtures show their window in SetUp, so tests start with content already in
 * place.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITabBar.h"
#include "platform/uikit/UITabBarController.h"
#include "platform/uikit/UITabBarControllerDelegate.h"
#include "platform/uikit/UITabBarItem.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITouch.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class Chooser : public UITabBarControllerDelegate {
public:
    bool tabBarControllerShouldSelectViewController(
        UITabBarController&, const std::shared_ptr<UIViewController>& controller) override {
        // Recorded before the answer, so a refused tab appears in `asked` but not in `selected`.
        asked.push_back(controller);
        return controller != refused;
    }
    void tabBarControllerDidSelectViewController(
        UITabBarController&, const std::shared_ptr<UIViewController>& controller) override {
        selected.push_back(controller);
    }

    std::shared_ptr<UIViewController> refused;
    std::vector<std::shared_ptr<UIViewController>> asked;
    std::vector<std::shared_ptr<UIViewController>> selected;
};

class TabBarControllerTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        // All three controllers write to this one list, which makes the order of calls between
        // different tabs visible.
        journal = std::make_shared<std::vector<std::string>>();
        for (const char* name : {"one", "two", "three"}) {
            auto tab = std::make_shared<JournalingViewController>(name, journal);
            tab->setTitle(std::string("Tab ") + name);
            tabs.push_back(tab);
        }
        tabBar = std::make_shared<UITabBarController>();
        tabBar->setViewControllers({tabs[0], tabs[1], tabs[2]}, false);
        chooser = std::make_shared<Chooser>();
        tabBar->setDelegate(chooser);
        window = showWindow(tabBar);
        // Showing the window has already journaled the first tab's appearance; clearing it leaves
        // each test with only the calls it causes.
        journal->clear();
    }

    std::shared_ptr<std::vector<std::string>> journal;
    std::vector<std::shared_ptr<UIViewController>> tabs;
    std::shared_ptr<UITabBarController> tabBar;
    std::shared_ptr<Chooser> chooser;
    std::shared_ptr<UIWindow> window;
};
}  // namespace

TEST_F(TabBarControllerTest, ShowsTheFirstTabAboveABarOfTheTabsTitles) {
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
    EXPECT_TRUE(tabs[0]->isAppeared());
    // A tab's view is loaded when the tab is first selected, not when it is handed to the
    // controller.
    EXPECT_FALSE(tabs[1]->isViewLoaded());
    ASSERT_EQ(tabBar->tabBar()->items().size(), 3u);
    EXPECT_EQ(tabBar->tabBar()->items()[1]->title(), "Tab two");
    EXPECT_EQ(tabBar->tabBar()->selectedItem(), tabs[0]->tabBarItem());
    CGRect bar = tabBar->tabBar()->frame();
    EXPECT_EQ(bar.maxY(), 844);
    EXPECT_EQ(bar.height(), UITabBarHeight + 34);
}

TEST_F(TabBarControllerTest, ATapOnAnItemAsksTheDelegateSelectsThenReports) {
    ASSERT_TRUE(AppDriver::tap("Tab three"));
    EXPECT_EQ(chooser->asked, std::vector<std::shared_ptr<UIViewController>>{tabs[2]});
    EXPECT_EQ(chooser->selected, std::vector<std::shared_ptr<UIViewController>>{tabs[2]});
    EXPECT_EQ(tabBar->selectedViewController(), tabs[2]);
    EXPECT_EQ(tabBar->tabBar()->selectedItem(), tabs[2]->tabBarItem());
    // The old tab has fully disappeared before the new one loads its view and appears.
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"one.viewWillDisappear", "one.viewDidDisappear", "three.viewDidLoad",
                                        "three.viewWillAppear", "three.viewDidAppear"}));
}

TEST_F(TabBarControllerTest, ARefusedTabStaysUnselectedAndSelectingInCodeReportsNothing) {
    chooser->refused = tabs[1];
    // The tap itself succeeds because the item was hit; the refusal only keeps the selection where
    // it was.
    ASSERT_TRUE(AppDriver::tap("Tab two"));
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
    EXPECT_EQ(tabBar->tabBar()->selectedItem(), tabs[0]->tabBarItem());
    EXPECT_TRUE(chooser->selected.empty());

    // Selecting in code bypasses the delegate, so even the tab it refuses is selected, and `asked`
    // still holds just the one entry from the tap.
    tabBar->setSelectedIndex(1);
    EXPECT_EQ(tabBar->selectedViewController(), tabs[1]);
    EXPECT_TRUE(tabs[1]->isAppeared());
    EXPECT_EQ(chooser->asked.size(), 1u);
    EXPECT_TRUE(chooser->selected.empty());

    // With three tabs the valid indexes are 0 to 2; one out of range is ignored and the selection
    // stays.
    tabBar->setSelectedIndex(7);
    EXPECT_EQ(tabBar->selectedIndex(), 1u);
}

namespace {
// Rows "row 0" … of one section, recording what the table tells its delegate.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return count; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        auto cell = table.dequeueReusableCellWithIdentifier("Row", indexPath);
        // The identifier is set again on each dequeue, since a reused cell may still carry that of
        // another row.
        if (cell) cell->setAccessibilityIdentifier("row " + std::to_string(indexPath.row));
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 50; }
    void tableViewDidHighlightRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
        note("highlight", p);
    }
    void tableViewDidUnhighlightRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
        note("unhighlight", p);
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& p) override { note("select", p); }

    void note(const std::string& what, const NSIndexPath& p) {
        calls.push_back(what + " " + std::to_string(p.row));
    }

    // Changing this does not tell the table anything; it keeps the rows it last loaded until it
    // asks again.
    std::size_t count = 4;
    std::vector<std::string> calls;
};

class TableViewTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        // Runs once for each cell built from the nib, so `cellsMade` stands still when cells are
        // reused. The block captures the fixture, which is why TearDown unregisters the nib.
        UINib::registerNib("TestRowCell", [this](const std::shared_ptr<NSObject>&) -> UINib::Objects {
            ++cellsMade;
            return {std::make_shared<UITableViewCell>()};
        });
        controller = std::make_shared<UIViewController>();
        window = showWindow(controller);
        table = std::make_shared<UITableView>(CGRect(0, 100, 390, 400));
        rows = std::make_shared<Rows>();
        table->setDataSource(rows);
        table->setDelegate(rows);
        // The cell source has to be registered under "Row" before the first layout, because that
        // is when the rows are dequeued.
        table->registerNib(UINib::nibWithNibName("TestRowCell"), "Row");
        controller->view()->addSubview(table);
        table->layoutIfNeeded();
    }
    void TearDown() override {
        UINib::unregisterNib("TestRowCell");
        ViewLayerTest::TearDown();
    }

    // Presses at `down` and lifts at `up`, with a move in between only when the two differ, so
    // equal points make a plain tap.
    void touch(CGPoint down, CGPoint up) {
        auto finger = AppDriver::touchDown(down, window);
        if (up != down) AppDriver::moveTouch(finger, up);
        AppDriver::liftTouch(finger);
    }

    int cellsMade = 0;
    std::shared_ptr<UIViewController> controller;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<Rows> rows;
};
}  // namespace

TEST_F(TableViewTest, StacksTheRowsCellsAndReusesThemOnReload) {
    ASSERT_EQ(table->visibleCells().size(), 4u);
    // Row 2 starts below two rows of 50 points: 2 * 50 = 100, measured in the table's content and
    // not in the window.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), CGRect(0, 100, 390, 50));
    // Four rows of 50 make 200, less than the table's height of 400, so all of them have a visible
    // cell.
    EXPECT_EQ(table->contentSize().height, 200);
    EXPECT_EQ(cellsMade, 4);

    rows->count = 3;
    table->reloadData();
    EXPECT_EQ(table->numberOfRowsInSection(0), 3u);
    EXPECT_EQ(table->visibleCells().size(), 3u);
    // The reload needs three cells and takes them from the four already made.
    EXPECT_EQ(cellsMade, 4);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3}), nullptr);
}

TEST_F(TableViewTest, ANewDataSourceIsAskedForItsRowsAtTheNextLayout) {
    // Loaded once without a data source, the table has no rows until it has one.
    auto later = std::make_shared<UITableView>(CGRect(0, 0, 390, 400));
    later->registerNib(UINib::nibWithNibName("TestRowCell"), "Row");
    controller->view()->addSubview(later);
    later->reloadData();
    EXPECT_EQ(later->numberOfRowsInSection(0), 0u);
    later->setDelegate(rows);
    // Setting the source only marks the rows as due; the layout that follows does the loading.
    later->setDataSource(rows);
    later->layoutIfNeeded();
    EXPECT_EQ(later->numberOfRowsInSection(0), 4u);
    EXPECT_EQ(later->visibleCells().size(), 4u);

    // The same source again asks for nothing: the rows stay as last loaded.
    rows->count = 2;
    later->setDataSource(rows);
    later->layoutIfNeeded();
    // The source would now answer 2, but the table still holds the 4 it loaded before.
    EXPECT_EQ(later->numberOfRowsInSection(0), 4u);
}

TEST_F(TableViewTest, ATapHighlightsUnhighlightsThenSelectsTheRow) {
    // Row 2 spans y 100 … 150 of the table, which starts at 100 in the window.
    touch({50, 225}, {50, 225});
    // Window y 225 is 125 in the table, and 125 / 50 falls in row 2. The highlight is taken back
    // before the selection is reported.
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"highlight 2", "unhighlight 2", "select 2"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (NSIndexPath{0, 2}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isSelected());
}

TEST_F(TableViewTest, AFingerThatLeavesTheRowSelectsNothing) {
    // The finger goes from 125 to 200 in table coordinates, well past row 2, which ends at 150.
    touch({50, 225}, {50, 300});
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"highlight 2", "unhighlight 2"}));
    EXPECT_FALSE(table->indexPathForSelectedRow());
}
