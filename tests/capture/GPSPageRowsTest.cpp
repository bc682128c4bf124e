/*
 * Fills the rows of a GPS distance page with data shaped as the scripts send it, then checks what
 * the cells show and which script functions a tap calls. A row's type string selects both its cell
 * and its list item. Callbacks in the rows are recorders that write to one log, read with calls()
 * and emptied with clearCalls(). Passing an earlier cell to fill puts the new row into that same
 * cell, so several checks are about state that the previous row must not leave behind. The footer
 * tests also cover the cell's set-up order and its lifetime.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/capture/distance/GPSControllerDistanceViewCell.h"
#include "app/capture/distance/GPSControllerFooterListItem.h"
#include "app/capture/distance/GPSControllerFooterViewCell.h"
#include "app/capture/distance/GPSListViewControllerDelegate.h"
#include "app/expense/ExpensePagesStyler.h"
#include "app/expense/rows/ExpenseControllerHeaderViewCell.h"
#include "app/lists/BaseListItem.h"
#include "app/lists/GenericLabelViewCell.h"
#include "app/lists/GenericPickerViewCell.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/capture/DistanceRowsFixture.h"

namespace {
// Two fonts compare equal here when their names and whole point sizes agree, even if they are
// separate objects. The size is truncated, so 16 and 16.5 read the same; a null font reads "none".
std::string described(const std::shared_ptr<UIFont>& font) {
    return font ? font->fontName() + " " + std::to_string(static_cast<int>(font->pointSize())) : "none";
}
std::string appBold(double size) {
    return described(UIFontTallyvane::appFontBoldOfSize(size));
}
}  // namespace

class GPSPageRowsTest : public DistanceRowsFixture<GPSListViewControllerDelegate> {
protected:
    // Goes through the view's own touch handling instead of calling a callback, so what calls()
    // shows afterwards also proves that the view was wired.
    void tap(const std::shared_ptr<UIView>& view) { UIViewTallyvane::onTouchUpInside(view); }
};

TEST_F(GPSPageRowsTest, TheTableListsFiveRowKindsWithTheirCellsAndEstimates) {
    struct Kind {
        const char* type;
        const char* cellClass;
        int estimate;
    } kinds[] = {
        {"expense.header", "ExpenseControllerHeaderViewCell", 50},
        {"gps.distance", "GPSControllerDistanceViewCell", 500},
        {"generic.label_field", "GenericLabelViewCell", 240},
        {"gps.footer", "GPSControllerFooterViewCell", 120},
        {"generic.picker", "GenericPickerViewCell", 120},
    };
    for (const Kind& k : kinds) {
        auto cell = table->dequeueReusableCellWithIdentifier(k.type, {});
        ASSERT_NE(cell, nullptr) << k.type;
        EXPECT_EQ(NSStringFromClassOf(*cell), k.cellClass);
        EXPECT_EQ(delegate.estimatedRowHeight(k.type), k.estimate) << k.type;
    }
    // A type outside the table, the empty string included, gets an estimate of 0 and no cell at
    // all, not some default cell.
    for (const char* other : {"generic.toggle", "odometer.reading", ""}) {
        EXPECT_EQ(delegate.estimatedRowHeight(other), 0) << other;
        EXPECT_EQ(table->dequeueReusableCellWithIdentifier(other, {}), nullptr) << other;
    }
    EXPECT_EQ(delegate.sectionSpacing(), 0);
    auto banner = std::make_shared<UIView>();
    EXPECT_EQ(delegate.setupControlBanner(banner, Value()), 0);
    EXPECT_EQ(delegate.updateControlBanner(banner, Value()), 0);
    EXPECT_TRUE(banner->subviews().empty());
}

TEST_F(GPSPageRowsTest, ARowTheTableDoesNotListIsLoggedAndKeptInert) {
    // The second model has no type key and null data; it is logged with an empty type. Both still
    // give an item that holds the model unchanged, so a caller gets no null for a row it cannot
    // show.
    for (const Value& model : {row("generic.toggle", {}), Value(Value::Dictionary{{"data", Value()}})}) {
        auto item = delegate.makeListItem(model);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->model(), model);
    }
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handler for cell of type 'generic.toggle'"));
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handler for cell of type ''"));

    // A listed type handed a cell of another kind is refused the same way.
    auto label = table->dequeueReusableCellWithIdentifier("generic.label_field", {});
    // The cell was dequeued for a label but the item is a distance row. The message names the
    // item's type, not the cell's.
    delegate.configure(label, delegate.makeListItem(row("gps.distance", {})), false);
    EXPECT_TRUE(logged("[hmmm] Unable to find proper handler for cell of type 'gps.distance'"));
}

TEST_F(GPSPageRowsTest, HeaderDistanceLabelAndPickerShowTheirRows) {
    // This row has no status, so the pill falls back to "Unreported", drawn with a border of 1 on
    // white. The refill further down gives "Draft" and expects the border back at 0.
    auto header = fill<ExpenseControllerHeaderViewCell>(
        row("expense.header", {{"title", "Drive"}, {"expenseType", "distance"}, {"isPendingExpense", true}}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "Drive");
    EXPECT_EQ(header->statusLabel()->text(), "Unreported");
    EXPECT_EQ(header->statusLabel()->layer()->borderWidth(), 1);
    EXPECT_EQ(header->statusLabel()->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(header->expenseTypeDetailsLabel()->text(), "");
    EXPECT_FALSE(header->pendingLabelContainer()->isHidden());
    EXPECT_EQ(header->topMarginConstraint()->constant(), ExpensePagesStyler::kFirstCardTopSpacing);
    // A script function in the row is not the page's: a tap on the pill calls nothing.
    fill(row("expense.header", {{"title", "Drive"},
                                {"expenseType", "distance"},
                                {"status", "Draft"},
                                {"expenseTypeDetails", "12 km"},
                                {"onStatusTappedCallback", recorder("pill")}}),
         header);
    EXPECT_EQ(header->statusLabel()->text(), "Draft");
    EXPECT_EQ(header->statusLabel()->layer()->borderWidth(), 0);
    EXPECT_EQ(header->expenseTypeDetailsLabel()->text(), "12 km");
    // The second row leaves out isPendingExpense, so a missing flag must hide the label that the
    // first row made visible in this same cell.
    EXPECT_TRUE(header->pendingLabelContainer()->isHidden());
    tap(header->statusLabel());
    EXPECT_EQ(calls(), "");

    auto distance = fill<GPSControllerDistanceViewCell>(
        row("gps.distance", {{"distanceTraveled", "12.4"}, {"distanceUnit", "km"}}));
    ASSERT_NE(distance, nullptr);
    // The distance arrives as a string and is shown as it came, with no rounding or unit
    // conversion.
    EXPECT_EQ(distance->distanceTraveled()->text(), "12.4");
    EXPECT_EQ(distance->distanceUnit()->text(), "km");
    EXPECT_EQ(described(distance->distanceTraveled()->font()), appBold(42));
    EXPECT_EQ(distance->distanceTraveled()->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(described(distance->distanceUnit()->font()), appBold(16));
    EXPECT_EQ(distance->distanceUnit()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(distance->mainView()->backgroundColor(), UIColorTallyvane::background());
    EXPECT_EQ(distance->topMarginConstraint()->constant(), 0);

    auto label = fill<GenericLabelViewCell>(
        row("generic.label_field", {{"title", "Route"}, {"text", "Home to office, then the long way back"}}));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->titleLabel()->text(), "Route");
    EXPECT_EQ(label->contentLabel()->text(), "Home to office, then the long way back");
    EXPECT_EQ(label->contentLabel()->numberOfLines(), 3);
    EXPECT_EQ(label->contentLabel()->textColor(), UIColorTallyvane::textHeading());

    auto picker = fill<GenericPickerViewCell>(
        row("generic.picker", {{"title", "Vehicle"},
                               {"options", Value(Value::Array{Value("Car"), Value("Bike"), Value("Van")})},
                               {"currentIndex", 2},
                               {"onItemChanged", recorder("picked")}}));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleLabel()->text(), "Vehicle");
    // currentIndex counts from 0, so 2 among Car, Bike and Van is Van.
    EXPECT_EQ(picker->contentLabel()->text(), "Van");
    // Picking index 1 changes the shown text to Bike at once, without a new row from the scripts,
    // and passes the index, not the title, to onItemChanged.
    picker->optionPicked(1);
    EXPECT_EQ(picker->contentLabel()->text(), "Bike");
    EXPECT_EQ(calls(), "picked:1");
}

// Adds footer rows, whose flags decide which buttons show and whose recorders tell which one was
// tapped.
class GPSFooterTest : public GPSPageRowsTest {
protected:
    // Starts with a recorder for each of the five buttons and two flags set to false, then lays
    // the given flags over them. The stop and cancel flags are absent unless a test passes them,
    // so absent has to count as false.
    Value footer(Value::Dictionary flags) {
        Value::Dictionary data{{"onStartTapCallback", recorder("start")},
                               {"onStopTapCallback", recorder("stop")},
                               {"onCancelTapCallback", recorder("cancel")},
                               {"onUseTapCallback", recorder("use")},
                               {"onDiscardTapCallback", recorder("discard")},
                               {"shouldShowSubmittingButtons", false},
                               {"shouldShowStartButton", false}};
        // A flag given by the test replaces the default under the same key: shouldShowStartButton
        // starts as false and becomes true in the "start over stop" case.
        for (const auto& [key, value] : flags) data.set(key, value);
        return row("gps.footer", std::move(data));
    }
};

TEST_F(GPSFooterTest, TheFirstTrueFlagDecidesTheActionButton) {
    // The action button shows one of Start, Stop and Cancel, while the Use and Discard panel
    // follows its own flag, so "cancel" expects both. In "start over stop" the false
    // isStopButtonEnabled must not disable Start.
    struct Case {
        const char* name;
        Value::Dictionary flags;
        std::optional<const char*> title;  // none: no action button
        bool enabled;
        const char* tapCalls;
        bool choices;
    } cases[] = {
        {"start over stop",
         {{"shouldShowStartButton", true}, {"shouldShowStopButton", true}, {"isStopButtonEnabled", false}},
         "Start",
         true,
         "start",
         false},
        {"stop enabled",
         {{"shouldShowStopButton", true}, {"isStopButtonEnabled", true}},
         "Stop",
         true,
         "stop",
         false},
        {"stop disabled",
         {{"shouldShowStopButton", true}, {"isStopButtonEnabled", false}},
         "Stop",
         false,
         "",
         false},
        {"cancel",
         {{"shouldShowCancelButton", true}, {"shouldShowSubmittingButtons", true}},
         "Cancel",
         true,
         "cancel",
         true},
        {"choices only", {{"shouldShowSubmittingButtons", true}}, std::nullopt, true, "", true},
    };
    // One cell through all of them, as the table reuses it.
    std::shared_ptr<GPSControllerFooterViewCell> cell;
    // The order of the cases matters: "cancel" follows "stop disabled", so the button has to be
    // enabled again, and "choices only" comes last, so a panel that was visible has to be hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cell is null on the first pass, and fill supplies one; later passes refill that one.
        cell = fill(footer(c.flags), cell);
        ASSERT_NE(cell, nullptr);
        auto button = cell->actionButton();
        EXPECT_EQ(cell->twoChoicePanel()->isHidden(), !c.choices);
        if (c.title) {
            EXPECT_EQ(button->titleForState(UIControlStateNormal), *c.title);
            EXPECT_EQ(button->isEnabled(), c.enabled);
            EXPECT_FALSE(cell->actionButtonPanel()->isHidden());
            // The height depends on the action button alone: 125 with it, even when the choices
            // show as well, and 60 without it. The separator line is the reverse, visible only
            // when the action button is gone.
            EXPECT_EQ(cell->mainViewHeightConstraint()->constant(), 125);
            EXPECT_TRUE(cell->buttonSeparatorLineView()->isHidden());
        } else {
            EXPECT_TRUE(cell->actionButtonPanel()->isHidden());
            EXPECT_EQ(cell->mainViewHeightConstraint()->constant(), 60);
            EXPECT_FALSE(cell->buttonSeparatorLineView()->isHidden());
        }
        EXPECT_EQ(cell->bottomMarginConstraint()->constant(), ExpensePagesStyler::kLastCardBottomSpacing);
        // The fitted height is the main view's height plus the bottom spacing, whatever height is
        // offered; here that is 0.
        EXPECT_EQ(cell->sizeThatFits({390, 0}).height,
                  cell->mainViewHeightConstraint()->constant() + ExpensePagesStyler::kLastCardBottomSpacing);
        clearCalls();
        // Without a title there is no action button to tap, so the expected calls are empty. The
        // disabled Stop is tapped, and must call nothing.
        if (c.title) tap(button);
        EXPECT_EQ(calls(), c.tapCalls);
    }
}

TEST_F(GPSFooterTest, ChoiceButtonsAreWiredOnceAndCallTheLatestFunctions) {
    auto cell = fill<GPSControllerFooterViewCell>(footer({{"shouldShowSubmittingButtons", true}}));
    ASSERT_NE(cell, nullptr);
    auto use = cell->useButton();
    auto discard = cell->discardButton();
    ASSERT_NE(use, nullptr);
    ASSERT_NE(discard, nullptr);
    // The tags tell the two buttons apart: 2 is Use, 1 is Discard.
    EXPECT_EQ(use->tag(), 2);
    EXPECT_EQ(discard->tag(), 1);
    EXPECT_EQ(use->titleForState(UIControlStateNormal), "Use");
    EXPECT_EQ(discard->titleForState(UIControlStateNormal), "Discard");
    EXPECT_EQ(use->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandGreen());
    EXPECT_EQ(cell->twoChoicePanel()->backgroundColor(), UIColor::clearColor());
    tap(use);
    tap(discard);
    EXPECT_EQ(calls(), "use discard");

    // New functions replace the old ones; a row without Use's makes Use do nothing.
    Value::Dictionary data{{"shouldShowSubmittingButtons", true},
                           {"shouldShowStartButton", true},
                           {"onStartTapCallback", recorder("start2")},
                           {"onDiscardTapCallback", recorder("discard2")}};
    // Built with row and not footer(), which would put a recorder for Use back in. The missing
    // function must clear the old one, or the tap on Use would still log "use".
    fill(row("gps.footer", data), cell);
    clearCalls();
    tap(use);
    tap(discard);
    tap(cell->actionButton());
    EXPECT_EQ(calls(), "discard2 start2");
    // One recognizer each after two fills. If every fill added another, a single tap would call
    // its function twice.
    for (const auto& view : {std::static_pointer_cast<UIView>(use), std::static_pointer_cast<UIView>(discard),
                             std::static_pointer_cast<UIView>(cell->actionButton())})
        EXPECT_EQ(view->gestureRecognizers().size(), 1u);
}

// The buttons can be set up only when both the cell and its panel are ready, and either may wake
// first. Both orders must end in the same state, with each button wired once.
TEST_F(GPSFooterTest, SetUpRunsOnceWhicheverOfPanelAndCellWakesFirst) {
    for (bool panelFirst : {false, true}) {
        SCOPED_TRACE(panelFirst ? "panel first" : "cell first");
        // The nib's objects are built directly so that the test itself decides the order of the
        // awakeFromNib calls.
        auto objects = GPSControllerFooterViewCell::buildNib(nullptr);
        auto cell = std::dynamic_pointer_cast<GPSControllerFooterViewCell>(objects.at(0));
        ASSERT_NE(cell, nullptr);
        auto panel = cell->twoChoicePanel();
        if (panelFirst) panel->awakeFromNib();
        cell->awakeFromNib();
        if (!panelFirst) panel->awakeFromNib();
        // A second report of the panel sets nothing up again.
        panel->notifyDelegate();
        ASSERT_NE(cell->useButton(), nullptr);
        EXPECT_EQ(cell->useButton()->titleForState(UIControlStateNormal), "Use");
        EXPECT_EQ(cell->discardButton()->titleForState(UIControlStateNormal), "Discard");
        EXPECT_EQ(cell->useButton()->gestureRecognizers().size(), 1u);
        EXPECT_EQ(cell->actionButton()->gradientStartColor(), UIColorTallyvane::brandGreen());
        EXPECT_TRUE(cell->buttonSeparatorLineView()->isHidden());

        // The cell is configured without the table. This row leaves the choices flag false, yet
        // tapping Use still calls its function: showing the panel and wiring its buttons are
        // separate matters.
        cell->configure(GPSControllerFooterListItem(footer({{"shouldShowCancelButton", true}})));
        tap(cell->useButton());
        tap(cell->actionButton());
    }
    // The log is not cleared between the two passes, so each order adds its own "use cancel". A
    // button wired twice would show up here as a repeated word.
    EXPECT_EQ(calls(), "use cancel use cancel");
}

TEST_F(GPSFooterTest, APanelDoesNotKeepItsCellAlive) {
    auto cell = std::dynamic_pointer_cast<GPSControllerFooterViewCell>(
        UINib::nibWithNibName("GPSControllerFooterViewCell")->instantiateWithOwner(nullptr).at(0));
    ASSERT_NE(cell, nullptr);
    fill(footer({{"shouldShowSubmittingButtons", true}}), cell);
    std::weak_ptr<GPSControllerFooterViewCell> weak = cell;
    // The panel and its button are held on purpose, so they outlive the cell. If either owned the
    // cell, directly or through a tap handler, the weak pointer below would not expire.
    auto panel = cell->twoChoicePanel();
    auto use = cell->useButton();
    // Shows that the panel did point to a delegate while the cell lived; without this the expiry
    // check would prove little.
    ASSERT_NE(panel->delegate(), nullptr);
    cell.reset();
    EXPECT_TRUE(weak.expired());
    // Taps and reports reaching the loose panel do nothing.
    panel->notifyDelegate();
    // The last row gave Use a recorder, so an empty log means the tap found its cell gone and
    // stopped there.
    tap(use);
    EXPECT_EQ(calls(), "");
}
