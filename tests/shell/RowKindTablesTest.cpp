/*
 * Checks the row tables of the list page delegates without showing a page. Delegates are created
 * by class name from the registry, register their cells with a bare table, and are asked for a
 * cell and an estimated height for each row type. A second test feeds them rows with missing keys
 * and compares the item they return and the line they log. The delegates differ on purpose in both
 * respects, so a change to shared list code can show up here for one page and not for another.
 */
#include <gtest/gtest.h>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/InertListItem.h"
#include "app/lists/ListViewControllerDelegate.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "tests/support/RowModel.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Gives null both when the registry creates nothing for the name and when the created object is
// not a list delegate, so callers need one check for the two cases.
std::shared_ptr<ListViewControllerDelegate> delegateNamed(const std::string& name) {
    return std::dynamic_pointer_cast<ListViewControllerDelegate>(ClassRegistry::shared().create(name));
}

}  // namespace

class RowKindTablesTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
    }
};

// Every list page delegate's table: each row type's cell class and estimated height, and the
// estimate of a type it does not list.
TEST_F(RowKindTablesTest, EachDelegateMapsItsRowTypesToCellsAndHeights) {
    // One expectation per delegate and row type. The same type can differ between delegates:
    // 'policy_plan' is a PolicyPlanViewCell of 370 on the group policies page, the same cell at 80
    // on the policy plan page, and unlisted with the fallback height 10 on the policies page.
    struct Case {
        const char* delegate;
        const char* type;
        const char* cell;  // nullptr: a type the delegate does not list
        // For an unlisted type this is the delegate's fallback estimate, which may equal a listed
        // height: the expenses page gives 400 both for 'loadingMore' and for the unlisted 'trip'.
        int height;
    } cases[] = {
        {"ExpenseListViewControllerDelegate", "expense.receipt", "ExpenseControllerReceiptViewCell", 365},
        {"ExpenseListViewControllerDelegate", "generic.amount.input_receipt",
         "GenericAmountInputReceiptButtonViewCell", 70},
        {"ExpenseListViewControllerDelegate", "expense.non_field_violation", "NextStepsViewCell", 20},
        {"ExpenseListViewControllerDelegate", "odometer.reading", nullptr, 0},
        {"OdometerListViewControllerDelegate", "odometer.reading", "OdometerControllerReadingViewCell", 100},
        {"OdometerListViewControllerDelegate", "expense.header", "ExpenseControllerHeaderViewCell", 42},
        {"GPSListViewControllerDelegate", "gps.distance", "GPSControllerDistanceViewCell", 500},
        {"GPSListViewControllerDelegate", "generic.picker", "GenericPickerViewCell", 120},
        {"GPSListViewControllerDelegate", "generic.toggle", nullptr, 0},
        {"ExpensesListViewControllerDelegate", "expense", "ExpensesControllerExpenseViewCell", 112},
        {"ExpensesListViewControllerDelegate", "loadingMore", "LoadingListItemViewCell", 400},
        {"ExpensesListViewControllerDelegate", "trip", nullptr, 400},
        {"ReportsListViewControllerDelegate", "report", "ReportViewCell", 100},
        {"ReportsListViewControllerDelegate", "generic_placeholder", "GenericPlaceholderViewCell", 350},
        {"ReportsListViewControllerDelegate", "expense", nullptr, 100},
        {"TripsListViewControllerDelegate", "reservation", "ReservationViewCell", 100},
        {"TripsListViewControllerDelegate", "sectionHeader", "SectionHeaderViewCell", 30},
        {"TripsListViewControllerDelegate", "footer", "TripsFooterViewCell", 400},
        {"ReportListViewControllerDelegate", "report_header", "ReportControllerHeaderViewCell", 120},
        {"ReportListViewControllerDelegate", "reportedExpense", "ReportControllerExpenseViewCell", 137},
        {"ReportListViewControllerDelegate", "report_field_violation", "NextStepsViewCell", 20},
        {"ReportListViewControllerDelegate", "report_history_comment", "ReportControllerHistoryCommentCell",
         100},
        {"ReportListViewControllerDelegate", "report_mystery", nullptr, 100},
        {"SettingsListViewControllerDelegate", "account_header", "AccountHeaderViewCell", 190},
        {"SettingsListViewControllerDelegate", "details_item", "MenuSectionDetailedHeaderViewCell", 105},
        {"SettingsListViewControllerDelegate", "x", nullptr, 0},
        {"AttendeeTrackingListViewControllerDelegate", "contact", "ContactViewCell", 44},
        {"AttendeeTrackingListViewControllerDelegate", "add_contact", "GenericSingleTextFieldViewCell", 58},
        {"AttendeeTrackingListViewControllerDelegate", "nope", nullptr, 58},
        {"StarredReportsListViewControllerDelegate", "starred_report", "StarredReportTableViewCell", 133},
        {"StarredReportsListViewControllerDelegate", "generic.single.text.field",
         "GenericSingleTextFieldViewCell", 58},
        {"StarredReportsListViewControllerDelegate", "x", nullptr, 133},
        {"CopySubmitPolicySettingsListViewControllerDelegate", "cell",
         "CopySubmitPolicySettingsTableViewCell", 175},
        {"CopySubmitPolicySettingsListViewControllerDelegate", "workspace", nullptr, 175},
        {"CardListViewControllerDelegate", "CardViewCell", "CardViewCell", 100},
        {"CardListViewControllerDelegate", "generic.single.text.field", "GenericSingleTextFieldViewCell",
         100},
        {"CardListViewControllerDelegate", "section_header", nullptr, 100},
        {"PoliciesListViewControllerDelegate", "policy", "PolicyViewCell", 80},
        {"PoliciesListViewControllerDelegate", "menu_section_header", "MenuSectionHeaderViewCell", 60},
        {"PoliciesListViewControllerDelegate", "section_header", "SectionHeaderViewCell", 20},
        {"PoliciesListViewControllerDelegate", "policy_plan", nullptr, 10},
        {"GroupPoliciesListViewControllerDelegate", "policy_plan", "PolicyPlanViewCell", 370},
        {"GroupPoliciesListViewControllerDelegate", "policy", "PolicyViewCell", 80},
        {"PolicyPlanListViewControllerDelegate", "policy_plan", "PolicyPlanViewCell", 80},
        {"PolicyPlanListViewControllerDelegate", "policy", nullptr, 10},
        {"PolicyEditorListViewControllerDelegate", "subicon_menu_item", "MenuSubIconRowViewCell", 200},
        {"PolicyEditorListViewControllerDelegate", "action_menu_item", "MenuActionRowViewCell", 200},
        {"PolicyEditorListViewControllerDelegate", "x", nullptr, 200},
    };
    for (const Case& c : cases) {
        // The trace names the delegate and type in a failure. It matters for the ASSERT lines
        // below, which end the whole test and leave the later cases unrun.
        SCOPED_TRACE(std::string(c.delegate) + " " + c.type);
        auto delegate = delegateNamed(c.delegate);
        ASSERT_NE(delegate, nullptr);
        // A fresh table for each case keeps one delegate's registrations from answering for
        // another, which would hide a missing entry or give an unlisted type a cell.
        auto table = std::make_shared<UITableView>();
        delegate->registerCells(table);
        // The reuse identifier is the row type, not the class name. 'expense.header', for example,
        // has to produce an ExpenseControllerHeaderViewCell.
        auto cell = table->dequeueReusableCellWithIdentifier(c.type, NSIndexPath{});
        if (c.cell) {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(NSStringFromClassOf(*cell), c.cell);
        } else {
            // With nothing registered under the identifier the table returns null, and that is how
            // an unlisted type is recognised.
            EXPECT_EQ(cell, nullptr);
        }
        // Checked for listed and unlisted types alike: 'report_mystery' has no cell but must still
        // be estimated at 100.
        EXPECT_EQ(delegate->estimatedRowHeight(c.type), c.height);
    }
}

