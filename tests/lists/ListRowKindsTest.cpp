/*
 * Tries out the table of row kinds that a list delegate works from: each kind ties a row type to a
 * nib, an estimated height, a fill operation and, if wanted, required keys. The delegate looks
 * things up in it to register cells, make an item from a row, estimate heights and fill cells.
 * Registration has to come before dequeuing, and the item's type serves as the cell identifier.
 * Further tests change the table's policies for unlisted types and missing keys and watch the
 * result and the log.
 */
#include <gtest/gtest.h>

#include "app/lists/GenericLabelListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/ListViewControllerDelegate.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIView.h"
#include "tests/support/RowModel.h"
#include "tests/support/ScriptFixture.h"

namespace {
using Holds = ScriptDataReader::Kind;

// A delegate whose table the test sets; its fills write what they were given into the cell.
class TableDelegate : public ListViewControllerDelegate {
public:
    // Returns the member by reference, so a test can change the table between two calls and the
    // delegate follows the new settings.
    const ListRowKinds& rowKinds() const override { return table; }
    int sectionSpacing() override { return 0; }

    // The prefix written into the label tells a test which fill ran, not merely that some fill
    // did.
    void fillLabel(const std::shared_ptr<GenericLabelViewCell>& cell,
                   const std::shared_ptr<GenericLabelListItem>& item) {
        cell->titleLabel()->setText("label:" + item->title());
    }
    virtual void fillHeader(const std::shared_ptr<SectionHeaderViewCell>& cell,
                            const std::shared_ptr<SectionHeaderListItem>& item) {
        cell->titleLabel()->setText("header:" + item->title());
    }

    // The required keys default to none; the test of missing keys passes its own list through
    // here.
    static ListRowKinds::Kind label(ListRowKinds::Required required = {}) {
        return ListRowKinds::row("label", "GenericLabelViewCell", 58, &TableDelegate::fillLabel,
                                 std::move(required));
    }
    static ListRowKinds::Kind header() {
        return ListRowKinds::row("header", "SectionHeaderViewCell", ListRowKinds::automaticHeight,
                                 &TableDelegate::fillHeader);
    }

    ListRowKinds table;
};

// A subclass's fill is reached through the table's member operation.
class OverridingDelegate : public TableDelegate {
public:
    void fillHeader(const std::shared_ptr<SectionHeaderViewCell>& cell,
                    const std::shared_ptr<SectionHeaderListItem>& item) override {
        cell->titleLabel()->setText("own:" + item->title());
    }
};

}  // namespace

class ListRowKindsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        loadRuntime();
    }

    // The row made by the delegate, shown in a cell of its type and filled.
    std::shared_ptr<UITableViewCell> show(TableDelegate& delegate, const Value& model) {
        // A new table for each call, so no cell carries text over from an earlier row. Null comes
        // back when the delegate leaves the row out, as well as when no cell can be dequeued.
        auto table = std::make_shared<UITableView>();
        delegate.registerCells(table);
        auto item = delegate.makeListItem(model);
        if (!item) return nullptr;
        auto cell = table->dequeueReusableCellWithIdentifier(item->type(), NSIndexPath{});
        if (cell) delegate.configure(cell, item, true);
        return cell;
    }
};

TEST_F(ListRowKindsTest, TheTableRegistersMakesEstimatesAndFillsEachKind) {
    TableDelegate delegate;
    delegate.table = ListRowKinds({TableDelegate::label(), TableDelegate::header()}).setOtherTypesHeight(7);

    auto label =
        std::dynamic_pointer_cast<GenericLabelViewCell>(show(delegate, row("label", {{"title", "A"}})));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->titleLabel()->text(), "label:A");
    auto header =
        std::dynamic_pointer_cast<SectionHeaderViewCell>(show(delegate, row("header", {{"title", "B"}})));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "header:B");

    EXPECT_EQ(delegate.estimatedRowHeight("label"), 58);
    EXPECT_EQ(delegate.estimatedRowHeight("header"), ListRowKinds::automaticHeight);
    // Types are matched with their case, so "Label" is an unlisted type and gets the 7 set for
    // others. As that height is set, nothing is logged about it.
    EXPECT_EQ(delegate.estimatedRowHeight("Label"), 7);
    EXPECT_FALSE(logged("Unable to find"));

    // No banner unless a delegate builds one.
    auto banner = std::make_shared<UIView>();
    EXPECT_EQ(delegate.setupControlBanner(banner, Value()), 0);
    EXPECT_EQ(delegate.updateControlBanner(banner, Value()), 0);

    // A subclass's override of a fill is the one called.
    OverridingDelegate overriding;
    // The copied table still holds a pointer to TableDelegate's fillHeader. Calling a virtual
    // member through such a pointer picks the override of the actual object, so the subclass needs
    // no table of its own.
    overriding.table = delegate.table;
    header =
        std::dynamic_pointer_cast<SectionHeaderViewCell>(show(overriding, row("header", {{"title", "C"}})));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "own:C");
}

