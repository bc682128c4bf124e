/*
 * These tests push the workspace list pages, fill them with rows written in script, and check the
 * native cells and the calls that come back to script. Each test pushes a page, passes rows and an
 * array of script functions to setRows, then reads cells by row index. A row names a function as
 * '_function#N', where N is its position in the array of the same call. Called functions add to
 * one events log, which grows until it is cleared, so expected strings list the calls in order.
 * After each push a test checks HasFatalFailure, because a fatal assertion inside a helper ends
 * only that helper.
 */
#include <gtest/gtest.h>

#include "app/lists/ListViewController.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/workspaces/PolicyEditorListViewControllerDelegate.h"
#include "app/workspaces/PolicyPlanViewCell.h"
#include "app/workspaces/PolicyViewCell.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

namespace {
constexpr unsigned kTop = UIRectCornerTopLeft | UIRectCornerTopRight;
constexpr unsigned kBottom = UIRectCornerBottomLeft | UIRectCornerBottomRight;

// The side serves as the picture's identity: png(7) written as ws_icon.png is what makes width()
// return 7 for a view showing that icon.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// A view without a picture gives 0, which no test picture has, so a missing image fails the
// comparison instead of dereferencing null.
double width(const std::shared_ptr<UIImageView>& view) {
    return view->image() ? view->image()->size().width : 0;
}

// Only the font names are compared, so the 17 passed here does not restrict the label's size;
// tests that care about size check pointSize separately.
bool isBold(const std::shared_ptr<UILabel>& label) {
    return label->font()->fontName() == UIFontTallyvane::appFontBoldOfSize(17)->fontName();
}
}  // namespace

class WorkspaceListPagesTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // Sizes tell the pictures apart.
        writeResource("row-arrow.png", png(4));
        writeResource("selected_checkmark.png", png(3));
        writeResource("ws_icon.png", png(7));
        writeResource("plus.png", png(6));
        writeResource("plan_icon.png", png(8));
        writeResource("team.png", png(9));
        writeResource("setting_trash_can.png", png(10));
        // The helpers hold default row data, and the optional extra object overwrites it key by
        // key, so a test spells out only what matters to it. A plan row already points at
        // '_function#0', so the array given to setRows needs a function there before its button is
        // pressed; a policy row has no callbacks by default. The functions made by tap log their
        // name plus the argument count: 'choose0' means a call without arguments.
        eval(R"(var row = function (type, data) {
            return {type: type, controllerID: type, isSelectable: true, isDeletable: false, isReadonly: false,
                    data: data};
        };
        var policy = function (name, extra) {
            var data = {name: name, isActivePolicy: false, shouldShowActionButton: true, shouldShowArrowIcon: false,
                        actionButtonText: 'Leave', isSectionFooter: false, iconName: 'ws_icon'};
            for (var key in (extra || {})) data[key] = extra[key];
            return row('policy', data);
        };
        var plan = function (extra) {
            var data = {policyType: 'Team', iconName: 'plan_icon', description: 'For teams', isButtonSelectable: true,
                        onButtonPressedCallback: '_function#0', isSelected: false, isSectionHeader: false,
                        isSectionFooter: false, buttonText: 'Choose'};
            for (var key in (extra || {})) data[key] = extra[key];
            return row('policy_plan', data);
        };
        var tap = function (name) { return function () { events.push(name + arguments.length); }; };)");
    }

    // Hits a chosen spot of a cell rather than a particular view. The point is in the view's own
    // coordinates and must be converted, because the driver is given the window to tap in.
    void tapCellAt(const std::shared_ptr<UIView>& view, CGPoint point) {
        auto window = UIApplication::sharedApplication().keyWindow();
        AppDriver::tapAtPoint(view->convertPointToView(point, window), window);
    }
};