// The two policies for a row lacking a key its kind needs: the settings page leaves the row
// out; the expense pages and the attendee picker log each key and show the row.
TEST_F(RowKindTablesTest, EachPageKeepsItsMissingKeyPolicy) {
    auto settings = delegateNamed("SettingsListViewControllerDelegate");
    // The row has a title but no description. The settings page answers with null and logs the
    // same line it uses for an unknown type, so the log names the type and not the missing key.
    EXPECT_EQ(settings->makeListItem(row("details_item", {{"title", "T"}})), nullptr);
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handler for cell of type 'details_item'"));
    // Adding only the description turns the null into an item, which proves that this key was the
    // one lacking.
    EXPECT_NE(settings->makeListItem(row("details_item", {{"title", "T"}, {"description", "D"}})), nullptr);

    auto expense = delegateNamed("ExpenseListViewControllerDelegate");
    auto state = expense->makeListItem(row("expense.state", {{"title", "T"}}));
    ASSERT_NE(state, nullptr);
    // A non-null item is not proof enough, since an InertListItem would pass that check too. The
    // row must keep its own kind of item although 'message' is absent.
    EXPECT_EQ(std::dynamic_pointer_cast<InertListItem>(state), nullptr);
    // Here the line names the key with its 'data.' prefix, and the value is read as empty instead
    // of the row being dropped.
    EXPECT_TRUE(logged("[hmmm] Row of type 'expense.state' has no usable 'data.message'; it reads as empty"));

    auto attendees = delegateNamed("AttendeeTrackingListViewControllerDelegate");
    // The row has no data keys, yet an item is still made; the missing title is only logged.
    EXPECT_NE(attendees->makeListItem(row("sectionHeader", {})), nullptr);
    EXPECT_TRUE(logged("[hmmm] Row of type 'sectionHeader' has no usable 'data.title'; it reads as empty"));

    // Rows the starred-reports card cannot use are left out with the inbox tasks' own line.
    auto starred = delegateNamed("StarredReportsListViewControllerDelegate");
    // This delegate also returns null, but its log line names the key and is marked as info,
    // unlike the settings page's line.
    EXPECT_EQ(starred->makeListItem(row("generic.single.text.field", {})), nullptr);
    EXPECT_TRUE(logged("[info] Text line row is left out: no usable 'title'"));
}