// A page that styles its rows as one card asks the table which rows keep their own look.
TEST_F(ListRowKindsTest, AKindSaysWhetherItCarriesItsOwnLookAndASubclassTableKeepsIt) {
    ListRowKinds table({TableDelegate::header().carryingOwnLook(), TableDelegate::label()});
    EXPECT_FALSE(table.carriesOwnLook("label"));
    EXPECT_TRUE(table.carriesOwnLook("header"));
    // Only a listed kind says so, even where an unlisted type is shown as the first kind.
    table.setOtherTypes(ListRowKinds::OtherTypes::AsFirstKind);
    EXPECT_FALSE(table.carriesOwnLook("footer"));

    // Extending gives a new table. Its added "label" kind outranks the base one that had no look
    // of its own, while "header" brings its answer along from the base.
    ListRowKinds extended = table.extendedBy({TableDelegate::label().carryingOwnLook()});
    EXPECT_TRUE(extended.carriesOwnLook("label"));
    EXPECT_TRUE(extended.carriesOwnLook("header"));
}

TEST_F(ListRowKindsTest, RowsTheTableCannotShowAreLoggedAndKeptLeftOutOrShownAsTheFirstKind) {
    TableDelegate delegate;
    // These texts are the start of a log line: level in brackets, then the text, then the quoted
    // type, as in "[info] No maker for 'other'".
    delegate.table = ListRowKinds({TableDelegate::label()})
                         .setUnhandledLevel("info")
                         .setUnmadeLine("No maker for")
                         .setUnfilledLine("No fill for")
                         .setUnknownHeightLine("No height for");

    // Unless told otherwise the delegate keeps an unlisted row as an inert item under its own
    // type, so the row still has its place in the list.
    auto inert = delegate.makeListItem(row("other", {}));
    ASSERT_NE(std::dynamic_pointer_cast<InertListItem>(inert), nullptr);
    EXPECT_EQ(inert->type(), "other");
    EXPECT_TRUE(logged("[info] No maker for 'other'"));
    // No height was set for other types here, so the answer is 0 and a line is logged.
    EXPECT_EQ(delegate.estimatedRowHeight("other"), 0);
    EXPECT_TRUE(logged("[info] No height for 'other'"));
    // A cell of another class than the kind's is not filled.
    auto label = delegate.makeListItem(row("label", {{"title", "A"}}));
    delegate.configure(std::make_shared<UITableViewCell>(), label, true);
    EXPECT_TRUE(logged("[info] No fill for 'label'"));

    delegate.table.setOtherTypes(ListRowKinds::OtherTypes::LeftOut);
    EXPECT_EQ(delegate.makeListItem(row("other", {})), nullptr);
    // One line from the inert item above and one from the row just left out: both policies log.
    EXPECT_EQ(countLogged("No maker for 'other'"), 2);

    delegate.table.setOtherTypes(ListRowKinds::OtherTypes::AsFirstKind);
    auto asLabel =
        std::dynamic_pointer_cast<GenericLabelViewCell>(show(delegate, row("label", {{"title", "D"}})));
    ASSERT_NE(asLabel, nullptr);
    // The item is of the first kind's class although its type is not listed, and its height is
    // that kind's 58 too.
    auto other = delegate.makeListItem(row("other", {{"title", "E"}}));
    EXPECT_NE(std::dynamic_pointer_cast<GenericLabelListItem>(other), nullptr);
    EXPECT_EQ(delegate.estimatedRowHeight("other"), 58);
}

