/*
 * Checks a form with four choice fields: workspace, bank account, cash journal and accrual
 * journal. A test builds the form from its nib with JSON task data, then reads the field titles
 * and the ids the form returns. To change a choice it taps a field, answers the action sheet that
 * opens and reads both again. The sheets need a window on screen and time to come and go, so the
 * fixture shows an empty page and the helpers settle the driver after each step.
 */
#include <gtest/gtest.h>

#include "app/inbox/tasks/CardReconciliationBottomView.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/AppDriver.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// Two workspaces with two accounts each, and journals of both types and another.
constexpr const char* kTwoWorkspaces = R"(
    "policies": [{"id": "P1", "name": "One"}, {"id": "P2", "name": "Two"}],
    "policyWithdrawalIDMap": [
        {"policyID": "P1", "bankAccounts": [{"id": "B11", "name": "Bank 1-1"}, {"id": "B12", "name": "Bank 1-2"}]},
        {"policyID": "P2", "bankAccounts": [{"id": "B21", "name": "Bank 2-1"}, {"id": "B22", "name": "Bank 2-2"}]}
    ])";
// Like the workspaces above, this is a run of JSON members without outer braces, so that a case
// can join several and add keys of its own. Two journals are CASH and one is ACCRUAL; the OTHER
// one must turn up in neither field's rows.
constexpr const char* kJournals = R"(
    "journals": [{"id": "A1", "name": "Accrual 1", "value": "ACCRUAL"}, {"id": "C1", "name": "Cash 1", "value": "CASH"},
                 {"id": "X1", "name": "Other", "value": "OTHER"}, {"id": "C2", "name": "Cash 2", "value": "CASH"}])";

class CardReconciliationBottomViewTest : public AppHomeFixture {
protected:
    // A page shown for the sheets to come in front of.
    void SetUp() override {
        AppHomeFixture::SetUp();
        // The driver is reached through static calls, so it is reset on both sides of a test to
        // keep one test's screen state out of the next.
        AppDriver::reset();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(std::make_shared<UIViewController>());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        AppDriver::reset();
        AppHomeFixture::TearDown();
    }

    // The form from its nib, filled with the dictionary given as JSON text.
    static std::shared_ptr<CardReconciliationBottomView> form(const std::string& json) {
        auto objects = UINib::loadNibNamed("CardReconciliationBottomView", nullptr);
        // The form is expected as the first object of the nib. An empty nib or an object of
        // another type ends in null, which a test can assert on.
        auto view =
            objects.empty() ? nullptr : std::dynamic_pointer_cast<CardReconciliationBottomView>(objects[0]);
        if (!view) return nullptr;
        auto data = Value::parseJSON(json);
        // Malformed JSON, or JSON that is not an object, gives null instead of a form. A typing
        // mistake in a case therefore does not pass for a form with no data.
        if (!data || !data->isDictionary()) return nullptr;
        view->setTaskData(data->asDictionary());
        return view;
    }
    static std::string title(const std::shared_ptr<InboxOptionPickerButton>& picker) {
        return picker->titleForState(UIControlStateNormal);
    }
    static std::string chosen(const CardReconciliationBottomView& view) {
        // The tests compare this as text, so the order of the four keys counts as well as their
        // values.
        return view.selectedValues().toJSON();
    }
    // Taps the field and answers the sheet it opened, once it has come in.
    static std::shared_ptr<ActionSheetStringPicker> open(
        const std::shared_ptr<InboxOptionPickerButton>& picker) {
        // A field with no action connected gives null here, before the call below would run an
        // empty action.
        if (!picker->action()) return nullptr;
        picker->action()();
        AppDriver::settle();
        return ActionSheetStringPicker::shownPicker();
    }
    // The sheet's Done on the row, or its Cancel; the field hears of it once the sheet has left.
    static bool pick(const std::shared_ptr<ActionSheetStringPicker>& sheet, std::size_t row) {
        // A null sheet makes this false without being touched, so a sheet that never opened fails
        // the caller's assertion instead of crashing. The driver settles in either case.
        bool picked = sheet && sheet->pickRow(row);
        AppDriver::settle();
        return picked;
    }
    static bool leave(const std::shared_ptr<ActionSheetStringPicker>& sheet, bool done) {
        bool left = sheet && (done ? sheet->tapDone() : sheet->tapCancel());
        AppDriver::settle();
        return left;
    }

