/*
 * Checks how list rows read their script data and how their cells are styled. Row models are built
 * from hand-made dictionaries and must turn absent or mistyped keys into empty values instead of
 * failing. The styling tests take a card cell from the fixture, run styler calls on it one after
 * another, and read back constraints, corners, shadow and colours. Because a cell or view is
 * restyled in place, the order of calls within a test matters: a later styler has to overwrite
 * what an earlier one left.
 */
#include <gtest/gtest.h>

#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "tests/lists/CardCellFixture.h"

namespace {
// Builds the top level of a section header row around the given data, so a test varies nothing but
// the "data" value.
Value headerRow(Value data) {
    Value::Dictionary row;
    row.set("type", "sectionHeader");
    row.set("controllerID", "h");
    row.set("isSelectable", false);
    row.set("isDeletable", false);
    row.set("isReadonly", true);
    // Passing Value() leaves the key out altogether, which is how the tests get a row without
    // "data".
    if (!data.isNull()) row.set("data", std::move(data));
    return Value(std::move(row));
}

// Entries of an initializer list are const, so each value is copied into the dictionary, not
// moved.
Value dictionary(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value::Dictionary result;
    for (const auto& [key, value] : entries) result.set(key, value);
    return Value(std::move(result));
}
}  // namespace

TEST(ListRowReadingTest, RequiredKeysReadEmptyAndOptionalKeysOfAnotherTypeReadAsNoValue) {
    // "hasExtraTopMargin" holds the string "yes" where a bool is read. Being optional, it must
    // come back as no value, neither true nor false.
    Value data = dictionary({{"title", "Trips"}, {"hasExtraTopMargin", "yes"}, {"n", 3}});
    SectionHeaderListItem header(headerRow(data));
    EXPECT_EQ(header.type(), "sectionHeader");
    EXPECT_EQ(header.title(), "Trips");
    EXPECT_FALSE(header.hasExtraTopMargin().has_value());
    EXPECT_FALSE(header.shouldFadeInOnFirstLoad());

    // Every access reads the model again.
    header.setModel(headerRow(dictionary({{"title", "Reports"}, {"hasExtraTopMargin", true}})));
    EXPECT_EQ(header.title(), "Reports");
    EXPECT_EQ(header.hasExtraTopMargin(), std::optional<bool>(true));

    // Without "data" the top level still reads; "data" and its fields read empty.
    SectionHeaderListItem bare(headerRow(Value()));
    EXPECT_TRUE(bare.isReadonly());
    EXPECT_TRUE(bare.data().isDictionary());
    EXPECT_EQ(bare.title(), "");
    // A "data" of the wrong type reads like a missing one, so the title is again empty.
    SectionHeaderListItem wrongData(headerRow(Value("not a dictionary")));
    EXPECT_EQ(wrongData.title(), "");

    // Required reads do not convert: the number 7 is no string and gives "", and the text "true"
    // is no bool and gives false. A missing number gives 0, and a non-function gives null.
    Value mistyped = dictionary({{"type", 7}, {"isSelectable", "true"}});
    EXPECT_EQ(ScriptDataReader::requiredString(mistyped, "type"), "");
    EXPECT_FALSE(ScriptDataReader::requiredBool(mistyped, "isSelectable"));
    EXPECT_EQ(ScriptDataReader::requiredNumber(mistyped, "missing"), 0);
    EXPECT_TRUE(ScriptDataReader::function(mistyped, "type").isNull());
}