TEST_F(ListRowKindsTest, EachMissingKeyPolicy) {
    TableDelegate delegate;
    // The third member names a flag: "message" is required just while "hasViolation" is true.
    ListRowKinds::Required required = {
        {"title", Holds::Text}, {"text", Holds::Text}, {"message", Holds::Text, "hasViolation"}};
    delegate.table = ListRowKinds({TableDelegate::label(required), TableDelegate::header()});
    // Fails in each way at once: the title is a number, text and message are absent while the flag
    // is on, and the nullopt leaves out the outer keys such as controllerID.
    Value lacking = row("label", {{"title", 3}, {"hasViolation", true}}, std::nullopt);

    // Not checked: the row is made, nothing is logged.
    EXPECT_NE(delegate.makeListItem(lacking), nullptr);
    EXPECT_FALSE(logged("no usable"));

    // Logged key by key, then shown with the key reading as empty.
    delegate.table.setMissingKeys(ListRowKinds::MissingKeys::LogAndReadAsEmpty);
    auto label = std::dynamic_pointer_cast<GenericLabelListItem>(delegate.makeListItem(lacking));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->title(), "");
    // Seven keys are reported, each on its own line. Those from inside "data" are named with that
    // prefix, the outer ones without it.
    for (const char* key : {"controllerID", "isSelectable", "isDeletable", "isReadonly", "data.title",
                            "data.text", "data.message"})
        EXPECT_TRUE(
            logged(std::string("[hmmm] Row of type 'label' has no usable '") + key + "'; it reads as empty"))
            << key;
    // Counted before the next two rows are made, so that an equal count afterwards shows neither
    // of them added a line.
    int reported = countLogged("no usable");
    // A key asked for only while its flag is set, and a kind that requires nothing, are not checked.
    EXPECT_NE(delegate.makeListItem(row("label", {{"title", "A"}, {"text", "B"}})), nullptr);
    // This row lacks the outer keys as well, yet a kind with no required keys is not checked even
    // for those.
    EXPECT_NE(delegate.makeListItem(row("header", {}, std::nullopt)), nullptr);
    EXPECT_EQ(countLogged("no usable"), reported);

    // Left out, logged as a row the table cannot make.
    delegate.table.setMissingKeys(ListRowKinds::MissingKeys::LeaveRowOut);
    EXPECT_EQ(delegate.makeListItem(lacking), nullptr);
    // The table sets no texts of its own, so the default level and line appear.
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handler for cell of type 'label'"));
    // Complete except for "message", with the flag on, so it is left out. The same row with the
    // flag off, next, is made.
    EXPECT_EQ(delegate.makeListItem(row("label", {{"title", "A"}, {"text", "B"}, {"hasViolation", true}})),
              nullptr);
    EXPECT_NE(delegate.makeListItem(row("label", {{"title", "A"}, {"text", "B"}, {"hasViolation", false}})),
              nullptr);
}

TEST_F(ListRowKindsTest, AnExtendedTableAnswersItsOwnKindsFirst) {
    TableDelegate delegate;
    ListRowKinds base =
        ListRowKinds({TableDelegate::label(), TableDelegate::header()}).setOtherTypesHeight(9);
    // The types are spelled out because a generic lambda gives nothing to deduce them from, as a
    // member function pointer does.
    auto ownLabel = ListRowKinds::row<TableDelegate, GenericLabelViewCell, GenericLabelListItem>(
        "label", "GenericLabelViewCell", 11,
        [](TableDelegate&, const auto& cell, const auto&) { cell->titleLabel()->setText("own"); });
    // The added "label" answers with 11 and its own fill in place of 58 and "label:". What it does
    // not list comes from the base, including the height of 9 for other types.
    delegate.table = base.extendedBy({ownLabel});

    EXPECT_EQ(delegate.estimatedRowHeight("label"), 11);
    EXPECT_EQ(delegate.estimatedRowHeight("header"), ListRowKinds::automaticHeight);
    EXPECT_EQ(delegate.estimatedRowHeight("x"), 9);
    auto label =
        std::dynamic_pointer_cast<GenericLabelViewCell>(show(delegate, row("label", {{"title", "A"}})));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->titleLabel()->text(), "own");
}
