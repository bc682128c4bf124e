/*
 * Drives the card reconciliation inbox task through taps and picks and compares what the form
 * submits. Both tests build their task from a script literal with reconciliation() and then work
 * on the controller it returns. The submit test expands the card and presses the button before and
 * after a pick, so that two payloads can be compared. The tap test asks the controller whether a
 * point toggles the card, first while closed, then while open.
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/CardReconciliationBottomView.h"
#include "app/inbox/tasks/CardReconciliationInboxTaskViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/InboxTaskKindsFixture.h"

namespace {
class CardReconciliationTaskTest : public InboxTaskKindsFixture {
protected:
    // One reconciliation task with the given keys beside its title and message.
    std::shared_ptr<CardReconciliationInboxTaskViewController> reconciliation(const std::string& keys) {
        // The keys are pasted straight after the message, so they must be empty or begin with a
        // comma.
        updateTasks("[{taskID: 'TallyvaneCardReconciliationSetup', title: 'Cards', message: 'Pick'" + keys +
                    "}]");
        return screen<CardReconciliationInboxTaskViewController>(0);
    }
};
}  // namespace

TEST_F(CardReconciliationTaskTest, EveryPressSubmitsTheChoicesOfThatMoment) {
    auto task = reconciliation(R"(, data: {
        policies: [{id: 'P1', name: 'One'}],
        policyWithdrawalIDMap: [{policyID: 'P1', bankAccounts: [{id: 'B1', name: 'First'}, {id: 'B2', name: 'Second'}]}],
        buttonTitle: 'Save'})");
    ASSERT_NE(task, nullptr);
    auto form = task->bottomView();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->superview(), task->genericInboxTask()->taskContentBottomView());
    EXPECT_FALSE(task->genericInboxTask()->topTitleLabel()->isHidden());
    // Title and message apart.
    EXPECT_EQ(task->genericInboxTask()->titleLabel()->text(), "Cards");
    EXPECT_EQ(task->genericInboxTask()->aidwrightMessageLabel()->attributedText()->string(), "Pick");
    expand(0);

    // Pressed before anything is picked: B1, the first account of P1, goes out as the standing
    // choice.
    ASSERT_TRUE(AppDriver::tapView(form->button()));
    ASSERT_TRUE(AppDriver::tapView(form->bankAccountPicker()));
    settle();
    auto sheet = ActionSheetStringPicker::shownPicker();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->origin(), ViewManager::getActiveViewController()->view());
    // Rows count from 0, so row 1 is B2.
    ASSERT_TRUE(sheet->pickRow(1));
    settle();
    ASSERT_TRUE(AppDriver::tapView(form->button()));
    // The data lists no journals, yet both journal keys are sent, as empty strings.
    EXPECT_EQ(submits(),
              R"([[0,{"value":{"bankID":"B1","policyID":"P1","cashJournal":"","accrualJournal":""}}],)"
              R"([0,{"value":{"bankID":"B2","policyID":"P1","cashJournal":"","accrualJournal":""}}]])");
    EXPECT_TRUE(form->button()->isEnabled());
}

TEST_F(CardReconciliationTaskTest, WithoutDataTheCardHasNoFormAndTapsFollowTheCardsState) {
    auto task = reconciliation("");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->genericInboxTask()->taskContentBottomView()->subviews().empty());
    // A closed card is its header; a point outside it opens the card too.
    const CGPoint anywhere{5, task->view()->bounds().height() + 100};
    // The point is 100 below the card's bottom edge. It is asserted to lie outside the area first,
    // so the area cannot be what makes the next check true.
    ASSERT_FALSE(task->isInOpenCloseTapArea(anywhere));
    EXPECT_TRUE(task->shouldToggleExpansion(anywhere));

    // Open, with a field being edited: the tap ends editing and the open-close area decides.
    task = reconciliation(", data: {}");
    expand(0);
    auto field = std::make_shared<UITextField>(CGRect(0, 0, 100, 30));
    task->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    // The area's top left corner in the card's own coordinates; one point further right and down
    // falls inside it.
    CGPoint header = task->openCloseTapAreaView()
                         ->convertRectToView(task->openCloseTapAreaView()->bounds(), task->view())
                         .origin;
    EXPECT_TRUE(task->shouldToggleExpansion(CGPoint{header.x + 1, header.y + 1}));
    // One point above the bottom edge: still on the card, but off its header.
    const CGPoint below{5, task->view()->bounds().height() - 1};
    EXPECT_FALSE(task->shouldToggleExpansion(below));
    EXPECT_FALSE(field->isFirstResponder());
}