    std::shared_ptr<UIWindow> window;
};
}  // namespace

TEST_F(CardReconciliationBottomViewTest, TheNibConnectsEveryOutletAndStylesTheButton) {
    auto view = form("{}");
    ASSERT_NE(view, nullptr);
    for (const auto& picker : {view->policyPicker(), view->bankAccountPicker(), view->cashJournalPicker(),
                               view->accrualJournalPicker()})
        ASSERT_NE(picker, nullptr);
    ASSERT_NE(view->cashJournalLabel(), nullptr);
    ASSERT_NE(view->accrualJournalLabel(), nullptr);
    ASSERT_NE(view->policyView(), nullptr);
    ASSERT_NE(view->bankAccountView(), nullptr);
    // Each journal picker must sit directly in its own container, because the form hides the
    // container and the picker has to disappear with it.
    EXPECT_EQ(view->cashJournalPicker()->superview(), view->cashJournalView());
    EXPECT_EQ(view->accrualJournalPicker()->superview(), view->accrualJournalView());
    EXPECT_TRUE(view->button()->titleColorForState(UIControlStateNormal)->isEqual(*UIColor::whiteColor()));
}

TEST_F(CardReconciliationBottomViewTest, TheTaskDataGivesTheFirstChoices) {
    // Each case gives the task data, the four titles it leads to and the ids returned. An unknown
    // preferred workspace falls back to the first. The integration keys count only as a pair: B12
    // alone leaves Bank 1-1 selected, and a pair for P1 has no effect while P2 is preferred. With
    // two workspaces named Same, preferring P2 still returns P1, the first of that name. A first
    // account with the number 5 as its id leaves the bank field empty, although a valid account
    // follows.
    const struct {
        const char* name;
        std::string json;
        const char* policy;
        const char* bank;
        const char* cash;
        const char* accrual;
        const char* values;
    } cases[] = {
        {"no policies", "{}", "", "", "", "",
         R"({"bankID":"","policyID":"","cashJournal":"","accrualJournal":""})"},
        {"unknown preferred", std::string("{") + kTwoWorkspaces + R"(, "preferredPolicy": "P9"})", "One",
         "Bank 1-1", "", "", R"({"bankID":"B11","policyID":"P1","cashJournal":"","accrualJournal":""})"},
        {"preferred second", std::string("{") + kTwoWorkspaces + R"(, "preferredPolicy": "P2"})", "Two",
         "Bank 2-1", "", "", R"({"bankID":"B21","policyID":"P2","cashJournal":"","accrualJournal":""})"},
        {"both integration keys",
         std::string("{") + kTwoWorkspaces +
             R"(, "tallyvaneCardIntegrationPolicyID": "P1",
                                         "tallyvaneCardIntegrationWithdrawalID": "B12"})",
         "One", "Bank 1-2", "", "",
         R"({"bankID":"B12","policyID":"P1","cashJournal":"","accrualJournal":""})"},
        {"one integration key",
         std::string("{") + kTwoWorkspaces + R"(, "tallyvaneCardIntegrationWithdrawalID": "B12"})", "One",
         "Bank 1-1", "", "", R"({"bankID":"B11","policyID":"P1","cashJournal":"","accrualJournal":""})"},
        // What the field shows is what is returned, also for an account of another workspace.
        {"preselected elsewhere",
         std::string("{") + kTwoWorkspaces +
             R"(, "preferredPolicy": "P2", "tallyvaneCardIntegrationPolicyID": "P1",
                                         "tallyvaneCardIntegrationWithdrawalID": "B12"})",
         "Two", "Bank 2-1", "", "",
         R"({"bankID":"B21","policyID":"P2","cashJournal":"","accrualJournal":""})"},
        {"numeric account id",
         R"({"policies": [{"id": "P1", "name": "One"}],
             "policyWithdrawalIDMap": [{"policyID": "P1", "bankAccounts": [{"id": 5, "name": "Five"}, {"id": "B", "name": "B"}]}]})",
         "One", "", "", "", R"({"bankID":"","policyID":"P1","cashJournal":"","accrualJournal":""})"},
        {"same names",
         R"({"policies": [{"id": "P1", "name": "Same"}, {"id": "P2", "name": "Same"}], "preferredPolicy": "P2"})",
         "Same", "", "", "", R"({"bankID":"","policyID":"P1","cashJournal":"","accrualJournal":""})"},
        {"intacct, known cash",
         std::string("{") + kJournals +
             R"(, "connectionName": "intacct", "nonReimbursableCashJournal": "C2"})",
         "", "", "Cash 2", "Accrual 1",
         R"({"bankID":"","policyID":"","cashJournal":"C2","accrualJournal":"A1"})"},
        {"intacct, unknown cash",
         std::string("{") + kJournals +
             R"(, "connectionName": "intacct", "nonReimbursableCashJournal": "Z"})",
         "", "", "Cash 1", "Accrual 1",
         R"({"bankID":"","policyID":"","cashJournal":"C1","accrualJournal":"A1"})"},
        // Without an accrual journal the field shows and returns nothing.
        {"intacct, no accrual",
         R"({"connectionName": "intacct", "journals": [{"id": "C1", "name": "Cash 1", "value": "CASH"}]})",
         "", "", "Cash 1", "", R"({"bankID":"","policyID":"","cashJournal":"C1","accrualJournal":""})"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all of them share the assertions below.
        SCOPED_TRACE(c.name);
        auto view = form(c.json);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(title(view->policyPicker()), c.policy);
        EXPECT_EQ(title(view->bankAccountPicker()), c.bank);
        EXPECT_EQ(title(view->cashJournalPicker()), c.cash);
        EXPECT_EQ(title(view->accrualJournalPicker()), c.accrual);
        EXPECT_EQ(chosen(*view), c.values);
    }
}

