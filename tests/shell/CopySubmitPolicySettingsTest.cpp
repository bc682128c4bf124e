/*
 * Runs the workspace rows through two hosts, an expandable inbox task and a list page, with models
 * written as script text. Both fixtures evaluate the same script helpers, so a row's expected
 * texts and submit value follow from its index. The inbox tests push a model, let it settle,
 * expand a task, then tap or measure it and read what was recorded. The list tests check the same
 * cell class under the page's delegate, where its heading colour and margins differ.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsListViewControllerDelegate.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsTableViewCell.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsTaskViewController.h"
#include "app/uikit/AvatarBubblesView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/InboxTaskKindsFixture.h"
#include "tests/shell/ListPageFixture.h"

namespace {
constexpr const char* kWorkspaceScripts = R"(
var workspace = function (i, extras) {
    return {approver: 'Boss ' + i, approverAvatarURL: 'boss.png', policyOwnersText: 'Owners ' + i,
            avatarURLs: ['a.png'], numberOfExtras: extras || 0, policyOwner: 'owner' + i + '@x.com',
            policyID: 'P' + i};
};
var workspaces = function (n) { var list = []; for (var i = 0; i < n; i++) list.push(workspace(i, [0, 3, 12][i % 3])); return list; };
var copyTask = function (n, more, withCallback) {
    var data = {submitPolicySettings: workspaces(n), shouldShowShowMoreButton: more};
    if (withCallback) data.onShowMoreButtonCallback = '_function#0';
    return {taskID: 'CopySubmitPolicySettings', title: 'Copy', message: 'Pick one', data: data};
};
)";

std::string png() {
    return *ImageCodec::encodePNG(ImageBitmap(4, 4));
}

// The "+n" bubble's text, or "" when the row shows none.
std::string overflowText(const std::shared_ptr<AvatarBubblesView>& bubbles) {
    if (!bubbles->showsOverflowBubble()) return "";
    // The text is read from the number bubble's first subview, which therefore has to be a
    // UILabel.
    return std::dynamic_pointer_cast<UILabel>(bubbles->numberBubbleView()->subviews().front())->text();
}
}  // namespace

// Tests address a task by its position in the pushed array and a row by its position in that
// task's table.
class CopySubmitPolicySettingsTaskTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        writeResource("avatar_default.png", png());
        writeResource("boss.png", png());
        writeResource("a.png", png());
        // Has to run before showTasks, whose argument is script text that calls copyTask.
        eval(kWorkspaceScripts);
    }
    // The argument is the source of a script array and is pasted in unchanged. The one recorder
    // passed along backs '_function#0', so running that callback adds "more" to events().
    void showTasks(const std::string& tasks) {
        eval("model({updateTasks: {tasks: " + tasks + "}}, [record('more')])");
        settle();
    }
    std::shared_ptr<CopySubmitPolicySettingsTaskViewController> copyScreen(std::size_t i) {
        return screen<CopySubmitPolicySettingsTaskViewController>(i);
    }
    // Looks the cell up anew on each call, so a tap after a reload goes to the cell the table
    // holds then. The result is null when section 0 has no such cell or it is of another class.
    std::shared_ptr<CopySubmitPolicySettingsTableViewCell> row(std::size_t task, std::size_t r) {
        return std::dynamic_pointer_cast<CopySubmitPolicySettingsTableViewCell>(
            copyScreen(task)->tableView()->cellForRowAtIndexPath(NSIndexPath{0, r}));
    }
};

TEST_F(CopySubmitPolicySettingsTaskTest, EveryTapOnARowSubmitsItsWorkspaceOnceAlsoAfterReloads) {
    showTasks("[copyTask(3, false, true)]");
    expand(0);
    // One recorded submit for row 2. The expected log is this text repeated once per tap, so a
    // doubled submit would show up as an extra entry.
    const std::string third = R"([0,{"value":{"policyOwner":"owner2@x.com","policyID":"P2"}}])";
    ASSERT_TRUE(AppDriver::tapView(row(0, 2)->contentView()));
    ASSERT_TRUE(AppDriver::tapView(row(0, 2)->contentView()));
    EXPECT_EQ(submits(), "[" + third + "," + third + "]");

    // Each reload adds a recogniser to the same cells; a tap still submits once.
    eval(
        "var reload = function () { model({updateTaskData: {taskID: 'CopySubmitPolicySettings', "
        "data: copyTask(3, false, true).data}}, [record('more')]); }; reload(); reload();");
    // Both reloads are queued before this single settle, so the tap below meets the table after
    // two updates in a row.
    settle();
    ASSERT_TRUE(AppDriver::tapView(row(0, 2)->contentView()));
    EXPECT_EQ(submits(), "[" + third + "," + third + "," + third + "]");

    // With the inbox gone (the task holds it weakly), a tap sends nothing.
    copyScreen(0)->setInboxViewController(nullptr);
    // The tap itself still has to land; only the submit is missing, so the log stays at three
    // entries.
    ASSERT_TRUE(AppDriver::tapView(row(0, 2)->contentView()));
    EXPECT_EQ(submits(), "[" + third + "," + third + "," + third + "]");
}

TEST_F(CopySubmitPolicySettingsTaskTest, TheBottomAreaHoldsTheRowsTheGapAndThePillWhenShown) {
    showTasks(
        "[copyTask(3, false, true), copyTask(3, true, true), copyTask(0, true, true), copyTask(0, false, "
        "true)]");
    // Listed in the same order as the tasks pushed above, since index i picks both the case and
    // the task.
    const struct {
        std::size_t rows;
        bool pill;
    } cases[] = {{3, false}, {3, true}, {0, true}, {0, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expand(i);
        auto task = copyScreen(i);
        auto table = task->tableView();
        EXPECT_EQ(table->numberOfRowsInSection(0), cases[i].rows);
        EXPECT_EQ(task->showMoreButton()->isHidden(), !cases[i].pill);
        const double pill = cases[i].pill ? 34 : 0;
        auto height = task->taskContentBottomViewHeightContraint();
        // Default high is below a required constraint, so the constant alone doesn't prove the
        // height. The frame check below shows that layout really gives the view that size.
        EXPECT_EQ(height->priority(), UILayoutPriorityDefaultHigh);
        // Rows, pill and a gap of 10 that stays even without the pill: three rows of 144 make 432,
        // so the constant is 442 without the pill and 476 with it.
        EXPECT_EQ(height->constant(), table->contentSize().height + pill + 10);
        EXPECT_EQ(task->bottomView()->frame().height(), height->constant());
        EXPECT_EQ(task->showMoreButton()->frame().height(), pill);
        if (cases[i].pill) {
            // Half of the pill's height of 34, which makes its ends fully round.
            EXPECT_EQ(task->showMoreButton()->layer()->cornerRadius(), 17);
        }
        // Collapses the task again, so each case is measured with the other tasks closed.
        inbox->toggleTaskExpansion(task);
        settle();
    }
    EXPECT_EQ(copyScreen(1)->tableView()->contentSize().height, 3 * 144);
}

// The tasks are first pushed without a callback while the button is shown, which sets up the "Show
// More" checks at the end.
TEST_F(CopySubmitPolicySettingsTaskTest, RowsShowTheApproverInBlackAndTheOwnersWithTheirExtraCount) {
    showTasks("[copyTask(3, true, false)]");
    expand(0);
    // No extras means no bubble, 3 is written out, and 12 leaves a bare "+" without its number.
    const char* extras[] = {"", "+3", "+"};  // 0, 3 and 12 extras
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        auto cell = row(0, r);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->approverLabel()->text(), "Boss " + std::to_string(r));
        EXPECT_TRUE(cell->approverLabel()->textColor()->isEqual(*UIColor::blackColor()));
        EXPECT_EQ(cell->policyOwnersLabel()->text(), "Owners " + std::to_string(r));
        EXPECT_EQ(cell->containerLeftMarginConstraint()->constant(),
                  CopySubmitPolicySettingsTableViewCell::nibContainerMargin);
        EXPECT_EQ(overflowText(cell->policyOwnerAvatarBubblesView()), extras[r]);
    }
    // "Show More" without a function calls nothing; with one it calls it each time. (The
    // stand-in button has no width of its own to aim a touch at, so its action is sent.)
    auto showMore = [this] {
        copyScreen(0)->showMoreButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    };
    showMore();
    EXPECT_EQ(events(), "");
    // Replaces the task with one that has a callback. The lambda looks up screen 0 at each call,
    // so it reaches the button of the current controller.
    showTasks("[copyTask(1, true, true)]");
    showMore();
    showMore();
    EXPECT_EQ(events(), "more more");
    // Showing more must not count as choosing a workspace.
    EXPECT_EQ(submits(), "[]");
}

// Opens the list page and keeps its delegate, so tests can ask it for row heights and spacing
// directly.
class CopySubmitPolicySettingsListPageTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        writeResource("avatar_default.png", png());
        eval(kWorkspaceScripts);
        // Builds a row from workspace(), so the shared helpers must be evaluated before the first
        // row is made. Each row gets 3 extras, and the type is left to the caller.
        eval(R"(var listRow = function (type, i) {
                    return {type: type, controllerID: 'copy', isSelectable: true, isDeletable: false,
                            isReadonly: false, data: workspace(i, 3)};
                };)");
        pushListPage("CopySubmitPolicySettingsController");
        delegate =
            std::dynamic_pointer_cast<CopySubmitPolicySettingsListViewControllerDelegate>(screen->delegate());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use the
        // delegate without checking it again.
        ASSERT_NE(delegate, nullptr);
    }

    std::shared_ptr<CopySubmitPolicySettingsListViewControllerDelegate> delegate;
};

// The broken row comes last, so leaving it out doesn't shift the others and index i still matches
// 'Boss i'.
TEST_F(CopySubmitPolicySettingsListPageTest, RowsOfAnyTypeSitInCardsWithTenPointMargins) {
    setRows(
        "(function () { var broken = listRow('cell', 2); delete broken.data.policyID;"
        " return [listRow('cell', 0), listRow('policy', 1), broken]; })()");
    EXPECT_TRUE(logged("Workspace list row is left out: no usable 'policyID'"));
    ASSERT_EQ(screen->tableItems().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto row = cell<CopySubmitPolicySettingsTableViewCell>(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->approverLabel()->text(), "Boss " + std::to_string(i));
        // The same cell class shows this label in black inside an inbox task; here it takes the
        // heading colour.
        EXPECT_TRUE(row->approverLabel()->textColor()->isEqual(*UIColorTallyvane::textHeading()));
        EXPECT_EQ(overflowText(row->policyOwnerAvatarBubblesView()), "+3");
        EXPECT_EQ(row->containerLeftMarginConstraint()->constant(), 10);
        EXPECT_EQ(row->containerRightMarginConstraint()->constant(), 10);
        EXPECT_EQ(row->containerView()->frame().minX(), 10);
        // Checks the laid-out frame as well as the constants: with 10 on each side the card is 20
        // narrower than the content view.
        EXPECT_EQ(row->containerView()->frame().maxX(), row->contentView()->frame().width() - 10);
    }
    // Both row types get the same estimate, just as both are shown with the same cell class.
    EXPECT_EQ(delegate->estimatedRowHeight("cell"), 175);
    EXPECT_EQ(delegate->estimatedRowHeight("policy"), 175);
    EXPECT_EQ(delegate->sectionSpacing(), 0);
    EXPECT_EQ(screen->controlBannerViewHeightContraint()->constant(), 0);
}