// The type 'x' shows the fallback height for types a delegate doesn't list. The same type can
// differ by page: 'policy_plan' is 10 on the first page, the same as 'x', but 370 on the group
// page and 80 on the plan page.
TEST_F(WorkspaceListPagesTest, EachPageNameGetsItsDelegateWithItsHeights) {
    const struct {
        const char* page;
        const char* delegate;
        std::vector<std::pair<const char*, int>> heights;
    } cases[] = {
        {"PoliciesController",
         "PoliciesListViewControllerDelegate",
         {{"policy", 80},
          {"menu_section_header", 60},
          {"section_header", 20},
          {"policy_plan", 10},
          {"x", 10}}},
        {"GroupPoliciesController",
         "GroupPoliciesListViewControllerDelegate",
         {{"policy", 80},
          {"menu_section_header", 60},
          {"section_header", 20},
          {"policy_plan", 370},
          {"x", 10}}},
        {"PolicyPlanController",
         "PolicyPlanListViewControllerDelegate",
         {{"policy_plan", 80}, {"policy", 10}}},
        {"PolicyEditorController",
         "PolicyEditorListViewControllerDelegate",
         {{"generic_menu_item", 200}, {"policy", 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        pushListPage(c.page);
        // Leaves the whole test rather than just this page, since the checks below dereference the
        // screen's delegate.
        if (HasFatalFailure()) return;
        auto delegate = screen->delegate();
        EXPECT_EQ(NSStringFromClassOf(*delegate), c.delegate);
        EXPECT_EQ(delegate->sectionSpacing(), 0);
        for (const auto& [type, height] : c.heights)
            EXPECT_EQ(delegate->estimatedRowHeight(type), height) << type;
        // The cast gives null for a delegate of another type, so these checks are skipped on the
        // other pages.
        if (auto editor = std::dynamic_pointer_cast<PolicyEditorListViewControllerDelegate>(delegate)) {
            EXPECT_EQ(editor->tableView(), screen->tableView());
            // Rows size themselves, which makes the 200 expected above an estimate and not the
            // final height.
            EXPECT_EQ(editor->tableView()->rowHeight(), UITableViewAutomaticDimension);
        }
    }
}

// Row 0 has a type this page can't show. It must still occupy its index, otherwise the card would
// report 0 to the script instead of 1.
TEST_F(WorkspaceListPagesTest, UnknownRowsAreLoggedAndKeepTheScriptsIndexes) {
    pushListPage("PolicyPlanController");
    if (HasFatalFailure()) return;
    setRows("[row('section_header', {title: 'Plans'}), plan({isSectionHeader: true, isSectionFooter: true})]",
            "[tap('choose')]");
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'section_header'"));
    // This call carries its own function array, so its '_function#0' is the selection function,
    // while '_function#0' in the rows above is tap('choose').
    ASSERT_EQ(evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [function (i) { "
                         "events.push('selected:' + i); }])"),
              "true");
    auto table = screen->tableView();
    // The unhandled row stays in the table with no height instead of being removed, which is why
    // the card is read at index 1.
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{0, 0}).height(), 0);
    auto card = cell<PolicyPlanViewCell>(1);
    ASSERT_NE(card, nullptr);
    // The card's left margin, away from its views, selects the row.
    tapCellAt(card, CGPoint{3, card->bounds().height() / 2});
    ASSERT_TRUE(AppDriver::tapView(card->actionButton()));
    // Two taps give exactly two entries: pressing the button runs the card's function without
    // selecting the row as well.
    EXPECT_EQ(events(), "selected:1 choose0");
}

// Three fillings go through one cell, and each must replace everything the one before it left:
// name, font, icon, margins and above all the functions that taps call.
TEST_F(WorkspaceListPagesTest, AReusedWorkspaceRowCallsOnlyItsCurrentRowsFunctions) {
    pushListPage("PoliciesController");
    if (HasFatalFailure()) return;
    // All three fillings get this same array. A uses positions 0 and 1, C uses 2 and 3, so a
    // callback left over from A would show up by name in the log.
    const std::string functions = "[tap('iconA'), tap('actionA'), tap('iconC'), tap('actionC')]";
    setRows(
        "[policy('A', {onIconSelectedCallback: '_function#0', onActionSelectedCallback: '_function#1', "
        "isActivePolicy: true})]",
        functions);
    auto rowCell = cell<PolicyViewCell>(0);
    ASSERT_NE(rowCell, nullptr);
    EXPECT_EQ(rowCell->policyNameLabel()->text(), "A");
    EXPECT_TRUE(isBold(rowCell->policyNameLabel()));
    EXPECT_EQ(width(rowCell->policyIconImageView()), 7);
    EXPECT_FALSE(rowCell->policyActionButton()->isHidden());
    EXPECT_FALSE(rowCell->separatorView()->isHidden());
    EXPECT_EQ(rowCell->bottomMarginConstraint()->constant(), 0);

    // B has no functions and no name: nothing reacts, the name is empty.
    setRows(
        "[row('policy', {isActivePolicy: false, shouldShowActionButton: true, isSectionFooter: true, "
        "iconName: 'none'})]",
        functions);
    // The same cell object has to come back; with a fresh one the checks below would prove nothing
    // about leftovers from A.
    ASSERT_EQ(cell<PolicyViewCell>(0), rowCell);
    EXPECT_EQ(rowCell->policyNameLabel()->text(), "");
    EXPECT_FALSE(isBold(rowCell->policyNameLabel()));
    EXPECT_EQ(rowCell->policyNameLabel()->textColor(), UIColorTallyvane::textSupporting());
    // No picture is written for 'none', so the image must become null rather than remain A's icon
    // of width 7.
    EXPECT_EQ(rowCell->policyIconImageView()->image(), nullptr);
    EXPECT_FALSE(rowCell->policyActionButton()->isHidden());
    EXPECT_TRUE(rowCell->separatorView()->isHidden());
    EXPECT_EQ(rowCell->bottomMarginConstraint()->constant(), 15);
    EXPECT_EQ(rowCell->mainView()->roundCorners(), kBottom);
    // The list type is spelled out because the three views have different classes and a plain
    // braced list could not deduce a common one. The result of tapView is not asserted, as these
    // views refuse touches.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             rowCell->policyIconImageView(), rowCell->policyNameLabel(), rowCell->policyActionButton()}) {
        EXPECT_FALSE(view->isUserInteractionEnabled());
        AppDriver::tapView(view);
    }
    // An empty log also shows that A's two functions went away with A's data, although the cell is
    // the same.
    EXPECT_EQ(events(), "");

    setRows(
        "[policy('C', {onIconSelectedCallback: '_function#2', onActionSelectedCallback: '_function#3', "
        "shouldShowActionButton: false})]",
        functions);
    ASSERT_EQ(cell<PolicyViewCell>(0), rowCell);
    EXPECT_TRUE(rowCell->policyActionButton()->isHidden());
    ASSERT_TRUE(AppDriver::tapView(rowCell->policyIconImageView()));
    ASSERT_TRUE(AppDriver::tapView(rowCell->policyNameLabel()));
    // C's data hides the button, so the test shows it by hand to reach the action function, which
    // is connected whether or not the button is visible.
    rowCell->policyActionButton()->setHidden(false);
    ASSERT_TRUE(AppDriver::tapView(rowCell->policyActionButton()));
    // The icon and the name share the icon function, hence two 'iconC0' entries before the single
    // action.
    EXPECT_EQ(events(), "iconC0 iconC0 actionC0");
}

TEST_F(WorkspaceListPagesTest, TheArrowSetsItsGapAndTheActionTitleColourOnEveryAssignment) {
    pushListPage("PoliciesController");
    if (HasFatalFailure()) return;
    setRows("[policy('A')]");
    auto rowCell = cell<PolicyViewCell>(0);
    ASSERT_NE(rowCell, nullptr);
    auto button = rowCell->policyActionButton();
    // The workspace lists leave the arrow and the action title alone.
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "");
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandBlue());
    // Each value is set twice in a row, so assigning an unchanged value must leave the same gap
    // and colour as a change does. With the arrow shown the gap is 10 and the title takes the
    // supporting colour; without it they are 0 and blue.
    for (bool shows : {true, true, false, false}) {
        rowCell->setShouldShowArrowIcon(shows);
        EXPECT_EQ(rowCell->arrowIconImageView()->isHidden(), !shows);
        EXPECT_EQ(rowCell->actionArrowSpacingConstraint()->constant(), shows ? 10 : 0);
        EXPECT_EQ(button->titleColorForState(UIControlStateNormal),
                  shows ? UIColorTallyvane::textSupporting() : UIColorTallyvane::brandBlue());
    }
    EXPECT_EQ(rowCell->arrowIconImageView()->tintColor(), UIColorTallyvane::icon());
    rowCell->setActionButtonTitle("Leave");
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Leave");
    rowCell->setIsActivePolicy(true);
    EXPECT_TRUE(isBold(rowCell->policyNameLabel()));
    EXPECT_EQ(rowCell->policyNameLabel()->font()->pointSize(), 17);
}