TEST_F(CardReconciliationBottomViewTest, JournalsAreOfferedOnlyForAnIntacctConnection) {
    // A missing name, a capital letter and a number each count as no intacct connection: the match
    // is exact and needs a string. The journals are in the data every time, so the count of 0
    // shows that they are not taken in at all.
    for (const char* connection : {"", R"(, "connectionName": "Intacct")", R"(, "connectionName": 1)"}) {
        SCOPED_TRACE(connection);
        auto view = form(std::string("{") + kJournals + connection + "}");
        EXPECT_TRUE(view->cashJournalView()->isHidden());
        EXPECT_TRUE(view->accrualJournalView()->isHidden());
        EXPECT_EQ(view->journalCount(), 0u);
    }
    auto view =
        form(std::string("{") + kJournals + R"(, "connectionName": "intacct", "buttonTitle": "Save"})");
    EXPECT_FALSE(view->cashJournalView()->isHidden());
    // All four journals are counted, the OTHER one too, although no field offers it.
    EXPECT_EQ(view->journalCount(), 4u);
    EXPECT_EQ(view->button()->titleForState(UIControlStateNormal), "Save");
    // Without a buttonTitle the button's title is empty rather than some default text.
    EXPECT_EQ(form("{}")->button()->titleForState(UIControlStateNormal), "");
}

