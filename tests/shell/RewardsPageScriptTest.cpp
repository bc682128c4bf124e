/*
 * Pushes the rewards page from script, hands it data through the bridge and then inspects the
 * native side. The table's height and a dump of the view tree together show that the amount, the
 * header and footer texts and the three expense rows arrived, in that order.
 */
#include <gtest/gtest.h>

#include "app/expense/rewards/RewardExpenseViewController.h"
#include "app/pagecore/ViewManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

class RewardsPageScriptTest : public PageFixture {};

TEST_F(RewardsPageScriptTest, ScriptsPushTheRewardsPageAndFillItsRows) {
    ASSERT_EQ(evalString("nav('pushView', {viewName: 'RewardExpenseView', name: 'Rewards'}, lifecycle('R'))"),
              "true");
    settle();
    // The script holds the page's id as a number, so it comes over as a double and is cast back to
    // the integer key of the lookup.
    auto screen = std::dynamic_pointer_cast<RewardExpenseViewController>(
        ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.R").toDouble())));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.R}, {data: {rewardAmount: '$7', merchantNames: ['Taxi', 'Cafe', "
                   "'Hotel'], expenseAmounts: ['$1', '$2', '$4'], imagePaths: ['a.png', 'b.png', 'c.png'], "
                   "header: 'Rewarded', footer: 'Paid monthly'}})"),
        "true");
    settle();
    EXPECT_EQ(evalString("bridge({viewHostID: ids.R, isInvokeMethod: true, methodName: 'reload'}, {})"),
              "false");

    // The table grew to its content, so the dump lists both bands and every row.
    EXPECT_DOUBLE_EQ(screen->expenseTable()->frame().height(), 410);
    std::string dump = AppDriver::dumpViewTree();
    // The search resumes one past the last hit, so the texts must appear in this order and the
    // three RewardExpenseCell entries must be three separate matches.
    std::size_t at = 0;
    for (const char* expected :
         {"\"$7\"", "\"Rewarded\"", "\"Paid monthly\"", "RewardExpenseCell", "\"Taxi\"", "\"$1\"",
          "RewardExpenseCell", "\"Cafe\"", "\"$2\"", "RewardExpenseCell", "\"Hotel\"", "\"$4\""}) {
        std::size_t found = dump.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << "\n" << dump;
        at = found + 1;
    }
}