// Runs the same six fillings on two pages, reusing one card on each, so every expectation also
// checks that the previous filling was undone. The pages differ only in the card's top style.
TEST_F(WorkspaceListPagesTest, PlanCardsFollowEachFilling) {
    for (const char* page : {"PolicyPlanController", "GroupPoliciesController"}) {
        SCOPED_TRACE(page);
        bool isPlanPage = std::string(page) == "PolicyPlanController";
        pushListPage(page);
        if (HasFatalFailure()) return;
        // The expected look for each filling. A numeric price, 7, counts as no price, and it
        // follows '$5' so that the old text and layout must be cleared. The outline margins are
        // separate from the card's own: a header has 20 above the outline instead of 10, and a
        // footer 14 below instead of 10.
        const struct {
            const char* extra;
            bool hasPrice;
            bool selected;
            bool selectable;
            double bottomMargin;
            double topMargin;
            bool header;
            bool footer;
        } cases[] = {
            // A header filled three times, then refilled as a plain row.
            {"{isSectionHeader: true}", false, false, true, 10, 20, true, false},
            {"{isSectionHeader: true, priceText: '$5'}", true, true, true, 10, 20, true, false},
            {"{isSectionHeader: true, isSelected: true, priceText: 7}", false, true, true, 10, 20, true,
             false},
            {"{isButtonSelectable: false, priceText: '$9'}", true, false, false, 10, 10, false, false},
            {"{isSectionFooter: true}", false, false, true, 14, 10, false, true},
            {"{isSectionHeader: true, isSectionFooter: true}", false, false, true, 14, 20, true, true},
        };
        // Declared inside the page loop, so cells are compared only with others from the same
        // page.
        std::shared_ptr<PolicyPlanViewCell> first;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(c.extra);
            std::string extra = c.extra;
            // The row with '$5' expects a selected card without saying so in its data. The
            // insertion goes just before the closing brace: "{isSectionHeader: true, priceText:
            // '$5'}" ends up as "{isSectionHeader: true, priceText: '$5', isSelected: true}".
            if (c.selected && extra.find("isSelected") == std::string::npos)
                extra.insert(extra.size() - 1, ", isSelected: true");
            setRows("[plan(" + extra + ")]", "[tap('chosen')]");
            // The log would otherwise carry 'chosen0' from earlier fillings into the comparison at
            // the end of this one.
            clearEvents();
            auto card = cell<PolicyPlanViewCell>(0);
            ASSERT_NE(card, nullptr);
            if (!first) first = card;
            EXPECT_EQ(card, first);
            EXPECT_EQ(card->policyTypeLabel()->text(), "Team");
            EXPECT_EQ(card->policyDescriptionLabel()->text(), "For teams");
            EXPECT_EQ(width(card->policyIconImageView()), 8);
            EXPECT_EQ(card->actionButton()->titleForState(UIControlStateNormal), "Choose");
            EXPECT_EQ(card->priceLabel()->isHidden(), !c.hasPrice);
            EXPECT_EQ(card->priceDescriptionLabel()->isHidden(), !c.hasPrice);
            // Cuts the dollar sign and one digit out of the script text, so "priceText: '$9'"
            // gives "$9". Prices in the table therefore need a single digit.
            EXPECT_EQ(card->priceLabel()->text(), c.hasPrice ? extra.substr(extra.find('$'), 2) : "");
            // Exactly one of the two constraints is active at a time: the name is centred without
            // a price and moves to the leading edge to make room for one.
            EXPECT_EQ(card->policyLabelCenterConstraint()->isActive(), !c.hasPrice);
            EXPECT_EQ(card->policyLabelLeadingConstraint()->isActive(), c.hasPrice);
            EXPECT_EQ(card->policyDescriptionLabel()->textAlignment(),
                      c.hasPrice ? NSTextAlignment::Left : NSTextAlignment::Center);
            auto outline = card->roundedOutlineShadowView()->layer();
            EXPECT_EQ(outline->borderWidth(), c.selected ? 2 : 1);
            EXPECT_EQ(outline->borderColor(),
                      c.selected ? UIColorTallyvane::brandGreen() : UIColorTallyvane::lightGray());
            EXPECT_EQ(outline->cornerRadius(), 10);
            EXPECT_EQ(card->roundedOutlineBottomMarginConstraint()->constant(), c.bottomMargin);
            EXPECT_EQ(card->roundedOutlineTopMarginConstraint()->constant(), c.topMargin);
            // Card styles: top (15 above, top corners) only for a plan page's header that is no
            // footer; bottom (15 below, bottom corners) for every footer; body otherwise.
            bool isTop = isPlanPage && c.header && !c.footer;
            // For the row that is both header and footer the footer wins: 0 above and 15 below,
            // even on the plan page. A plain header on the group page also gets 0 above.
            EXPECT_EQ(card->topMarginConstraint()->constant(), isTop ? 15 : 0);
            EXPECT_EQ(card->bottomMarginConstraint()->constant(), c.footer ? 15 : 0);
            if (isTop) {
                EXPECT_EQ(card->mainView()->roundCorners(), kTop);
            }
            if (c.footer) {
                EXPECT_EQ(card->mainView()->roundCorners(), kBottom);
            }
            auto button = card->actionButton();
            // The checkmark and a working button exclude each other: a plan that can't be chosen
            // shows the mark, with a clear button that ignores touches.
            EXPECT_EQ(card->checkmarkImageView()->isHidden(), c.selectable);
            EXPECT_EQ(button->isUserInteractionEnabled(), c.selectable);
            EXPECT_EQ(button->titleColorForState(UIControlStateNormal),
                      c.selectable ? UIColor::whiteColor() : UIColorTallyvane::slateGray());
            EXPECT_TRUE(button->backgroundColor()->isEqual(c.selectable ? *UIColorTallyvane::brandGreen()
                                                                        : *UIColor::clearColor()));
            // The result is not asserted, because for a plan that can't be chosen the tap is meant
            // to reach nothing; the log decides.
            AppDriver::tapView(button);
            EXPECT_EQ(events(), c.selectable ? "chosen0" : "");
        }
    }
}