TEST_F(CardReconciliationBottomViewTest, TheSheetsOfferTheFieldsRowsAndTheirDoneChangesTheChoice) {
    auto view = form(std::string("{") + kTwoWorkspaces + ", " + kJournals +
                     R"(, "connectionName": "intacct", "pickerMessage": "Pick one"})");
    // Only the selected workspace's accounts are offered.
    auto sheet = open(view->bankAccountPicker());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "Pick one");
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"Bank 1-1", "Bank 1-2"}));
    // Cancelled on purpose: the sheet has to be gone before the next field is tapped, and the
    // choice must stay as it was.
    ASSERT_TRUE(leave(sheet, false));

    sheet = open(view->policyPicker());
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(sheet->initialSelection(), 0);
    // Row 1 is workspace Two. Its choice also replaces the account, Bank 1-1, with the first one
    // of the new workspace, Bank 2-1.
    ASSERT_TRUE(pick(sheet, 1));
    EXPECT_EQ(title(view->policyPicker()), "Two");
    EXPECT_EQ(title(view->bankAccountPicker()), "Bank 2-1");

    sheet = open(view->bankAccountPicker());
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"Bank 2-1", "Bank 2-2"}));
    ASSERT_TRUE(pick(sheet, 1));
    EXPECT_EQ(title(view->bankAccountPicker()), "Bank 2-2");
    // Reopening must start on the row picked before, not on the first one again.
    sheet = open(view->bankAccountPicker());
    EXPECT_EQ(sheet->initialSelection(), 1);
    ASSERT_TRUE(leave(sheet, false));

    sheet = open(view->cashJournalPicker());
    // The rows are filtered by type, so row 1 here is C2, although C2 is the fourth journal in the
    // data. A row index is thus a position among the offered rows only.
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"Cash 1", "Cash 2"}));
    ASSERT_TRUE(pick(sheet, 1));
    sheet = open(view->accrualJournalPicker());
    EXPECT_EQ(sheet->rows(), (std::vector<std::string>{"Accrual 1"}));
    ASSERT_TRUE(leave(sheet, false));
    EXPECT_EQ(chosen(*view), R"({"bankID":"B22","policyID":"P2","cashJournal":"C2","accrualJournal":"A1"})");

    // Cancel changes nothing; picking a workspace again keeps the journals.
    sheet = open(view->policyPicker());
    // The cancelled sheet started on row 1, workspace Two, which must still be selected afterwards
    // with its account B22.
    EXPECT_EQ(sheet->initialSelection(), 1);
    ASSERT_TRUE(leave(sheet, false));
    EXPECT_EQ(chosen(*view), R"({"bankID":"B22","policyID":"P2","cashJournal":"C2","accrualJournal":"A1"})");
    // Going back to workspace One selects its first account, B11. The earlier account B22 belongs
    // to Two and cannot stay, while the journals do not depend on the workspace and keep C2 and
    // A1.
    ASSERT_TRUE(pick(open(view->policyPicker()), 0));
    EXPECT_EQ(chosen(*view), R"({"bankID":"B11","policyID":"P1","cashJournal":"C2","accrualJournal":"A1"})");
}

TEST_F(CardReconciliationBottomViewTest, AFieldWithoutChoicesOffersNoRowAndKeepsTheOthers) {
    // One cash journal and no accrual journal, so one field has a choice and the other has none.
    // There is no pickerMessage either, which is why the sheet's title is empty below.
    auto view = form(
        R"({"connectionName": "intacct", "journals": [{"id": "C1", "name": "Cash 1", "value": "CASH"}]})");
    auto sheet = open(view->accrualJournalPicker());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "");
    EXPECT_TRUE(sheet->rows().empty());
    // Done is tapped with no row to choose. The form must take this as no choice, leaving its own
    // field empty and C1 in the other.
    ASSERT_TRUE(leave(sheet, true));
    EXPECT_EQ(title(view->accrualJournalPicker()), "");
    EXPECT_EQ(chosen(*view), R"({"bankID":"","policyID":"","cashJournal":"C1","accrualJournal":""})");

    // No workspace at all: no row, and the field stays empty.
    view = form(R"({"policies": []})");
    sheet = open(view->policyPicker());
    EXPECT_TRUE(sheet->rows().empty());
    ASSERT_TRUE(leave(sheet, true));
    EXPECT_EQ(chosen(*view), R"({"bankID":"","policyID":"","cashJournal":"","accrualJournal":""})");
}
