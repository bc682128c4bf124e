/*
 * Pushes a list page from script, sends it three rows through the bridge and inspects the cells
 * that the table made. One row is a section header and two are loading rows, one of them with an
 * empty text. The checks cover the header's text, font and colour, the turning spinners and the
 * absence of card margins.
 */
#include <gtest/gtest.h>

#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

namespace {
// Takes the shared base cell type, so header and loading cells go through the same check. A
// missing constraint ends only this helper, and the calling test carries on.
void expectNoMargins(const ListBaseViewCell& cell) {
    for (const auto& margin : {cell.topMarginConstraint(), cell.leftMarginConstraint(),
                               cell.rightMarginConstraint(), cell.bottomMarginConstraint()}) {
        ASSERT_NE(margin, nullptr);
        EXPECT_EQ(margin->constant(), 0);
    }
}
}  // namespace

class SectionRowsTest : public PageFixture {};

TEST_F(SectionRowsTest, ScriptRowsShowStyledSectionHeadersAndATurningLoadingRow) {
    EXPECT_EQ(
        evalString("nav('pushView', {viewName: 'ListView', name: 'SectionRowsController'}, lifecycle('L'))"),
        "true");
    settle();
    auto screen =
        std::dynamic_pointer_cast<ListViewController>(ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.L").toDouble())));
    ASSERT_NE(screen, nullptr);

    // Each item becomes a section of its own with a single row, so the second item is found at
    // section 1, row 0.
    EXPECT_EQ(evalString(R"(bridge({viewHostID: ids.L}, {setListItems: [
        {type: 'sectionHeader', controllerID: 'h', isSelectable: false, isDeletable: false, isReadonly: true,
         data: {title: 'Receipts'}},
        {type: 'loadingMore', controllerID: 'm', isSelectable: false, isDeletable: false, isReadonly: true,
         data: {text: 'Loading more'}},
        {type: 'loadingMore', controllerID: 'e', isSelectable: false, isDeletable: false, isReadonly: true,
         data: {text: ''}}]}))"),
              "true");
    settle();
    auto table = screen->tableView();

    auto header =
        std::dynamic_pointer_cast<SectionHeaderViewCell>(table->cellForRowAtIndexPath(NSIndexPath{0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "Receipts");
    EXPECT_EQ(header->titleLabel()->font()->fontName(), UIFontTallyvane::appFontBoldOfSize(12)->fontName());
    EXPECT_EQ(header->titleLabel()->font()->pointSize(), 12);
    EXPECT_EQ(header->titleLabel()->textColor(), UIColorTallyvane::textHeading());
    expectNoMargins(*header);

    // Section 2 is the row with the empty text: it must still become a loading cell with a
    // visible, turning spinner.
    for (std::size_t section : {1u, 2u}) {
        auto loading = std::dynamic_pointer_cast<LoadingListItemViewCell>(
            table->cellForRowAtIndexPath(NSIndexPath{section, 0}));
        ASSERT_NE(loading, nullptr);
        EXPECT_TRUE(loading->loadingSpinner()->isAnimating());
        EXPECT_FALSE(loading->loadingSpinner()->isHidden());
        expectNoMargins(*loading);
    }
    auto loading =
        std::dynamic_pointer_cast<LoadingListItemViewCell>(table->cellForRowAtIndexPath(NSIndexPath{1, 0}));
    EXPECT_EQ(loading->titleLabel()->text(), "Loading more");
    // A common superview shows that the label was placed next to the spinner and not elsewhere in
    // the cell.
    EXPECT_EQ(loading->titleLabel()->superview(), loading->loadingSpinner()->superview());
}
