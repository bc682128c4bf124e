/*
 * Shows the four inbox tasks that hold a table (login validation, joining workspaces, join
 * requests and possible fraud) from script data, and checks their row heights, cell reuse and
 * submitted answers. Small builders write the script text of the entries; show puts up a single
 * expanded task, refresh changes the data of that same task, and cell lays the table out and
 * fetches a row. Buttons are then pressed and the answers read back as [index, value] pairs from
 * submits. Heights follow from the number of rows, and the visible part is capped by the screen's
 * height.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/AcceptPolicyJoinRequestHeaderTableViewCell.h"
#include "app/inbox/tasks/AcceptPolicyJoinRequestInboxTaskViewController.h"
#include "app/inbox/tasks/AcceptPolicyJoinRequestTableViewCell.h"
#include "app/inbox/tasks/AddressPossibleFraudInboxTaskViewController.h"
#include "app/inbox/tasks/AddressPossibleFraudTableViewCell.h"
#include "app/inbox/tasks/JoinExistingPoliciesInboxTaskViewController.h"
#include "app/inbox/tasks/JoinExistingPolicyTableViewCell.h"
#include "app/inbox/tasks/ValidateLoginTableViewCell.h"
#include "app/inbox/tasks/ValidateLoginTaskViewController.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
// The side serves as a mark: tests recognise a picture by its width, 8 for the invitation, 5 for
// the placeholder avatar and 30 for the avatar of the first workspace.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// Script text of n entries made by `entry(i)`, i from 1.
template <class Entry>
std::string list(int n, Entry entry) {
    // The separator goes before each entry but the first, so n = 2 gives "[e1, e2]" and n = 0
    // gives "[]".
    std::string text = "[";
    for (int i = 1; i <= n; ++i) text += (i > 1 ? ", " : "") + entry(i);
    return text + "]";
}

std::string login(int i) {
    std::string n = std::to_string(i);
    return "{email: 'user" + n + "@example.com', display: 'User " + n + "'}";
}

// The avatar name follows the number, and SetUp writes a file for team1.png alone, so workspace(1)
// shows a real picture and workspace(3) falls back to the placeholder.
std::string workspace(int i) {
    std::string n = std::to_string(i);
    return "{policyID: 'P" + n + "', policyName: 'Team " + n + "', policyOwner: 'owner" + n +
           "@example.com', employeeCountFormatted: '" + n + " employees', avatarURL: 'team" + n +
           ".png', policyOwnerDisplayName: 'Owner " + n + "'}";
}

// The text "00" directly after the number makes one script number: flagged(1) has cardID 100 and
// flagged(50) has 5000. Being unquoted, it reaches the task as a number and not as a string.
std::string flagged(int i) {
    std::string n = std::to_string(i);
    return "{identityLabel: 'Card " + n + "', transactionInfoLabel: 'Charge " + n + "', cardID: " + n +
           "00, currentFraudState: -3}";
}
}  // namespace

class InboxTableTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        writeResource("avatar_default.png", png(5));
        writeResource("inbox_invite.png", png(8));
        writeDocument("team1.png", png(30));
    }

    // One task of the type (ID "T") with the data's other keys given as script text.
    template <class T>
    std::shared_ptr<T> show(const std::string& type, const std::string& keys) {
        // The comma is added together with the keys, so empty keys give data: {type: '...'} and
        // nothing more.
        updateTasks("[{taskID: 'T', title: 'Title', message: 'Message', data: {type: '" + type + "'" +
                    (keys.empty() ? "" : ", " + keys) + "}}]");
        // Null when the task was made with another controller class; it is then not expanded, and
        // the callers' assertions stop the test.
        auto task = screen<T>(0);
        if (task) expand(0);
        return task;
    }
    // Updates the data of task 'T' in place instead of sending a new list, so the controller a
    // test got from show stays the one on the page. Settling lets the table reload before its rows
    // are read.
    void refresh(const std::string& type, const std::string& keys) {
        eval("model({updateTaskData: {taskID: 'T', data: {type: '" + type + "', " + keys + "}}})");
        settle();
    }
    // The height all rows together ask for. It can be larger than the table's frame, which the
    // container limits.
    static double heightConstant(const GenericInboxTableTaskViewController& task) {
        return task.tableViewHeightContraint()->constant();
    }
    // The cell shown for the row, after scrolling it to the top when asked.
    template <class Cell>
    static std::shared_ptr<Cell> cell(const GenericInboxTableTaskViewController& task, std::size_t row,
                                      bool scroll = false) {
        const auto& table = task.tableView();
        auto path = NSIndexPath::indexPathForRow(row, 0);
        if (scroll) table->scrollToRowAtIndexPath(path, UITableViewScrollPosition::Top, false);
        // Layout comes after the scroll and before the lookup, so that the rows at the new offset
        // have their cells. The result is null for a row that is out of view or whose cell is of
        // another class.
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath(path));
    }
    // Sends the touch event to the button's targets directly, without a touch at a point on the
    // screen. The assertion leaves just this helper on null, and the calling test goes on.
    static void press(const std::shared_ptr<UIButton>& button) {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    }
    // Starts the list afresh, so a later comparison holds the answers given from here on.
    void clearSubmits() { eval("submits = []"); }
};

TEST_F(InboxTableTasksTest, OneScriptPageMakesEveryTableTaskAndEachAnswerReachesOnTaskSubmit) {
    updateTasks(
        "[{taskID: 'A', title: 'T', message: 'M', data: {type: 'ValidateLogin', formattedLogins: [" +
        login(1) +
        "]}},"
        " {taskID: 'B', title: 'T', message: 'M', data: {type: 'JoinExistingPolicies', policies: [" +
        workspace(1) +
        "]}},"
        " {taskID: 'C', title: 'T', message: 'M', data: {type: 'AcceptPolicyJoinRequest', joinRequests: {}}},"
        " {taskID: 'D', title: 'T', message: 'M', data: {type: 'AddressPossibleFraud', flaggedTransactions: "
        "[" +
        flagged(1) + "]}}]");
    // The position in the list is also the index that opens each submitted pair, so the fraud
    // task's answer below starts with 3.
    auto logins = screen<ValidateLoginTaskViewController>(0);
    auto joins = screen<JoinExistingPoliciesInboxTaskViewController>(1);
    auto requests = screen<AcceptPolicyJoinRequestInboxTaskViewController>(2);
    auto fraud = screen<AddressPossibleFraudInboxTaskViewController>(3);
    ASSERT_TRUE(logins && joins && requests && fraud);
    for (std::size_t i = 0; i < 4; ++i) expand(i);
    // Each expanded card shows its first row.
    auto login = cell<ValidateLoginTableViewCell>(*logins, 0);
    auto join = cell<JoinExistingPolicyTableViewCell>(*joins, 0);
    auto flaggedRow = cell<AddressPossibleFraudTableViewCell>(*fraud, 0);
    ASSERT_TRUE(login && join && flaggedRow);
    press(login->resendButton());
    press(join->joinButton());
    // This button is not in a row; the controller is handed the press itself, with the button as
    // sender.
    requests->customViewPressed(requests->acceptAllButton());
    press(flaggedRow->confirmFraudButton());
    // Each kind sends its own shape of value: an address, a workspace ID, an action alone, or an
    // action with details. The card ID and state were numbers in the data and are submitted as
    // strings.
    EXPECT_EQ(
        submits(),
        R"([[0,{"value":"user1@example.com"}],[1,{"value":"P1"}],[2,{"value":{"action":"accept_all"}}],)"
        R"([3,{"value":{"action":"confirm_fraud","cardID":"100","currentFraudState":"-3"}}]])");
}

TEST_F(InboxTableTasksTest, LoginRowsShowTheirDisplayTextAndSubmitTheirAddressAlsoFromReusedCells) {
    auto task = show<ValidateLoginTaskViewController>("ValidateLogin", "formattedLogins: " + list(3, login));
    ASSERT_NE(task, nullptr);
    // Three rows of 75 each.
    EXPECT_EQ(heightConstant(*task), 225);
    // The low priority lets the container's limit win over the wanted height when there are many
    // rows. Three rows fit, so here the frame has the full 225.
    EXPECT_EQ(task->tableViewHeightContraint()->priority(), UILayoutPriorityDefaultLow);
    EXPECT_EQ(task->tableView()->frame().height(), 225);
    auto second = cell<ValidateLoginTableViewCell>(*task, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->emailLabel()->text(), "User 2");
    EXPECT_EQ(second->emailLabel()->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(second->tag(), 1);
    press(second->resendButton());
    EXPECT_EQ(submits(), R"([[0,{"value":"user2@example.com"}]])");

    // Another list: only its entries, and the refreshed rows still submit their own.
    clearSubmits();
    // One row is left, so the height falls from 225 to 75 and row 0 now shows the new entry.
    refresh("ValidateLogin", "formattedLogins: [" + login(7) + "]");
    ASSERT_EQ(task->tableView()->numberOfRowsInSection(0), 1u);
    EXPECT_EQ(heightConstant(*task), 75);
    EXPECT_EQ(cell<ValidateLoginTableViewCell>(*task, 0)->emailLabel()->text(), "User 7");

    // An empty list is valid data: the table shrinks to nothing, and the refreshes have submitted
    // no answer by themselves.
    refresh("ValidateLogin", "formattedLogins: []");
    EXPECT_EQ(heightConstant(*task), 0);
    EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), 0u);
    EXPECT_EQ(submits(), "[]");
}

TEST_F(InboxTableTasksTest, ManyLoginsScrollInsideTheContainerAndAReusedRowKeepsItsOneTarget) {
    // A small screen: the container holds at most 0.58 × 500 = 290 points, under four rows.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 390, 500));
    auto task = show<ValidateLoginTaskViewController>("ValidateLogin", "formattedLogins: " + list(20, login));
    ASSERT_NE(task, nullptr);
    // The constraint still asks for all 20 × 75 points; the frame gets the 290 that the container
    // allows, and the rest is reached by scrolling.
    EXPECT_EQ(heightConstant(*task), 1500);
    EXPECT_EQ(task->tableView()->frame().height(), 290);
    auto first = cell<ValidateLoginTableViewCell>(*task, 0);
    ASSERT_NE(first, nullptr);
    auto reused = cell<ValidateLoginTableViewCell>(*task, 12, true);
    ASSERT_NE(reused, nullptr);
    // Row 12 tells the two tags apart: the cell's own tag is 1, as it was for row 1 in the test
    // before, while the button's tag is the row number.
    EXPECT_EQ(reused->tag(), 1);
    EXPECT_EQ(reused->resendButton()->tag(), 12);
    EXPECT_EQ(reused->emailLabel()->text(), "User 13");
    // The first rows' cells went back to the pool and came out again for later rows.
    EXPECT_EQ(cell<ValidateLoginTableViewCell>(*task, 0), nullptr);
    press(reused->resendButton());
    auto back = cell<ValidateLoginTableViewCell>(*task, 1, true);
    press(back->resendButton());
    // One entry for each press: a target added again on reuse would submit twice. Rows count from
    // 0 and the entries from 1, so row 12 sends user13 and row 1 sends user2.
    EXPECT_EQ(submits(), R"([[0,{"value":"user13@example.com"}],[0,{"value":"user2@example.com"}]])");
}

TEST_F(InboxTableTasksTest, WithoutWorkspacesTheJoinTaskAsksForValidationWithOneResendButton) {
    // No policies key, an object in place of the list, and a list whose one entry is not an object
    // all lead to the validation prompt. An empty list does not, as the next test shows.
    for (const char* keys : {"", "policies: {a: 1}", "policies: [1]"}) {
        SCOPED_TRACE(keys);
        auto task = show<JoinExistingPoliciesInboxTaskViewController>("JoinExistingPolicies", keys);
        ASSERT_NE(task, nullptr);
        auto card = task->genericInboxTask();
        EXPECT_FALSE(task->combinesTitleAndMessage());
        EXPECT_FALSE(card->topContentHeaderImageView()->isHidden());
        // The width of 8 identifies inbox_invite.png.
        EXPECT_EQ(card->topContentHeaderImageView()->image()->size().width, 8);
        EXPECT_EQ(card->topContentHeaderImageView()->contentMode(), UIViewContentMode::ScaleAspectFit);
        EXPECT_EQ(card->topContentHeaderImageViewHeightConstraint()->constant(), 150);
        EXPECT_FALSE(card->topTitleLabel()->isHidden());
        EXPECT_EQ(card->topTitleLabel()->text(), "Title");
        EXPECT_EQ(card->aidwrightMessageLabel()->textAlignment(), NSTextAlignment::Center);
        EXPECT_EQ(card->dismissButton()->titleForState(UIControlStateNormal),
                  "I don't want to join an existing team");
        EXPECT_EQ(heightConstant(*task), 0);
        ASSERT_NE(task->resendButton(), nullptr);
        EXPECT_EQ(task->resendButton()->titleForState(UIControlStateNormal), "Resend Validation");
        EXPECT_EQ(task->resendButton()->superview(), card->taskContentBottomView());
        EXPECT_EQ(task->resendButton()->frame().height(), 50);
    }
    // Fetched again because the loop's pointer was local to it; the card on the page is the one
    // from the last pass.
    auto task = screen<JoinExistingPoliciesInboxTaskViewController>(0);
    ASSERT_TRUE(AppDriver::pressView(task->resendButton(), 0.05));
    settle();
    EXPECT_EQ(submits(), R"([[0,{"value":0}]])");

    // Refreshes of the prompt keep its one button; a refresh with workspaces takes it away, so
    // the first row's Join button is the one that answers.
    auto bottom = task->genericInboxTask()->taskContentBottomView();
    // Counts the submit buttons directly inside the card's bottom area. The comparison with null
    // adds 1 for a view of that class and 0 for another.
    auto countButtons = [&] {
        int n = 0;
        for (const auto& view : bottom->subviews())
            n += std::dynamic_pointer_cast<TallyvaneSubmitButton>(view) != nullptr;
        return n;
    };
    // Two refreshes in a row, since a button added at each set-up would show as a count above one.
    refresh("JoinExistingPolicies", "other: 1");
    refresh("JoinExistingPolicies", "other: 2");
    EXPECT_EQ(countButtons(), 1);
    refresh("JoinExistingPolicies", "policies: " + list(2, workspace));
    EXPECT_EQ(countButtons(), 0);
    // The controller lets go of its pointer as well as taking the view out of the card.
    EXPECT_EQ(task->resendButton(), nullptr);
    clearSubmits();
    auto first = cell<JoinExistingPolicyTableViewCell>(*task, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(AppDriver::tapView(first->joinButton()));
    EXPECT_EQ(submits(), R"([[0,{"value":"P1"}]])");
}

TEST_F(InboxTableTasksTest, WorkspacesAreListedWithinHalfTheScreenAndJoinSubmitsTheirID) {
    // An empty list still counts as a list of workspaces: the title and message are joined in one
    // label and there is no resend button, unlike in the prompt.
    auto task = show<JoinExistingPoliciesInboxTaskViewController>("JoinExistingPolicies", "policies: []");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->combinesTitleAndMessage());
    EXPECT_EQ(task->resendButton(), nullptr);
    EXPECT_EQ(task->genericInboxTask()->aidwrightMessageLabel()->text(), "Title Message");
    EXPECT_EQ(task->genericInboxTask()->dismissButton()->titleForState(UIControlStateNormal),
              "I don't want to join an existing team");

    // Three rows want 435 points; 844 × 0.5 = 422 is all they get.
    refresh("JoinExistingPolicies", "policies: " + list(3, workspace));
    // 3 × 145 = 435 stays in the constraint even though the frame is cut to 422.
    EXPECT_EQ(heightConstant(*task), 435);
    task->view()->layoutIfNeeded();
    EXPECT_EQ(task->tableView()->frame().height(), 422);
    auto row = cell<JoinExistingPolicyTableViewCell>(*task, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->policyNameLabel()->text(), "Team 1");
    EXPECT_EQ(row->employeeCountLabel()->text(), "1 employees");
    EXPECT_EQ(row->policyOwnerLabel()->text(), "Owner 1");
    // The width of 30 shows that the file from the documents was loaded and not the 5 wide
    // placeholder.
    EXPECT_EQ(row->avatarImageView()->image()->size().width, 30);
    // Half the width as radius makes the square picture round.
    EXPECT_EQ(row->avatarImageView()->layer()->cornerRadius(), row->avatarImageView()->bounds().width() / 2);
    auto third = cell<JoinExistingPolicyTableViewCell>(*task, 2, true);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->avatarImageView()->image()->size().width, 5);  // no such file: the placeholder
    press(third->joinButton());
    EXPECT_EQ(submits(), R"([[0,{"value":"P3"}]])");
}

TEST_F(InboxTableTasksTest, JoinRequestsListEachWorkspaceThenItsRequestsAndSubmitTheChosenAction) {
    auto task = show<AcceptPolicyJoinRequestInboxTaskViewController>(
        "AcceptPolicyJoinRequest",
        "joinRequests: {W2: {policyName: 'Second', requests: [{email: 'a@x.com', avatarURL: 'team1.png', "
        "requesterDisplayName: 'A'}, {email: 'b@x.com', avatarURL: 'https://x.com/b.png', "
        "requesterDisplayName: "
        "'B'}]}, W1: {policyName: 'First', requests: [{email: 'c@x.com', avatarURL: 'c.png', "
        "requesterDisplayName: 'C'}, {email: 'd@x.com', avatarURL: 'd.png', requesterDisplayName: 'D'}]}}");
    ASSERT_NE(task, nullptr);
    // Two headers of 48 and four requests of 90: 96 + 360 = 456.
    EXPECT_EQ(heightConstant(*task), 456);
    ASSERT_EQ(task->tableView()->numberOfRowsInSection(0), 6u);
    // The workspaces in the order the data holds them.
    auto header = cell<AcceptPolicyJoinRequestHeaderTableViewCell>(*task, 0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->policyNameLabel()->text(), "Second");
    // Headers take up table rows too: row 0 is "Second", rows 1 and 2 are A and B, row 3 is
    // "First", rows 4 and 5 are C and D. W2 comes before W1, so the IDs are not sorted.
    EXPECT_EQ(cell<AcceptPolicyJoinRequestHeaderTableViewCell>(*task, 3, true)->policyNameLabel()->text(),
              "First");
    auto fourth = cell<AcceptPolicyJoinRequestTableViewCell>(*task, 4, true);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->displayNameLabel()->text(), "C");
    // The tag is the table row with the headers counted, not the place within the workspace; the
    // submission has to get from 4 back to request C of W1.
    EXPECT_EQ(fourth->acceptButton()->tag(), 4);
    press(fourth->acceptButton());
    press(fourth->ignoreButton());
    // Pressed a second time on purpose: each press gives its own entry, and a repeated answer is
    // not merged with the one before.
    press(fourth->ignoreButton());
    task->customViewPressed(task->acceptAllButton());
    EXPECT_EQ(submits(), R"([[0,{"value":{"action":"accept","policyID":"W1","email":"c@x.com"}}],)"
                         R"([0,{"value":{"action":"reject","policyID":"W1","email":"c@x.com"}}],)"
                         R"([0,{"value":{"action":"reject","policyID":"W1","email":"c@x.com"}}],)"
                         R"([0,{"value":{"action":"accept_all"}}]])");

    // "Accept All" sits 30 under the list at the container's foot, 50 high and 20 in.
    auto button = task->acceptAllButton();
    EXPECT_EQ(button->frame().height(), 50);
    EXPECT_EQ(button->frame().minX(), 20);
    EXPECT_EQ(button->frame().minY(), task->tableView()->frame().maxY() + 30);
    EXPECT_EQ(button->frame().maxY(), button->superview()->bounds().height());

    // A workspace without requests: its header alone. None at all: no rows, Accept All stays.
    refresh("AcceptPolicyJoinRequest", "joinRequests: {W3: {policyName: 'Third', requests: []}}");
    EXPECT_EQ(heightConstant(*task), 48);
    EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), 1u);
    refresh("AcceptPolicyJoinRequest", "joinRequests: {}");
    EXPECT_EQ(heightConstant(*task), 0);
    clearSubmits();
    task->customViewPressed(task->acceptAllButton());
    EXPECT_EQ(submits(), R"([[0,{"value":{"action":"accept_all"}}]])");
}

TEST_F(InboxTableTasksTest, AnswersAreDroppedOnceTheInboxIsGone) {
    auto task =
        show<AcceptPolicyJoinRequestInboxTaskViewController>("AcceptPolicyJoinRequest", "joinRequests: {}");
    ASSERT_NE(task, nullptr);
    // With the link to the inbox cleared, both the press of "Accept All" and a direct call of
    // submitAction with a null argument end without a submission.
    task->setInboxViewController(nullptr);
    task->customViewPressed(task->acceptAllButton());
    task->submitAction(AcceptPolicyJoinRequestInboxTaskViewController::ACTION_ACCEPT, nullptr);
    EXPECT_EQ(submits(), "[]");
}

TEST_F(InboxTableTasksTest, FraudRowsSubmitTheirCardAndStateInDecimalAndLookTheirPart) {
    auto task = show<AddressPossibleFraudInboxTaskViewController>(
        "AddressPossibleFraud",
        "flaggedTransactions: [" + flagged(1) +
            ", {identityLabel: 'Card 2', transactionInfoLabel: 'Charge 2', cardID: 4096, "
            "currentFraudState: -3}, {identityLabel: 'Card 3', transactionInfoLabel: 'Charge 3', cardID: -7, "
            "currentFraudState: 0}]");
    ASSERT_NE(task, nullptr);
    // Three rows of 140 each.
    EXPECT_EQ(heightConstant(*task), 420);
    auto second = cell<AddressPossibleFraudTableViewCell>(*task, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->identityLabel()->text(), "Card 2");
    EXPECT_EQ(second->transactionInfoLabel()->text(), "Charge 2");
    press(second->clearFraudButton());
    press(cell<AddressPossibleFraudTableViewCell>(*task, 2)->confirmFraudButton());
    // A negative card ID and a state of zero go out as plain decimal strings, "-7" and "0", and
    // zero is not taken for a missing value.
    EXPECT_EQ(submits(),
              R"([[0,{"value":{"action":"clear_fraud","cardID":"4096","currentFraudState":"-3"}}],)"
              R"([0,{"value":{"action":"confirm_fraud","cardID":"-7","currentFraudState":"0"}}]])");

    // 2^60 as JSON text gives it exactly, as an integer and as a whole number with an exponent.
    clearSubmits();
    for (const char* id : {"1152921504606846976", "1.152921504606846976e18"}) {
        // The task is handed to the controller directly as parsed JSON text, so the number does
        // not pass through the script. Both spellings have to give the same digits in the answer.
        task->setTask(*Value::parseJSON(
            std::string(
                R"({"taskID":"T","data":{"flaggedTransactions":[{"identityLabel":"I","transactionInfoLabel":"T",)") +
            R"("cardID":)" + id + R"(,"currentFraudState":1}]}})"));
        // setTask supplies the new data and setUpTaskView builds the rows from it, so both come
        // before the cell is fetched.
        task->setUpTaskView();
        press(cell<AddressPossibleFraudTableViewCell>(*task, 0)->clearFraudButton());
    }
    const std::string big =
        R"([0,{"value":{"action":"clear_fraud","cardID":"1152921504606846976","currentFraudState":"1"}}])";
    EXPECT_EQ(submits(), "[" + big + "," + big + "]");
    refresh("AddressPossibleFraud", "flaggedTransactions: " + list(3, flagged));

    // Fetched again, because a cell held from before the refresh may by now belong to another row.
    second = cell<AddressPossibleFraudTableViewCell>(*task, 1);
    auto confirm = second->confirmFraudButton();
    auto clear = second->clearFraudButton();
    EXPECT_TRUE(confirm->titleColorForState(UIControlStateNormal)->isEqual(*UIColorTallyvane::brandRed()));
    EXPECT_TRUE(confirm->backgroundColor()->isEqual(*UIColor::whiteColor()));
    EXPECT_EQ(confirm->layer()->borderWidth(), 1);
    EXPECT_TRUE(confirm->layer()->borderColor()->isEqual(*UIColorTallyvane::brandRed()));
    // Half the height as radius gives the button fully round ends.
    EXPECT_EQ(confirm->layer()->cornerRadius(), confirm->bounds().height() / 2);
    EXPECT_TRUE(clear->titleColorForState(UIControlStateNormal)->isEqual(*UIColorTallyvane::brandGreen()));
    EXPECT_TRUE(clear->layer()->borderColor()->isEqual(*UIColorTallyvane::brandGreen()));

    // A refresh without the first row: 140 less, the remaining rows only.
    refresh("AddressPossibleFraud", "flaggedTransactions: [" + flagged(2) + ", " + flagged(3) + "]");
    EXPECT_EQ(heightConstant(*task), 280);
    EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), 2u);
    // The entries have moved up: what was row 1 is now row 0.
    EXPECT_EQ(cell<AddressPossibleFraudTableViewCell>(*task, 0)->identityLabel()->text(), "Card 2");
}

TEST_F(InboxTableTasksTest, AcrossFiftyFraudRowsEveryPressSubmitsOnceForTheRowShown) {
    // Three rows fit: 0.58 × 724 = 419.92 points.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 390, 724));
    auto task = show<AddressPossibleFraudInboxTaskViewController>(
        "AddressPossibleFraud", "flaggedTransactions: " + list(50, flagged));
    ASSERT_NE(task, nullptr);
    // A window just under 420 points high can touch four rows of 140 when it starts inside one, so
    // at most four cells show at a time and the 50 rows have to share a few.
    EXPECT_LE(task->tableView()->visibleCells().size(), 4u);
    std::string expected = "[";
    // Jumps far down and back up, so that cells are reused in both directions. The last row cannot
    // be scrolled up to the top because the content ends there, but it is in view and has its
    // cell.
    for (std::size_t row : {0u, 10u, 49u, 3u}) {
        auto shown = cell<AddressPossibleFraudTableViewCell>(*task, row, true);
        ASSERT_NE(shown, nullptr);
        press(shown->clearFraudButton());
        // A length above 1 means that an entry already follows the opening bracket, so a comma is
        // due. The card ID is the row plus one with "00" after it: row 3 gives "400".
        expected += std::string(expected.size() > 1 ? "," : "") +
                    R"([0,{"value":{"action":"clear_fraud","cardID":")" + std::to_string(row + 1) +
                    R"(00","currentFraudState":"-3"}}])";
    }
    EXPECT_EQ(submits(), expected + "]");
}

TEST_F(InboxTableTasksTest, MalformedRowsAreLeftOutWithALogLineAndTheOthersShow) {
    // One faulty entry per case, mostly next to a good one that has to survive. For cardID, a
    // string, a fraction and 2^64, which is too large for a 64-bit integer, are all refused.
    struct Case {
        const char* type;
        std::string keys;
        // Table rows left after the faulty entry is dropped. Join requests count the workspace
        // header as well: 2 is the header and request B, 1 is the header alone.
        std::size_t rows;
        // Names the task type and the first field found unusable, which tells the cases of one
        // type apart by cause.
        const char* logLine;
    } cases[] = {
        {"AcceptPolicyJoinRequest",
         "joinRequests: {W: {policyName: 'N', requests: [{avatarURL: 'a.png', requesterDisplayName: 'A'}, "
         "{email: 'b@x.com', avatarURL: 'b.png', requesterDisplayName: 'B'}]}}",
         2, "AcceptPolicyJoinRequest task: no valid \"email\""},
        {"AcceptPolicyJoinRequest",
         "joinRequests: {W: {policyName: 'N', requests: [{email: 'a@x.com', avatarURL: 'not a url', "
         "requesterDisplayName: 'A'}]}}",
         1, "AcceptPolicyJoinRequest task: no valid \"avatarURL\""},
        {"JoinExistingPolicies", "policies: [{policyName: 'X'}, " + workspace(2) + "]", 1,
         "JoinExistingPolicies task: no valid \"policyID\""},
        {"AddressPossibleFraud",
         "flaggedTransactions: [{identityLabel: 'I', transactionInfoLabel: 'T', cardID: '12', "
         "currentFraudState: "
         "0}, " +
             flagged(2) + "]",
         1, "AddressPossibleFraud task: no valid \"cardID\""},
        {"AddressPossibleFraud",
         "flaggedTransactions: [{identityLabel: 'I', transactionInfoLabel: 'T', cardID: 1.5, "
         "currentFraudState: "
         "0}, " +
             flagged(2) + "]",
         1, "AddressPossibleFraud task: no valid \"cardID\""},
        {"AddressPossibleFraud",
         "flaggedTransactions: [{identityLabel: 'I', transactionInfoLabel: 'T', cardID: Math.pow(2, 64), "
         "currentFraudState: 0}, " +
             flagged(2) + "]",
         1, "AddressPossibleFraud task: no valid \"cardID\""},
        {"ValidateLogin", "formattedLogins: [{email: 'a@x.com'}, " + login(2) + "]", 1,
         "ValidateLogin task: no valid \"display\""},
    };
    for (const Case& c : cases) {
        // The keys and not the type label a failure, because several cases share a type.
        SCOPED_TRACE(c.keys);
        // Asked for by the common base class, so that one loop serves all the kinds of table task.
        auto task = show<GenericInboxTableTaskViewController>(c.type, c.keys);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->tableView()->numberOfRowsInSection(0), c.rows);
        EXPECT_TRUE(logged(c.logLine));
    }
}