TEST_F(WorkspaceListPagesTest, HeadersShowTheirButtonAndCornersFromTheirRow) {
    pushListPage("GroupPoliciesController");
    if (HasFatalFailure()) return;
    // Both menu headers name the same function, so only the visibility of the button separates
    // them. The second has no actionButtonIcon, and its button must therefore have no background
    // picture.
    setRows(
        "[row('menu_section_header', {title: 'Mine', shouldShowActionButton: false, actionButtonIcon: 'plus',"
        " onActionButtonTappedCallback: '_function#0', isOnlyRow: true}),"
        " row('menu_section_header', {title: 'Other', shouldShowActionButton: true, "
        " onActionButtonTappedCallback: '_function#0', isOnlyRow: false}),"
        " row('section_header', {title: 'Plain'}), row('section_header', {title: 'Spaced', "
        "hasExtraTopMargin: true})]",
        "[tap('header')]");
    auto hidden = cell<MenuSectionHeaderViewCell>(0);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->title()->text(), "Mine");
    EXPECT_TRUE(hidden->actionButton()->isHidden());
    // A header that is the only row closes its card by itself, with all corners round and no
    // separator. Otherwise rows follow below it, so only the top is rounded and the line stays.
    EXPECT_EQ(hidden->mainView()->roundCorners(), UIRectCornerAllCorners);
    EXPECT_TRUE(hidden->separatorView()->isHidden());
    // With the button hidden, a tap on the title must not run the header's function even though
    // the row supplies one.
    AppDriver::tapView(hidden->title());
    EXPECT_EQ(events(), "");

    auto shown = cell<MenuSectionHeaderViewCell>(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->actionButton()->isHidden());
    EXPECT_EQ(shown->actionButton()->backgroundImageForState(UIControlStateNormal), nullptr);
    EXPECT_EQ(shown->actionButton()->tintColor(), UIColorTallyvane::icon());
    EXPECT_EQ(shown->mainView()->roundCorners(), kTop);
    EXPECT_FALSE(shown->separatorView()->isHidden());
    ASSERT_TRUE(AppDriver::tapView(shown->actionButton()));
    EXPECT_EQ(events(), "header0");

    for (std::size_t i : {2u, 3u}) {
        auto header = cell<SectionHeaderViewCell>(i);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabelTopMarginConstraint()->constant(), i == 2 ? 15 : 30);
        EXPECT_EQ(header->titleLabel()->textColor(), UIColorTallyvane::textBody());
        EXPECT_EQ(header->titleLabel()->font()->pointSize(), 14);
        // The row grows to hold the margins around a title of one line, as high as the 14-point
        // bold font's line (17): the nib gives the title no height of its own.
        EXPECT_EQ(header->titleLabel()->frame().height(), 17);
        EXPECT_EQ(header->titleLabel()->frame().minY(), i == 2 ? 15 : 30);
        // The height adds up from the top margin, the title line and 10 below: 15 + 17 + 10 = 42
        // for the plain header and 30 + 17 + 10 = 57 for the spaced one.
        EXPECT_EQ(header->frame().height(), (i == 2 ? 15 : 30) + 17 + 10);
    }
}

