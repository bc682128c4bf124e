/*
 * Fills list pages from scripts with control rows and checks how the cells look and what touches
 * send back. In setRows, a text such as '_function#1' refers to the function at that index,
 * counted from zero, in the array given as the second argument; those functions record a name, and
 * events() gives the records in order, parted by spaces. Touches go straight to a view through
 * AppDriver or are played as lines of text, whose refusals land in the system log. Presentations
 * need settle() or a played wait before their outcome is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/lists/GenericDateTimePickerViewCell.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/GenericSingleButtonViewCell.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/GenericTwoButtonFooterViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/pagecore/ViewManager.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSTimeZone.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// The double negation turns a flag that was not given into false, so a row carries real Booleans
// for all three flags even when the last argument is left out.
constexpr const char* kRowScript = R"(var row = function (type, id, data, flags) {
    flags = flags || {};
    return {type: type, controllerID: id, isSelectable: !!flags.selectable,
            isDeletable: !!flags.deletable, isReadonly: !!flags.readonly, data: data};
};)";

// The date-selection sheet in front, if any.
std::shared_ptr<DateSelectionViewController> shownSheet() {
    // Walks from the root through whatever is presented to the frontmost controller. The
    // comparison with top ends the walk should a controller report itself as presented. The cast
    // gives null when something other than a date sheet is in front, which the tests use to check
    // that the sheet has closed.
    auto top = UIApplication::sharedApplication().keyWindow()->rootViewController();
    while (top && top->presentedViewController() && top->presentedViewController() != top)
        top = top->presentedViewController();
    return std::dynamic_pointer_cast<DateSelectionViewController>(top);
}

// Compares name and size, so two separate font objects can match. The ASSERT leaves only this
// helper: after a null font the calling test carries on.
void expectFont(const std::shared_ptr<UIFont>& font, const std::shared_ptr<UIFont>& expected) {
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName(), expected->fontName());
    EXPECT_EQ(font->pointSize(), expected->pointSize());
}
}  // namespace

class ControlRowsTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The rows in setRows are written as calls of row(), so it has to be defined before the
        // first of them.
        eval(kRowScript);
        // A page of the signed-in tree, so that the root is free to present sheets.
        eval(
            "nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {});"
            "nav('pushPageForSlidingMenu', page('InboxController'), {});");
        // The menu and inbox pages have to be in place before the list page is pushed on top of
        // them.
        settle();
        pushListPage("ControlRowsController");
    }

    // The date-time test moves the device's zone. Putting it back here and not at the end of that
    // test also covers a failed ASSERT, which leaves the test body early.
    void TearDown() override {
        NSTimeZone::setLocalTimeZone("UTC");
        PageFixture::TearDown();
    }
};

TEST_F(ControlRowsTest, ToggleRowsReportTheUsersChangesAndRowTapsInTheirPagesFillOrder) {
    // Two expense rows and two settings rows. The last one carries wrong types on purpose, a
    // number as title and a text as state, and no callbacks. STATE is a mark that withState
    // replaces.
    const std::string rows = R"([
        row('generic.toggle', 'e', {title: 'Billable', onToggleChangedCallback: '_function#0', toggleState: STATE,
                                    hasViolation: false}),
        row('generic.toggle', 'r', {title: 'Locked', toggleState: true, hasViolation: true}, {readonly: true}),
        row('generic_toggle_menu_item', 's', {title: 'Notify', onToggleChangedCallback: '_function#1',
            onRowSelectedCallback: '_function#2', toggleState: false, isSectionHeader: true,
            isSectionFooter: false}),
        row('generic_toggle_menu_item', 'n', {title: 5, toggleState: 'yes', isSectionHeader: false,
                                              isSectionFooter: true})])";
    const std::string functions = "[record('e'), record('s.toggle'), record('s.row')]";
    // Works on a copy, so the mark is still in rows for the second fill. The 5 is the length of
    // STATE.
    auto withState = [&](const char* state) {
        std::string text = rows;
        text.replace(text.find("STATE"), 5, state);
        return text;
    };
    setRows(withState("false"), functions);
    auto expense = cell<GenericToggleViewCell>(0);
    auto locked = cell<GenericToggleViewCell>(1);
    auto settings = cell<GenericToggleViewCell>(2);
    auto bare = cell<GenericToggleViewCell>(3);
    ASSERT_TRUE(expense && locked && settings && bare);

    // Only the user's changes reach the scripts, each once, never the row's callback.
    EXPECT_EQ(expense->titleLabel()->text(), "Billable");
    EXPECT_EQ(expense->toggleItem()->onTintColor(), UIColorTallyvane::brandGreen());
    EXPECT_EQ(expense->toggleItem()->tintColor(), UIColorTallyvane::icon());
    // The first row starts off, so two taps report true and then false. The settings switch
    // reports true once, and its row callback stays silent as the tap landed on the switch.
    EXPECT_TRUE(AppDriver::tapView(expense->toggleItem()));
    EXPECT_TRUE(AppDriver::tapView(expense->toggleItem()));
    EXPECT_TRUE(AppDriver::tapView(settings->toggleItem()));
    EXPECT_EQ(events(), "e:true e:false s.toggle:true");
    clearEvents();
    // The refill turns the first switch on from code, which must not be reported like a user's
    // change. The cells are fetched again because a refill may put other cell objects in the rows.
    setRows(withState("true"), functions);
    expense = cell<GenericToggleViewCell>(0);
    locked = cell<GenericToggleViewCell>(1);
    settings = cell<GenericToggleViewCell>(2);
    bare = cell<GenericToggleViewCell>(3);
    EXPECT_TRUE(expense->toggleItem()->isOn());
    EXPECT_EQ(events(), "");

    // A read-only row: a disabled switch, the body style, the violation line.
    EXPECT_FALSE(locked->toggleItem()->isEnabled());
    EXPECT_TRUE(locked->toggleItem()->isOn());
    // The driver answers true for a tap on a disabled switch as well, so the switch's unchanged
    // state is what proves the row read-only.
    EXPECT_TRUE(AppDriver::tapView(locked->toggleItem()));
    EXPECT_TRUE(locked->toggleItem()->isOn());
    expectFont(locked->titleLabel()->font(), UIFontTallyvane::appFontRegularOfSize(16));
    EXPECT_EQ(locked->titleLabel()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(locked->separatorLineView()->backgroundColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(expense->separatorLineView()->backgroundColor(), UIColorTallyvane::border());
    // Every assignment restyles, the same value too.
    locked->separatorLineView()->setBackgroundColor(UIColor::whiteColor());
    locked->setHasViolation(true);
    EXPECT_EQ(locked->separatorLineView()->backgroundColor(), UIColorTallyvane::brandRed());

    // The settings row: a row tap beside the switch; read-only, the switch too gives a row tap.
    EXPECT_FALSE(settings->separatorLineView()->isHidden());
    EXPECT_TRUE(AppDriver::tapView(settings->titleLabel()));
    settings->setReadonly(true);
    EXPECT_TRUE(AppDriver::tapView(settings->toggleItem()));
    EXPECT_EQ(events(), "s.row s.row");
    // A font the row never uses is set by hand first, so the regular 16 found afterwards can only
    // come from setReadonly(false) styling the title anew.
    settings->titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(30));
    settings->setReadonly(false);
    expectFont(settings->titleLabel()->font(), UIFontTallyvane::appFontRegularOfSize(16));
    EXPECT_TRUE(settings->toggleItem()->isEnabled());

    // Without callbacks, title or Boolean state: an empty title, the footer's line hidden, and
    // taps that move the switch and call nothing.
    clearEvents();
    EXPECT_EQ(bare->titleLabel()->text(), "");
    EXPECT_TRUE(bare->separatorLineView()->isHidden());
    // The starting state is read and not assumed, since 'yes' is no Boolean; the check only asks
    // that a tap flips it.
    bool wasOn = bare->toggleItem()->isOn();
    EXPECT_TRUE(AppDriver::tapView(bare->toggleItem()));
    EXPECT_NE(bare->toggleItem()->isOn(), wasOn);
    EXPECT_TRUE(AppDriver::tapView(bare->titleLabel()));
    EXPECT_EQ(events(), "");
}

TEST_F(ControlRowsTest, FootersShareCollapseOrWidenByPriorityAndTapTheirCurrentCallbacks) {
    setRows(R"([
        row('generic.two_button_footer', 'both', {leftButtonTitle: 'Approve', rightButtonTitle: 'Reject',
            onLeftButtonTapCallback: '_function#0', onRightButtonTapCallback: '_function#1',
            isLeftButtonHidden: false, isRightButtonHidden: false}),
        row('generic.two_button_footer', 'right', {isLeftButtonHidden: true, isRightButtonHidden: false}),
        row('generic.two_button_footer', 'left', {onLeftButtonTapCallback: '_function#2',
            isLeftButtonHidden: false, isRightButtonHidden: true}),
        row('generic.two_button_footer', 'none', {isLeftButtonHidden: true, isRightButtonHidden: true})])",
            "[record('L'), record('R'), record('untitled')]");
    // For each footer row: which buttons show, then the expected priorities of the left and right
    // full-width constraints and of the one that collapses the content.
    struct Case {
        bool leftShown, rightShown;
        float left, right, collapsed;
    };
    // At 999 a constraint wins and at 250 it gives way. With both buttons shown all three give way
    // and the buttons share the row. With only the right one shown, its full-width constraint goes
    // to 999 while the left stays at 250. With neither shown all three are at 999, the collapsing
    // one included.
    const Case cases[] = {
        {true, true, 250, 250, 250},
        {false, true, 250, 999, 250},
        {true, false, 999, 250, 250},
        {false, false, 999, 999, 999},
    };
    // The cases stand in the order of the rows set above, so i serves as both case index and row
    // index.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto footer = cell<GenericTwoButtonFooterViewCell>(i);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->leftButtonConstraintFullscreenConstraint()->priority(), c.left) << i;
        EXPECT_EQ(footer->rightButtonConstraintFullscreenConstraint()->priority(), c.right) << i;
        EXPECT_EQ(footer->mainContentCollapsedConstraint()->priority(), c.collapsed) << i;
        EXPECT_EQ(footer->leftButton()->isHidden(), !c.leftShown) << i;
        EXPECT_EQ(footer->rightButton()->isHidden(), !c.rightShown) << i;
        // The line parts two buttons, so it shows only when both do.
        EXPECT_EQ(footer->buttonSeparatorLineView()->isHidden(), !(c.leftShown && c.rightShown)) << i;
    }
    auto both = cell<GenericTwoButtonFooterViewCell>(0);
    EXPECT_EQ(both->leftButton()->titleForState(UIControlStateNormal), "Approve");
    EXPECT_EQ(both->leftButton()->titleColorForState(UIControlStateNormal),
              UIColorTallyvane::buttonSuccess());
    EXPECT_EQ(both->rightButton()->titleColorForState(UIControlStateNormal),
              UIColorTallyvane::buttonDanger());
    EXPECT_EQ(both->buttonSeparatorLineView()->backgroundColor(), UIColorTallyvane::border());

    // The third tap is on a button without a callback: the driver accepts it and nothing is
    // recorded, which leaves the first row's L and the third row's untitled.
    EXPECT_TRUE(AppDriver::tapView(both->leftButton()));
    EXPECT_TRUE(AppDriver::tapView(cell<GenericTwoButtonFooterViewCell>(2)->leftButton()));
    EXPECT_TRUE(AppDriver::tapView(cell<GenericTwoButtonFooterViewCell>(1)->rightButton()));
    EXPECT_EQ(events(), "L untitled");

    // Refilled with other callbacks, a tap calls only the new one.
    clearEvents();
    setRows(R"([row('generic.two_button_footer', 'both', {onLeftButtonTapCallback: '_function#0',
        onRightButtonTapCallback: '_function#1', isLeftButtonHidden: false, isRightButtonHidden: false})])",
            "[record('L2'), record('R2')]");
    // The numbers start again with each fill: '_function#0' meant L before and means L2 now. An
    // old handler left on the button would add an L to the events.
    auto refilled = cell<GenericTwoButtonFooterViewCell>(0);
    EXPECT_TRUE(AppDriver::tapView(refilled->leftButton()));
    EXPECT_TRUE(AppDriver::tapView(refilled->rightButton()));
    EXPECT_EQ(events(), "L2 R2");
}

TEST_F(ControlRowsTest, ASingleButtonRowIsOutlinedAndCallsOnlyAGivenCallback) {
    setRows(R"([row('generic.single_button', 'a', {buttonLabel: 'Add'}),
                row('generic.single_button', 'b', {buttonLabel: 'Split', onButtonPressedCallback: '_function#0'})])",
            "[record('split')]");
    auto silent = cell<GenericSingleButtonViewCell>(0);
    ASSERT_NE(silent, nullptr);
    auto button = silent->button();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Add");
    expectFont(button->titleLabel()->font(), UIFontTallyvane::appFontRegularOfSize(14));
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandBlue());
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::brandBlue());
    EXPECT_EQ(button->backgroundColor(), UIColor::whiteColor());
    // Measured against the button's present height, so the ends have to be fully round at whatever
    // height the layout gives it.
    EXPECT_EQ(button->layer()->cornerRadius(), button->bounds().height() / 2);
    // The first row was given no callback, so its tap goes through without a record and the only
    // event comes from the second row.
    EXPECT_TRUE(AppDriver::tapView(button));
    EXPECT_TRUE(AppDriver::tapView(cell<GenericSingleButtonViewCell>(1)->button()));
    EXPECT_EQ(events(), "split");
}

TEST_F(ControlRowsTest, PlaceholderIsARoundedCardWhoseButtonCallsTheRowItShowsNow) {
    setRows(R"([row('generic_placeholder', 'p', {title: 'No expenses', subtitle: 'Add one',
                                                  onButtonTapCallback: '_function#0'})])",
            "[record('first')]");
    auto placeholder = cell<GenericPlaceholderViewCell>(0);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->mainView()->roundCorners(), UIRectCornerAllCorners);
    EXPECT_EQ(placeholder->addButton()->layer()->cornerRadius(), 22);
    expectFont(placeholder->addButton()->titleLabel()->font(), UIFontTallyvane::appFontBoldOfSize(14));
    expectFont(placeholder->title()->font(), UIFontTallyvane::appFontBoldOfSize(18));
    EXPECT_EQ(placeholder->title()->textColor(), UIColorTallyvane::textHeading());
    expectFont(placeholder->subtitle()->font(), UIFontTallyvane::appFontRegularOfSize(16));
    EXPECT_EQ(placeholder->subtitle()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(placeholder->title()->text(), "No expenses");
    // The first fill has no buttonLabelText, which gives an empty title rather than a failure.
    EXPECT_EQ(placeholder->addButton()->titleForState(UIControlStateNormal), "");

    // The same row with other data, its callback again number 0 but now recording another name. A
    // handler kept from the first fill would record first.
    setRows(R"([row('generic_placeholder', 'p', {title: 'No reports', subtitle: '', buttonLabelText: 'Create',
                                                  onButtonTapCallback: '_function#0'})])",
            "[record('second')]");
    auto reused = cell<GenericPlaceholderViewCell>(0);
    EXPECT_EQ(reused->addButton()->titleForState(UIControlStateNormal), "Create");
    EXPECT_TRUE(AppDriver::tapView(reused->addButton()));
    EXPECT_EQ(events(), "second");

    // The picture keeps a set frame through every layout pass.
    const CGRect frame(5, 6, 70, 80);
    reused->setIconFrame(frame);
    for (double width : {390.0, 320.0}) {
        // Only the width changes. Asking for layout explicitly forces a pass even if the cell
        // already has that width.
        reused->setFrame(CGRect(0, reused->frame().origin.y, width, reused->frame().height()));
        reused->setNeedsLayout();
        reused->layoutIfNeeded();
        EXPECT_EQ(reused->iconImageView()->frame(), frame) << width;
    }
}

TEST_F(ControlRowsTest, LoadingRowsAreNeverSelectedOrSwipedAndShowTheirText) {
    // The first row claims to be selectable and deletable, so the refusals below come from the
    // row's type and not from its flags.
    setRows(R"([row('loadingMore', 'm', {text: 'Loading more'}, {selectable: true, deletable: true}),
                row('loadingMore', 'e', {text: ''})])");
    auto table = screen->tableView();
    EXPECT_FALSE(screen->tableViewShouldHighlightRowAtIndexPath(*table, NSIndexPath{0, 0}));
    // The tap reaches the cell, yet no row ends up selected or highlighted.
    EXPECT_TRUE(AppDriver::tapView(cell<LoadingListItemViewCell>(0)));
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_FALSE(cell<LoadingListItemViewCell>(0)->isHighlighted());
    EXPECT_EQ(table->swipeRowAtIndexPath(NSIndexPath{0, 0}), std::nullopt);

    auto loading = cell<LoadingListItemViewCell>(0);
    EXPECT_EQ(loading->titleLabel()->text(), "Loading more");
    EXPECT_EQ(loading->mainView()->backgroundColor(), UIColorTallyvane::background());
    for (const auto& margin : {loading->topMarginConstraint(), loading->leftMarginConstraint(),
                               loading->rightMarginConstraint(), loading->bottomMarginConstraint()})
        EXPECT_EQ(margin->constant(), 0);
    // An empty text leaves the spinner alone in the row, and it still has to be visible and
    // turning.
    auto spinnerOnly = cell<LoadingListItemViewCell>(1);
    EXPECT_EQ(spinnerOnly->titleLabel()->text(), "");
    EXPECT_TRUE(spinnerOnly->loadingSpinner()->isAnimating());
    EXPECT_FALSE(spinnerOnly->loadingSpinner()->isHidden());
}

TEST_F(ControlRowsTest, DateTimeRowOpensLightWheelsInTheDeviceZoneAndReportsUtc) {
    // Two hours east of GMT, so that a mix-up of local time and UTC would show: 13:45Z has to
    // appear as 15:45 on the wheel and go back to the scripts as 13:45Z.
    NSTimeZone::setLocalTimeZone(NSTimeZone::timeZoneForSecondsFromGMT(2 * 3600).name());
    setRows(R"([row('generic.date_time_picker', 'd', {onDateChangedCallback: '_function#0', dateLabel: 'Date',
        timeLabel: 'Time', date: 'May 1, 2024', time: '1:45 PM', dateTime: '2024-05-01T13:45:00.000Z'}),
        row('generic.date_time_picker', 'f', {onDateChangedCallback: '_function#0', dateLabel: 'Date',
        timeLabel: 'Time', date: '', time: '', dateTime: ''})])",
            "[record('picked')]");
    auto row = cell<GenericDateTimePickerViewCell>(0);
    ASSERT_NE(row, nullptr);
    expectFont(row->dateDisplay()->font(), UIFontTallyvane::appFontRegularOfSize(18));
    EXPECT_EQ(row->timeDisplay()->textColor(), UIColorTallyvane::textBody());

    ASSERT_TRUE(AppDriver::tapView(row));
    settle();
    auto sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    auto picker = sheet->datePicker();
    // No zone is given to the formatter, so it writes the moment in the device's zone set above.
    NSDateFormatter shown;
    shown.setDateFormat("yyyy-MM-dd HH:mm");
    EXPECT_EQ(shown.stringFromDate(picker->date()), "2024-05-01 15:45");
    EXPECT_EQ(picker->datePickerMode(), UIDatePickerMode::DateAndTime);
    EXPECT_EQ(picker->preferredDatePickerStyle(), UIDatePickerStyle::Wheels);
    EXPECT_EQ(picker->overrideUserInterfaceStyle(), UIUserInterfaceStyle::Light);
    EXPECT_EQ(sheet->style(), DateSelectionViewControllerStyle::Light);
    EXPECT_TRUE(sheet->disableBlurEffects());
    EXPECT_TRUE(sheet->disableBlurEffectsForActions());
    // The colour is read from the button that shows the action, found by the action's title.
    auto titleColour = [&](const char* title) {
        return std::dynamic_pointer_cast<UIButton>(sheet->actionWithTitle(title)->view())
            ->titleColorForState(UIControlStateNormal);
    };
    EXPECT_EQ(titleColour("Select"), UIColorTallyvane::brandGreen());
    EXPECT_EQ(titleColour("Cancel"), UIColorTallyvane::brandRed());

    // Select on a wheel that was not turned still reports, with the moment the row came with;
    // Cancel further down reports nothing.
    EXPECT_TRUE(AppDriver::tap("Select"));
    settle();
    EXPECT_EQ(events(), "picked:2024-05-01T13:45:00.000Z");
    EXPECT_EQ(shownSheet(), nullptr);
    // The row keeps the text and the moment the scripts gave it.
    EXPECT_EQ(row->dateDisplay()->text(), "May 1, 2024");
    EXPECT_EQ(row->dateTime(), "2024-05-01T13:45:00.000Z");

    clearEvents();
    ASSERT_TRUE(AppDriver::tapView(row));
    settle();
    EXPECT_TRUE(AppDriver::tap("Cancel"));
    settle();
    EXPECT_EQ(events(), "");
    EXPECT_EQ(shownSheet(), nullptr);

    // Without a moment of its own, a row opens at the current one.
    NSDate before = NSDate::date();
    ASSERT_TRUE(AppDriver::tapView(cell<GenericDateTimePickerViewCell>(1)));
    // Taken between the tap and settle(), so the wheel has to hold the moment of the tap and not a
    // later one.
    NSDate after = NSDate::date();
    settle();
    ASSERT_NE(shownSheet(), nullptr);
    // The lower bound is cut to the whole second because the picker's date may lack the fraction:
    // a tap at 100.7 seconds could show 100, which is below 100.7 but not below its floor.
    EXPECT_GE(shownSheet()->datePicker()->date(), NSDate(std::floor(before.timeIntervalSince1970())));
    EXPECT_LE(shownSheet()->datePicker()->date(), after);
}

TEST_F(ControlRowsTest, PlayedEventsReachTheRowsCallbacksWithTheirArguments) {
    // The first row is selectable and the last one deletable. Their positions, 0 and 4, are what
    // the list's selection and deletion callbacks receive.
    setRows(R"([
        row('generic.selector', 'c', {title: 'Category', text: 'Food', hasViolation: false, isRequired: false},
            {selectable: true}),
        row('generic.toggle', 'b', {title: 'Billable', onToggleChangedCallback: '_function#0', toggleState: false,
                                    hasViolation: false}),
        row('generic.date_time_picker', 'd', {onDateChangedCallback: '_function#1', dateLabel: 'Date',
            timeLabel: 'Time', date: 'May 1, 2024', time: '1:45 PM', dateTime: '2024-05-01T13:45:00.000Z'}),
        row('generic.single_button', 's', {buttonLabel: 'Split', onButtonPressedCallback: '_function#2'}),
        row('generic.label_field', 'm', {title: 'Distance', text: '12 mi'}, {deletable: true})])",
            "[record('billable'), record('date'), record('split')]");
    // Each bridge call brings its own array of functions, which is why both refer to number 0.
    // These callbacks belong to the list and not to a single row.
    eval(
        "bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [record('selected')]);"
        "bridge({viewHostID: ids.L}, {setOnItemDeleteSelected: '_function#0'}, [record('deleted')]);");
    settle();
    SystemLog::clear();

    // The sheet's wheel is named by the date and time it shows.
    play(
        "tap Category\ntoggle Billable\ntoggle Billable\ntap Date\nwait 1\npick 2024-05-01 13:45 2024-06-02 "
        "09:30\ntap Select\nwait 1\ntap Split\nswipe-delete Distance, 12 mi\n");
    // The records follow the played order, and the two toggles give true and then false. The zone
    // is UTC here, so 09:30 on the wheel goes out as 09:30Z. The last row was named by its title
    // and text joined with a comma.
    EXPECT_EQ(events(),
              "selected:0 billable:true billable:false date:2024-06-02T09:30:00.000Z split deleted:4");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

// A person taps the row, reads its sheet across the bottom over the dimmed page, and leaves it by
// Cancel, by a tap on the dimmed page, or by Select on another moment, which alone reaches the
// scripts; the page under the sheet is out of reach.
TEST_F(ControlRowsTest, TheDateSheetComesUpOverTheDimmedPageAndEachWayOutLeavesIt) {
    setRows(R"([
        row('generic.date_time_picker', 'd', {onDateChangedCallback: '_function#0', dateLabel: 'Date',
            timeLabel: 'Time', date: 'May 1, 2024', time: '1:45 PM', dateTime: '2024-05-01T13:45:00.000Z'}),
        row('generic.single_button', 's', {buttonLabel: 'Split', onButtonPressedCallback: '_function#1'})])",
            "[record('date'), record('split')]");
    SystemLog::clear();
    // Played without a wait after the first tap: the dump on the second line already holds the
    // whole sheet.
    auto dumps = play("tap Date\ndump page\ntap Split\n", Refusals::Expected);
    ASSERT_EQ(dumps.size(), 1u);
    // The sheet sits at the bottom of the 844 high page: 584 + 260 = 844. Within it the wheel's
    // 216 and the buttons' 44 make up the 260, and the two buttons halve the width of 390. Frames
    // of the indented views count from the sheet's corner.
    EXPECT_EQ(dumps[0],
              "UIView #dateSelection.dimming frame=(0,0,390,844)\n"
              "UIView #dateSelection.sheet frame=(0,584,390,260)\n"
              "  UIDatePicker \"2024-05-01 13:45\" frame=(0,0,390,216)\n"
              "  UIButton \"Cancel\" frame=(0,216,195,44)\n"
              "  UIButton \"Select\" frame=(195,216,195,44)\n");
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 3: tap: Split is covered by UIView #dateSelection.dimming"});

    SystemLog::clear();
    // The sheet is still open from the play before, so Cancel closes that one. The row is then
    // tapped again for the second way out, a tap on the dimmed page.
    dumps = play("tap Cancel\ntap Date\ntap-outside\ndump page\n");
    EXPECT_EQ(events(), "");
    EXPECT_EQ(shownSheet(), nullptr);
    ASSERT_EQ(dumps.size(), 1u);
    // The page's dump has to be free of both sheet views and show the button's row again, so the
    // page is really back and not just the sheet's controller gone.
    EXPECT_EQ(dumps[0].find("dateSelection"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("GenericSingleButtonViewCell"), std::string::npos) << dumps[0];

    // Split is tapped right after Select: had the sheet still covered it, the tap would be
    // refused, and the empty log below would fail along with the events.
    play("tap Date\npick 2024-05-01 13:45 2024-06-02 09:30\ntap Select\ntap Split\n");
    settle();
    EXPECT_EQ(events(), "date:2024-06-02T09:30:00.000Z split");
    EXPECT_EQ(shownSheet(), nullptr);
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

// The page's back button lies under the sheet like the rest of the page: a played tap on it is
// refused as covered, the page stays under the sheet, and the sheet's Select still reports the
// day the wheel was turned to.
TEST_F(ControlRowsTest, UnderTheDateSheetTheBackButtonIsCoveredAndSelectStillReportsTheDay) {
    setRows(R"([
        row('generic.date_time_picker', 'd', {onDateChangedCallback: '_function#0', dateLabel: 'Date',
            timeLabel: 'Time', date: 'May 1, 2024', time: '1:45 PM', dateTime: '2024-05-01T13:45:00.000Z'})])",
            "[record('date')]");
    auto navigation = screen->navigationController();
    ASSERT_NE(navigation, nullptr);
    // Kept from before the play, so that a page popped behind the sheet shows up in the comparison
    // below.
    auto pages = navigation->viewControllers();
    SystemLog::clear();
    // Back is the third line, after the wheel was turned. The dump that follows has to show the
    // sheet still up with the new day, and Select then has to report that day.
    auto dumps =
        play("tap Date\npick 2024-05-01 13:45 2024-06-02 09:30\ntap Back\ndump page\ntap Select\nwait 1\n",
             Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 3: tap: Back is covered by UIView #dateSelection.dimming"});
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UIDatePicker \"2024-06-02 09:30\""), std::string::npos) << dumps[0];
    EXPECT_EQ(events(), "date:2024-06-02T09:30:00.000Z");
    EXPECT_EQ(shownSheet(), nullptr);
    EXPECT_EQ(navigation->viewControllers(), pages);
    EXPECT_EQ(navigation->topViewController(), screen);

    // With the sheet gone, the back button is in reach again.
    play("tap Back\n");
    // Exactly one page fewer than before the sheet was opened, so the refused tap was not kept and
    // carried out later.
    EXPECT_EQ(navigation->viewControllers().size(), pages.size() - 1);
}

// A dialog laid over the page or presented over it covers the page and its bar: every played
// event that names a view under it is refused as covered, the back button's tap too.
TEST_F(ControlRowsTest, UnderADialogEveryPlayedEventThatNamesAViewIsRefusedAsCovered) {
    setRows(R"([
        row('generic.toggle', 'e', {title: 'Billable', onToggleChangedCallback: '_function#0', toggleState: false,
                                    hasViolation: false}),
        row('generic.single_button', 's', {buttonLabel: 'Split', onButtonPressedCallback: '_function#1'})])",
            "[record('billable'), record('split')]");
    auto navigation = screen->navigationController();
    ASSERT_NE(navigation, nullptr);
    auto pages = navigation->viewControllers();
    // The same dialog twice, first laid over the page and then, with animated set, presented. Both
    // have to refuse the same events.
    for (const char* extra : {"", ", animated: true"}) {
        SCOPED_TRACE(*extra ? "presented" : "laid over the page");
        eval(std::string("nav('pushViewModally', {viewName: 'GenericTwoChoiceModalView', "
                         "name: 'GenericTwoChoiceModalView'") +
             extra + "}, {})");
        settle();
        SystemLog::clear();
        // One line for each kind of event that names a view, so the refusals are numbered 1 to 6
        // in this order.
        play("tap Back\ntap Split\ntoggle Billable\npick Billable 1\nscroll Split 10\nswipe-delete Split\n",
             Refusals::Expected);
        // The list's middle, where the finger drags it, lies under the dialog's card.
        auto lines = SystemLog::lines();
        // An ASSERT, because lines[4] is read next and would lie outside a shorter list.
        ASSERT_EQ(lines.size(), 6u);
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // of the prefix. The covering view is left open, as it differs from the dimming view named
        // in the other refusals.
        EXPECT_EQ(lines[4].rfind("line 5: scroll: Split is covered by ", 0), 0u) << lines[4];
        // With the scroll line checked and taken out, the other five can be compared in full; they
        // keep their own numbers, so 6 follows 4.
        lines.erase(lines.begin() + 4);
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "line 1: tap: Back is covered by UIView #dialog:dimming",
                             "line 2: tap: Split is covered by UIView #dialog:dimming",
                             "line 3: toggle: Billable is covered by UIView #dialog:dimming",
                             "line 4: pick: Billable is covered by UIView #dialog:dimming",
                             "line 6: swipe-delete: Split is covered by UIView #dialog:dimming",
                         }));
        // The tap beside the card closes the dialog, so the second round starts from the bare page
        // and not from a dialog over a dialog.
        play("tap-outside\nwait 1\n");
    }
    // After both rounds no switch or button has reported anything, and no page has been popped.
    EXPECT_EQ(events(), "");
    EXPECT_EQ(navigation->viewControllers(), pages);
}

// Before sign-in there is no side menu: the scripts' pages are presented from the root, bare or
// in a titled modal's navigation, and a sheet a row opens shows over the page.
class ControlRowsBeforeSignInTest : public ListPageFixture {
protected:
    // Unlike the fixture above, no menu or inbox page is pushed, so the root is bare when the test
    // pushes its first page.
    void SetUp() override {
        PageFixture::SetUp();
        eval(kRowScript);
    }
};

// The same page is brought up by two commands with the same options, and a date row has to work in
// both places.
TEST_F(ControlRowsBeforeSignInTest, ADateRowOpensItsSheetOverAPagePresentedFromTheRoot) {
    for (const char* push : {"pushView", "pushViewModally"}) {
        SCOPED_TRACE(push);
        eval(std::string("nav('") + push +
             "', {viewName: 'ListView', name: 'ControlRowsController', hasTitle: true, animated: true},"
             " lifecycle('L'))");
        settle();
        // Drops whatever the push itself recorded, so that the later comparison sees the row's
        // callback alone.
        clearEvents();
        setRows(R"([row('generic.date_time_picker', 'd', {onDateChangedCallback: '_function#0',
            dateLabel: 'Date', timeLabel: 'Time', date: 'May 1, 2024', time: '1:45 PM',
            dateTime: '2024-05-01T13:45:00.000Z'})])",
                "[record('date')]");
        SystemLog::clear();
        auto dumps = play("tap Date\nwait 1\ndump\n");
        // The sheet is used directly a few lines below, so the test has to stop here if none came
        // up.
        ASSERT_NE(shownSheet(), nullptr);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_NE(dumps[0].find("\"Select\""), std::string::npos) << dumps[0];
        // Naming the wheel lets the next play address it by a fixed word and not by the date it
        // shows.
        shownSheet()->datePicker()->setAccessibilityIdentifier("wheel");
        play("pick wheel 2024-06-02 09:30\ntap Select\nwait 1\n");
        EXPECT_EQ(events(), "date:2024-06-02T09:30:00.000Z");
        EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
        // The page goes away before the next round, so the second command also starts from the
        // root and its list is the only one.
        eval("nav('dismissModal')");
        settle();
    }
}
