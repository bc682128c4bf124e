/*
 * Checks when a pull on a table starts its refresh control and when it is refused. The fixture
 * attaches an action that counts value-changed events but leaves the control off the table, so
 * each test chooses how to add it. A pull returns whether it started a refresh, and the count
 * shows whether the app was told.
 */
#include <memory>

#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UITableView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class RefreshControlTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        table = std::make_shared<UITableView>(CGRect(0, 0, 320, 480));
        control = std::make_shared<UIRefreshControl>();
        control->addTarget(
            {}, [this] { ++pulls; }, UIControlEventValueChanged);
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<UIRefreshControl> control;
    int pulls = 0;
};
}  // namespace

TEST_F(RefreshControlTest, APullStartsRefreshingOnceUntilTheAppEndsIt) {
    table->setRefreshControl(control);
    EXPECT_EQ(control->superview(), table);

    EXPECT_TRUE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_TRUE(control->isRefreshing());
    // A pull during a refresh is refused and sends no event, so the count stays at 1 until
    // endRefreshing makes the control ready again.
    EXPECT_FALSE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_EQ(pulls, 1);

    control->endRefreshing();
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_TRUE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_EQ(pulls, 2);
}

TEST_F(RefreshControlTest, BeginAndEndInCodeSendNothing) {
    table->setRefreshControl(control);
    control->beginRefreshing();
    EXPECT_TRUE(control->isRefreshing());
    // Refreshing begun in code blocks a pull just as one begun by a pull does, though the action
    // was never called.
    EXPECT_FALSE(UIRefreshControl::pullToRefresh(*table));
    control->endRefreshing();
    EXPECT_EQ(pulls, 0);
}

TEST_F(RefreshControlTest, AControlAddedAsASubviewAlsoAnswersAPull) {
    // The table's refreshControl property is not set here, so the pull has to find the control
    // among the subviews.
    table->addSubview(control);
    EXPECT_TRUE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_EQ(pulls, 1);
}

TEST_F(RefreshControlTest, NoControlOrADisabledOneRefreshesNothing) {
    // Covers two refusals in turn: a table with no control at all, then one whose control is
    // disabled.
    EXPECT_FALSE(UIRefreshControl::pullToRefresh(*table));
    control->setEnabled(false);
    table->setRefreshControl(control);
    EXPECT_FALSE(UIRefreshControl::pullToRefresh(*table));
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_EQ(pulls, 0);
}

TEST_F(RefreshControlTest, ReplacingTheControlRemovesTheEarlierOne) {
    table->setRefreshControl(control);
    auto newer = std::make_shared<UIRefreshControl>();
    table->setRefreshControl(newer);
    // The table takes the control it holds out of the view tree when another replaces it, and
    // likewise when it is set to null.
    EXPECT_EQ(control->superview(), nullptr);
    EXPECT_EQ(newer->superview(), table);
    table->setRefreshControl(nullptr);
    EXPECT_EQ(newer->superview(), nullptr);
    EXPECT_EQ(table->refreshControl(), nullptr);
}