// The four menu rows cover each combination of isSectionHeader and isSectionFooter, which together
// decide corners, margins, shadow and separator.
TEST_F(WorkspaceListPagesTest, TheEditorShapesMenuCardsAndColoursActions) {
    pushListPage("PolicyEditorController");
    if (HasFatalFailure()) return;
    setRows(
        "[row('generic_section_header', {title: 'General'}),"
        " row('generic_menu_item', {primaryText: 'Name', secondaryText: 'Team', isSectionHeader: true,"
        " isSectionFooter: false}),"
        " row('subicon_menu_item', {primaryText: 'Logo', isSectionHeader: false, isSectionFooter: false,"
        " secondaryIconName: 'team'}),"
        " row('generic_menu_item', {primaryText: 'Plan', isSectionHeader: false, isSectionFooter: true}),"
        " row('generic_menu_item', {primaryText: 'Only', isSectionHeader: true, isSectionFooter: true}),"
        " row('action_menu_item', {title: 'Delete', iconName: 'setting_trash_can'}),"
        " row('action_menu_item', {title: 'Sync', iconName: 'menu_sync_account'})]");
    auto header = cell<SectionHeaderViewCell>(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "General");
    EXPECT_EQ(header->topMarginConstraint()->constant(), 15);

    // In row order: header only, neither, footer only, both. Header adds 15 above and footer 15
    // below, so the last has both margins. The separator disappears at a footer, and the shadow is
    // extended only for a footer that isn't also a header.
    const struct {
        unsigned corners;
        double top;
        double bottom;
        bool extended;
        bool separator;
    } cards[] = {{kTop, 15, 0, false, true},
                 {0, 0, 0, false, true},
                 {kBottom, 0, 15, true, false},
                 {UIRectCornerAllCorners, 15, 15, false, false}};
    for (std::size_t i = 0; i < std::size(cards); ++i) {
        SCOPED_TRACE(i);
        // Row 0 is the section title, so card i sits at row i + 1. Row 2 is a 'subicon_menu_item',
        // which must also be readable as a MenuRowViewCell and follow the same card rules.
        auto row = cell<MenuRowViewCell>(i + 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mainView()->roundCorners(), cards[i].corners);
        EXPECT_EQ(row->topMarginConstraint()->constant(), cards[i].top);
        EXPECT_EQ(row->bottomMarginConstraint()->constant(), cards[i].bottom);
        EXPECT_EQ(row->mainView()->shouldShadowBeExtended(), cards[i].extended);
        EXPECT_EQ(!row->separatorLineView()->isHidden(), cards[i].separator);
        // 4 is the side of row-arrow.png: the rows name no icon, so the arrow is what they show.
        EXPECT_EQ(width(row->iconImageView()), 4);
    }
    EXPECT_EQ(cell<MenuRowViewCell>(1)->secondaryTextLabel()->text(), "Team");
    // This row leaves secondaryText out, which must give an empty string.
    EXPECT_EQ(cell<MenuRowViewCell>(3)->secondaryTextLabel()->text(), "");
    EXPECT_EQ(width(cell<MenuSubIconRowViewCell>(2)->secondaryImageView()), 9);
    auto remove = cell<MenuActionRowViewCell>(5);
    auto sync = cell<MenuActionRowViewCell>(6);
    ASSERT_TRUE(remove && sync);
    EXPECT_EQ(remove->titleLabel()->text(), "Delete");
    EXPECT_EQ(remove->titleLabel()->textColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(width(remove->iconImageView()), 10);
    // Both action rows have the same type but different colours: red for deleting, green for
    // syncing. No picture is written for the sync icon, so only its colour is checked.
    EXPECT_EQ(sync->titleLabel()->textColor(), UIColorTallyvane::brandGreen());
}

TEST_F(WorkspaceListPagesTest, PlayedEventsReachTheScriptsCallbacks) {
    pushListPage("PoliciesController");
    if (HasFatalFailure()) return;
    // Unlike tap, said logs the arguments themselves. The arguments object is not an array, so
    // slice copies it into one first, and a call with 1 logs "[1]". The deletable helper turns on
    // the flag that row sets to false.
    eval(R"(var said = function (name) {
        return function () { events.push(name + JSON.stringify([].slice.call(arguments))); }; };
    var deletable = function (row) { row.isDeletable = true; return row; };)");
    // The selection and deletion functions come in separate calls with separate arrays, so each is
    // '_function#0' in its own.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [said('selected')])"),
        "true");
    ASSERT_EQ(evalString(
                  "bridge({viewHostID: ids.L}, {setOnItemDeleteSelected: '_function#0'}, [said('deleted')])"),
              "true");
    setRows(
        "[row('menu_section_header', {title: 'Your workspaces', shouldShowActionButton: true, isOnlyRow: "
        "false, "
        "onActionButtonTappedCallback: '_function#0'}), deletable(policy('Acme')), "
        "deletable(policy('Beta', {onIconSelectedCallback: '_function#1', isSectionFooter: true}))]",
        "[said('header'), said('iconBeta')]");
    // Acme's name takes no touches of its own, so the tap selects its row; Beta's name is its icon's.
    play("tap Your workspaces\ntap Acme\ntap Beta\nswipe-delete Beta\n");
    // Selection and deletion pass the row index, counted with the header as 0: Acme is 1 and Beta
    // is 2. The header and icon functions get no arguments, hence the empty brackets. Tapping Beta
    // runs its icon function and does not select the row.
    EXPECT_EQ(events(), "header[] selected[1] iconBeta[] deleted[2]");
}