TEST(ListBaseViewCellTest, FlagsActOnTheSeparatorOnEveryAssignmentOnly) {
    CardCell card;
    card.separator->setHidden(true);  // the nib's own state stands at first
    EXPECT_TRUE(card.cell->separatorLineVisibility());
    EXPECT_TRUE(card.separator->isHidden());

    // The separator is already hidden here, so the proof that assignment acts comes from the next
    // step, where true makes it visible.
    card.cell->setSeparatorLineVisibility(false);
    EXPECT_TRUE(card.separator->isHidden());
    card.cell->setSeparatorLineVisibility(true);
    EXPECT_FALSE(card.separator->isHidden());
    card.cell->setSeparatorLineHasLeftInset(false);
    // Without the left inset the constraint's constant drops to 0; switching the inset back on
    // restores 10.
    EXPECT_EQ(card.inset->constant(), 0);
    card.cell->setSeparatorLineHasLeftInset(true);
    EXPECT_EQ(card.inset->constant(), 10);

    // Without outlets nothing happens.
    auto plain = std::make_shared<ListBaseViewCell>();
    plain->setSeparatorLineVisibility(false);
    plain->setSeparatorLineHasLeftInset(false);
    plain->awakeFromNib();
    // The flag is stored even though there is no separator view to act on.
    EXPECT_FALSE(plain->separatorLineVisibility());
}

TEST(ListPagesStylerTest, CardRowsSetMarginsCornersAndShadow) {
    CardCell card;
    // Top styling turns clipping on and leaves the shadow unextended. The stylers that follow
    // start from that state, as they would on a reused cell.
    ListPagesStyler::styleCardTopRowCell(card.cell);
    EXPECT_EQ(card.card->roundCorners(), unsigned(UIRectCornerTopLeft | UIRectCornerTopRight));
    EXPECT_FALSE(card.card->shouldShadowBeExtended());
    EXPECT_TRUE(card.cell->clipsToBounds());
    ListPagesStyler::styleCardBottomRowCell(card.cell);
    EXPECT_EQ(card.card->roundCorners(), unsigned(UIRectCornerBottomLeft | UIRectCornerBottomRight));
    EXPECT_TRUE(card.card->shouldShadowBeExtended());
    EXPECT_EQ(card.marginConstants(), (std::vector<double>{0, 10, 10, 15}));
    EXPECT_EQ(card.card->cornerRadius(), 6);
    EXPECT_EQ(card.card->shadowBlurRadius(), 5);
    EXPECT_EQ(card.card->shadowOffset(), (CGSize{0, 1}));
    EXPECT_EQ(card.card->layer()->cornerRadius(), 6);
    EXPECT_EQ(card.cell->contentView()->backgroundColor(), UIColorTallyvane::background());

    // A middle row must undo its predecessors: all corners are rounded again, the bottom row's
    // margins 0, 10, 10, 15 become 3, 10, 10, 0, and the clipping checked after top styling is
    // off.
    ListPagesStyler::styleCardRowCell(card.cell);
    EXPECT_EQ(card.marginConstants(), (std::vector<double>{3, 10, 10, 0}));
    EXPECT_EQ(card.card->roundCorners(), unsigned(UIRectCornerAllCorners));
    EXPECT_FALSE(card.cell->clipsToBounds());

    // The section header keeps corners and shadow and only zeroes the margins.
    ListPagesStyler::styleCardBodyCell(card.cell);
    // Body styling runs first so that the header styler has corners and a shadow to leave
    // untouched.
    ListPagesStyler::styleSectionHeaderCell(card.cell);
    EXPECT_EQ(card.marginConstants(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(card.card->roundCorners(), unsigned(UIRectCornerAllCorners));
    EXPECT_TRUE(card.card->shouldShadowBeExtended());
}

TEST(ListPagesStylerTest, TablesAndPlainViewsTakeThePaletteColours) {
    auto table = std::make_shared<UITableView>();
    ListPagesStyler::styleTableView(table);
    EXPECT_EQ(table->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(table->separatorStyle(), UITableViewCellSeparatorStyle::None);
    auto view = std::make_shared<UIView>();
    // The same view is styled twice, so the background colour expected below must replace this
    // border colour.
    ListPagesStyler::styleSeparatorView(view);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::border());
    ListPagesStyler::styleBackgroundView(view);
    EXPECT_EQ(view->backgroundColor(), UIColorTallyvane::background());
}
