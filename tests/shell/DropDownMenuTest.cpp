/*
 * Drives a drop-down menu from scripts and from simulated touches, and checks its rows, its place
 * under the navigation bar and the callbacks the scripts record. A test first presents the menu
 * page, which stores its identifier in ids.Menu; later model and method calls are addressed to
 * that identifier, so they have to come after it. Rows and callbacks go in next, then openMenu
 * slides the panel down, and a tap or closeMenu slides it away. The callbacks add words to one
 * shared event text, which the tests clear between phases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lists/DropDownMenuBaseListItem.h"
#include "app/lists/DropDownMenuHeader.h"
#include "app/lists/DropDownMenuRow.h"
#include "app/lists/DropDownMenuSeparator.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/DropDownMenuViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIGestureRecognizer.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/shell/PageFixture.h"

namespace {
// Beside the page helpers: the menu's rows and the bridge calls aimed at the menu page.
constexpr const char* kMenuScripts = R"(
var menuRows = [
    {type: 'DropDownHeaderCellIdentifier', text: 'Recent reports'},
    {type: 'DropDownCellIdentifier', text: 'Lunch', iconType: 'menu_recent'},
    {type: 'DropDownCellIdentifier', text: 'Taxi', iconType: 7},
    {type: 'DropDownCellIdentifier', text: 'Hotel'},
    {type: 'DropDownSeparatorCellIdentifier', note: 'ignored'}
];
var menuModel = function (model, functions) { return bridge({viewHostID: ids.Menu}, model, functions); };
var menuCall = function (name, args) {
    return bridge({viewHostID: ids.Menu, isInvokeMethod: true, methodName: name}, args || {});
};
var menuCallbacks = function () {
    menuModel({setResetTitleBarCallback: '_function#0'}, [record('reset')]);
    menuModel({setCompletedClosingCallback: '_function#0'}, [record('closed')]);
    menuModel({setRowTappedCallback: '_function#0'}, [record('row')]);
};
)";
}  // namespace

// The signed-in phone tree with a drop-down menu laid over the main column's page.
class DropDownMenuTest : public PageFixture {
protected:
    // The icon file is written before any menu exists, because the Lunch row names it through its
    // iconType. The scripts come after the base SetUp, as they build on its helpers. The
    // sliding-menu page is pushed last and settled, so that there is a page to present the menu
    // over.
    void SetUp() override {
        PageFixture::SetUp();
        writeResource("menu_recent.png", *ImageCodec::encodePNG(ImageBitmap(6, 6)));
        eval(kMenuScripts);
        eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
        settle();
    }

    // The identifier takes a detour: onCreate stores it in ids.Menu, and this method reads it back
    // and asks ViewManager for the controller. The result is null when no number was stored or the
    // controller is of another type, so callers check it first.
    std::shared_ptr<DropDownMenuViewController> present() {
        eval(
            "nav('presentDropDownMenu', {viewName: 'DropDownMenuView'}, "
            "{onCreate: function (id) { ids.Menu = id; }})");
        settle();
        ScriptValue id = eval("ids.Menu");
        if (!id.isNumber()) return nullptr;
        return std::dynamic_pointer_cast<DropDownMenuViewController>(
            ViewManager::sharedInstance().viewControllerWithId(static_cast<std::uint64_t>(id.toDouble())));
    }
    // Rows and callbacks go in through separate bridge calls, since the menu takes one key of a
    // model at a time. The events are cleared last, so that a test's expected text starts from
    // nothing.
    std::shared_ptr<DropDownMenuViewController> presentWithRows() {
        auto menu = present();
        if (!menu) return nullptr;
        eval("menuModel({setMenuItems: menuRows}); menuCallbacks();");
        clearEvents();
        return menu;
    }
    // Layout is forced first so that the table has its cells for the current rows and size; a cell
    // asked for right after a model call could otherwise be missing or have an old frame. Rows
    // count from 0, so Lunch is row 1.
    static std::shared_ptr<UITableViewCell> cell(const std::shared_ptr<DropDownMenuViewController>& menu,
                                                 std::size_t row) {
        menu->view()->layoutIfNeeded();
        return menu->tableView()->cellForRowAtIndexPath({0, row});
    }
    static std::shared_ptr<UINavigationItem> topItem(
        const std::shared_ptr<DropDownMenuViewController>& menu) {
        return menu->navigationController()->navigationBar()->topItem();
    }
    // The running animations are copied into a static vector so that the returned pointer outlives
    // the call. It is valid until the next call, which overwrites the vector. Null means that no
    // animation of this property runs on the view now, which is also the answer once a slide has
    // settled.
    static const UIViewAnimationRecord* running(const std::shared_ptr<UIView>& view,
                                                const std::string& property) {
        static std::vector<UIViewAnimationRecord> records;
        records = UIViewAnimator::shared().runningAnimations();
        for (const auto& record : records) {
            if (record.view.lock() == view && record.property == property) return &record;
        }
        return nullptr;
    }
};

// One full round from opening to dismissal, in which the order of events is the point: reset comes
// with the tap, closed and the row number after the slide, so the scripts hear of the row when the
// menu is already away.
TEST_F(DropDownMenuTest, OpensUnderTheBarReportsTheTappedRowAfterTheSlideAndGoesWithDismissModal) {
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentViewController(), ViewManager::getMainNavigationController()->topViewController());
    EXPECT_EQ(menu->modalPresentationOrigin(), "master-list");
    EXPECT_TRUE(menu->hasTransparentBackground());
    ASSERT_EQ(menu->rowItems().size(), 5u);

    EXPECT_EQ(evalString("menuCall('openMenu')"), "true");
    double width = UIScreen::mainScreen().bounds().width();
    auto containing = menu->containingView();
    // The frame is the final one while the slide still runs, as an animated view takes its new
    // values at once. The height of 199 is that of the five rows together; a menu without rows
    // gets 0.
    EXPECT_EQ(containing->frame(), CGRect(0, 0, width, 199));
    // The slide is looked up before settle, which would let it finish and leave no record.
    const UIViewAnimationRecord* slide = running(containing, "center");
    ASSERT_NE(slide, nullptr);
    // The centre starts at -199 + 99.5 = -99.5. That puts the panel's lower edge exactly at 0, so
    // the whole panel begins just out of view.
    EXPECT_EQ(std::get<CGPoint>(slide->from).y, -199 + 199 / 2.0);
    EXPECT_EQ(slide->duration, 0.35);
    EXPECT_EQ(slide->damping, 1.0);
    EXPECT_EQ(slide->initialVelocity, 0);
    settle();

    auto header = std::dynamic_pointer_cast<DropDownMenuHeader>(cell(menu, 0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->rowHeaderLabel()->text(), "RECENT REPORTS");
    EXPECT_TRUE(header->rowHeaderLabel()->font()->isEqual(*UIFontTallyvane::appFontRegularOfSize(12)));
    EXPECT_EQ(header->rowHeaderLabel()->textColor(), UIColorTallyvane::textHeading());
    auto lunch = std::dynamic_pointer_cast<DropDownMenuRow>(cell(menu, 1));
    ASSERT_NE(lunch, nullptr);
    EXPECT_EQ(lunch->rowTextLabel()->text(), "Lunch");
    EXPECT_EQ(lunch->rowTextLabel()->font()->pointSize(), 16);
    ASSERT_NE(lunch->iconImageView()->image(), nullptr);
    EXPECT_TRUE(lunch->iconImageView()->clipsToBounds());
    // An icon name that is no text, or none at all, shows the entry without an icon.
    for (std::size_t row : {2u, 3u}) {
        auto entry = std::dynamic_pointer_cast<DropDownMenuRow>(cell(menu, row));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->iconImageView()->image(), nullptr) << row;
    }
    auto separator = std::dynamic_pointer_cast<DropDownMenuSeparator>(cell(menu, 4));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->separatorView()->backgroundColor(), UIColorTallyvane::border());

    ASSERT_TRUE(AppDriver::tapView(cell(menu, 2)));
    EXPECT_EQ(events(), "reset");
    // The slide up takes more than 0.2 and at most 0.3 seconds: after 0.2 there is still reset
    // alone, and 0.1 later closed and row:2 have both followed, in that order.
    settle(0.2);
    EXPECT_EQ(events(), "reset");
    settle(0.1);
    EXPECT_EQ(events(), "reset closed row:2");
    EXPECT_EQ(containing->frame().origin.y, -199);

    // The navigation manager takes the page away without a slide.
    clearEvents();
    eval("nav('dismissModal')");
    // Both links are gone before any settle, so no animation stands between the call and the
    // removal. The menu still reports reset on its way out, but not closed, since nothing slid.
    EXPECT_EQ(menu->parentViewController(), nullptr);
    EXPECT_EQ(menu->view()->superview(), nullptr);
    settle();
    EXPECT_EQ(events(), "reset");
    eval("nav('dismissModal')");
    EXPECT_TRUE(logged("Attempted to dismiss modal, but there is nothing to dismiss"));
}

TEST_F(DropDownMenuTest, TakesOneModelKeyPerCallAndTwoOperations) {
    auto menu = present();
    ASSERT_NE(menu, nullptr);
    // Only the rows; the callback waits for a call of its own.
    EXPECT_EQ(
        evalString("menuModel({setMenuItems: menuRows.slice(0, 2), setRowTappedCallback: '_function#0'}, "
                   "[record('row')])"),
        "true");
    // The first two of menuRows are the caption and Lunch. The absent callback shows that the
    // second key was dropped and not kept for later.
    EXPECT_EQ(menu->rowItems().size(), 2u);
    EXPECT_TRUE(menu->rowTappedCallback().isAbsent());
    // The page base takes the title and nothing else.
    EXPECT_EQ(evalString("menuModel({setTitle: {text: 'Menu'}, setMenuItems: menuRows})"), "true");
    EXPECT_EQ(menu->rowItems().size(), 2u);
    // Rows add up in call order; rows the menu cannot show are left out with a line.
    EXPECT_EQ(evalString("menuModel({setMenuItems: menuRows.slice(2, 5).concat([{text: 'no kind'}, "
                         "{type: 'Other', text: 'x'}])})"),
              "true");
    // Two rows were there, and slice(2, 5) adds Taxi, Hotel and the separator, which makes five.
    // The two rows left out do not turn the answer into false, and a missing type is logged as
    // empty text.
    ASSERT_EQ(menu->rowItems().size(), 5u);
    std::vector<std::string> kinds;
    for (const auto& item : menu->rowItems()) kinds.push_back(item->type());
    EXPECT_EQ(kinds, (std::vector<std::string>{"DropDownHeaderCellIdentifier", "DropDownCellIdentifier",
                                               "DropDownCellIdentifier", "DropDownCellIdentifier",
                                               "DropDownSeparatorCellIdentifier"}));
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type ''"));
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'Other'"));
    EXPECT_EQ(menu->tableView()->numberOfRowsInSection(0), 5u);
    // Values of the wrong kind, or no known key, leave the model unhandled.
    EXPECT_EQ(evalString("menuModel({setMenuItems: 'rows', setRowTappedCallback: 3})"), "false");

    EXPECT_EQ(evalString("menuCall('foo')"), "false");
    EXPECT_TRUE(logged("Unable to invoke method named: foo"));
    // Arguments to both methods are accepted without effect on the result: the height stays 199 in
    // spite of the 5, and the closed menu ends at -199 as usual.
    EXPECT_EQ(evalString("menuCall('openMenu', {height: 5})"), "true");
    EXPECT_EQ(menu->containingView()->frame().height(), 199);
    EXPECT_EQ(evalString("menuCall('closeMenu', {now: true})"), "true");
    settle();
    EXPECT_EQ(menu->containingView()->frame().origin.y, -199);

    // An empty menu opens too, at no height.
    eval("nav('dismissModal')");
    // Presenting again overwrites ids.Menu, so from here menuCall reaches the new menu and not the
    // dismissed one.
    auto empty = present();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(evalString("menuCall('openMenu')"), "true");
    EXPECT_EQ(empty->containingView()->frame().height(), 0);
}

TEST_F(DropDownMenuTest, OnlyEntriesReactAndATapOutsideClosesWithoutARow) {
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    eval("menuCall('openMenu')");
    settle();
    // Touches reach the rows at once and are never taken back; the table never scrolls.
    auto table = menu->tableView();
    EXPECT_FALSE(table->delaysContentTouches() || table->canCancelContentTouches() ||
                 table->isScrollEnabled());
    EXPECT_FALSE(table->panGestureRecognizer()->delaysTouchesBegan() ||
                 table->panGestureRecognizer()->delaysTouchesEnded());
    // The one recognizer on the menu's view catches taps outside the rows. If it held touches
    // back, an entry could not shrink at the moment of contact, as is checked below.
    ASSERT_EQ(menu->view()->gestureRecognizers().size(), 1u);
    auto outside = menu->view()->gestureRecognizers().front();
    EXPECT_FALSE(outside->delaysTouchesBegan() || outside->delaysTouchesEnded());

    // Captions and separators neither animate nor close the menu.
    for (std::size_t row : {0u, 4u}) {
        // The check sits between touch down and lift, because a press animation would be running
        // just then. Lifting and settling afterwards gives a close started by mistake the time to
        // show up in the events.
        auto touch = AppDriver::touchDown(cell(menu, row));
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty()) << row;
        AppDriver::liftTouch(touch);
        settle();
    }
    EXPECT_EQ(events(), "");
    EXPECT_EQ(menu->containingView()->frame().origin.y, 0);

    // An entry shrinks under the finger and comes back when it lifts.
    auto entry = std::dynamic_pointer_cast<DropDownMenuRow>(cell(menu, 3));
    ASSERT_NE(entry, nullptr);
    auto touch = AppDriver::touchDown(entry);
    ASSERT_NE(touch, nullptr);

    EXPECT_EQ(entry->containingView()->transform(), CGAffineTransform::makeScale(0.9, 0.9));
    // The touch is cancelled and not lifted: a lift on the entry would count as a tap and close
    // the menu, which has to stay open for the next step.
    AppDriver::cancelTouch(touch);
    EXPECT_TRUE(entry->containingView()->transform().isIdentity());
    settle();
    EXPECT_EQ(events(), "");

    // Below the menu the page takes the tap and closes the menu.
    CGPoint below = menu->view()->convertPointToView(CGPoint{100, 400}, nullptr);
    ASSERT_TRUE(AppDriver::tapAtPoint(below));
    EXPECT_EQ(events(), "reset");
    settle();
    EXPECT_EQ(events(), "reset closed");
}

// The closing tap again, this time as a line of a played script. The log is cleared once the menu
// is open, so an empty log at the end means that the step was not refused.
TEST_F(DropDownMenuTest, APlayedTapOutsideClosesTheMenuWithoutARow) {
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    eval("menuCall('openMenu')");
    settle();
    SystemLog::clear();
    play("tap-outside\n");
    settle();
    EXPECT_EQ(events(), "reset closed");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
}

// Opens one menu three times without presenting it again, so its rows and callbacks, set once,
// must outlast each close. The first two rounds run together in one event text: the tap outside
// gives reset closed, and Hotel gives reset closed row:3.
TEST_F(DropDownMenuTest, OpenedAgainOverAListTheMenuShowsItsRowsBelowTheBar) {
    eval("nav('pushView', {viewName: 'ListView', name: 'ControlRowsController'}, {})");
    settle();
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    eval("menuCall('openMenu')");
    play("tap-outside\n");
    settle();
    eval("menuCall('openMenu')");
    play("tap Hotel\n");
    settle();
    EXPECT_EQ(events(), "reset closed reset closed row:3");

    // Once more: the rows fill the menu, the first of them just below the bar.
    clearEvents();
    eval("menuCall('openMenu')");
    settle();
    EXPECT_EQ(menu->tableView()->frame(), menu->containingView()->bounds());
    auto bar = menu->navigationController()->navigationBar();
    auto header = cell(menu, 0);
    // Cell and bar sit in different branches of the view tree, so both edges are converted to
    // window coordinates before they are compared. Equal values leave neither a gap nor an
    // overlap.
    EXPECT_EQ(header->convertRectToView(header->bounds(), nullptr).minY(),
              bar->convertRectToView(bar->bounds(), nullptr).maxY());
    play("tap Lunch\n");
    settle();
    EXPECT_EQ(events(), "reset closed row:1");
    EXPECT_EQ(menu->containingView()->frame().origin.y, -199);
}

// Runs an open and a close under each of two system versions on the same menu. Changing the
// version between the rounds is enough, so the menu goes by the version of the moment and not by
// one stored when it was presented.
TEST_F(DropDownMenuTest, TheBarsLeftItemIsTouchedOnlyBeforeSystemVersion26) {
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    auto mine = std::make_shared<UIBarButtonItem>("Mine", UIBarButtonItemStyle::Done);

    UIDevice::currentDevice().setAvailabilityMajorVersion(26);
    topItem(menu)->setLeftBarButtonItem(mine);
    eval("menuCall('openMenu')");
    EXPECT_EQ(topItem(menu)->leftBarButtonItem(), mine);
    eval("menuCall('closeMenu')");
    settle();
    EXPECT_EQ(topItem(menu)->leftBarButtonItem(), mine);

    UIDevice::currentDevice().setAvailabilityMajorVersion(18);
    eval("menuCall('openMenu')");
    auto placeholder = topItem(menu)->leftBarButtonItem();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(placeholder, mine);
    EXPECT_EQ(placeholder->title(), "");
    EXPECT_EQ(placeholder->style(), UIBarButtonItemStyle::Plain);
    eval("menuCall('closeMenu')");
    // Checked before settle: the slot is emptied when the close begins, not when the slide ends.
    // It is left empty and does not get the earlier item back.
    EXPECT_EQ(topItem(menu)->leftBarButtonItem(), nullptr);
    settle();
    EXPECT_EQ(events(), "reset closed reset closed");
}

// A person opens the menu over a page under the navigation bar, reads it and taps each entry by
// its name; closed, the menu is out of sight and out of reach.
TEST_F(DropDownMenuTest, OverAPageUnderTheBarEveryRowLiesBelowTheBarAndEveryEntryIsTapped) {
    eval("nav('pushView', page('Trips'), lifecycle('Trips'))");
    settle();
    eval("bridge({viewHostID: ids.Trips}, {setTitle: {text: 'Trips'}})");
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentViewController(), page("Trips"));
    auto bar = menu->navigationController()->navigationBar();
    double barBottom = bar->convertRectToView(bar->bounds(), nullptr).maxY();
    SystemLog::clear();

    // Each round opens the menu, dumps the page and then taps an entry by its text. The dump has
    // to come before the tap, which closes the menu. Row numbers count the caption as 0, so Lunch
    // is 1.
    for (const auto& [entry, row] :
         std::vector<std::pair<std::string, int>>{{"Lunch", 1}, {"Taxi", 2}, {"Hotel", 3}}) {
        SCOPED_TRACE(entry);
        clearEvents();
        eval("menuCall('openMenu')");
        auto dumps = play("dump page\ntap " + entry + "\n");
        settle();
        EXPECT_EQ(events(), "reset closed row:" + std::to_string(row));
        ASSERT_EQ(dumps.size(), 1u);
        for (const char* shown :
             {"UINavigationBar \"Trips\" frame=(0,47,390,44)", "DropDownMenuHeader \"RECENT REPORTS\"",
              "DropDownMenuRow \"Lunch\"", "DropDownMenuRow \"Taxi\"", "DropDownMenuRow \"Hotel\"",
              "DropDownMenuSeparator"})
            EXPECT_NE(dumps[0].find(shown), std::string::npos) << shown << " in " << dumps[0];
    }
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});

    // Open, the caption lies just below the bar and every row under it.
    eval("menuCall('openMenu')");
    settle();
    for (std::size_t row = 0; row < menu->rowItems().size(); ++row) {
        auto shown = cell(menu, row);
        EXPECT_GE(shown->convertRectToView(shown->bounds(), nullptr).minY(), barBottom) << row;
    }
    auto caption = cell(menu, 0);
    // The loop asks for the bar's edge or lower; the caption must meet that edge exactly, which
    // rules out a gap.
    EXPECT_EQ(caption->convertRectToView(caption->bounds(), nullptr).minY(), barBottom);

    // Closed, above the page's top edge, nothing of it shows or takes a tap: the page in front is
    // the one under it again, before the scripts remove the menu.
    clearEvents();
    // The tap outside closes the menu, the dump then shows the page alone, and Hotel, though still
    // a row of the menu, can no longer be tapped. That last step is the one expected refusal.
    auto dumps = play("tap-outside\ndump page\ntap Hotel\n", Refusals::Expected);
    settle();
    EXPECT_EQ(events(), "reset closed");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].find("DropDownMenu"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("UIView #page:Trips"), std::string::npos) << dumps[0];
    ASSERT_EQ(SystemLog::lines().size(), 1u);
    EXPECT_NE(SystemLog::lines()[0].find("tap: Hotel is out of sight"), std::string::npos)
        << SystemLog::lines()[0];
}

// The open menu keeps below the bar and spans the page under it when the device turns, each entry
// taking its tap on either shape of the screen.
TEST_F(DropDownMenuTest, TheOpenMenuKeepsBelowTheBarAndSpansThePageThroughATurn) {
    eval("nav('pushView', page('Trips'), lifecycle('Trips'))");
    settle();
    eval("bridge({viewHostID: ids.Trips}, {setTitle: {text: 'Trips'}})");
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    auto host = page("Trips");
    auto bar = menu->navigationController()->navigationBar();
    struct Case {
        UIDeviceOrientation orientation;
        const char* entry;
        const char* row;
    };
    // The order matters: the menu opens upright and turns to landscape, is closed there by Taxi,
    // opens again in landscape and turns back. Both directions of the turn are covered that way.
    for (const Case& c : {Case{UIDeviceOrientation::LandscapeLeft, "Taxi", "2"},
                          Case{UIDeviceOrientation::Portrait, "Hotel", "3"}}) {
        SCOPED_TRACE(c.entry);
        eval("menuCall('openMenu')");
        settle();
        // Cleared before the turn, so that a turn which closed the menu would leave extra words in
        // the final text.
        clearEvents();
        AppDriver::rotate(c.orientation);
        settle();
        double barBottom = bar->convertRectToView(bar->bounds(), host->view()).maxY();
        CGRect hostBounds = host->view()->bounds();
        // The menu's view takes all of the page below the bar. In a page 800 high with a bar
        // ending at 91, it would start at 91 and be 709 high.
        EXPECT_EQ(menu->view()->frame(),
                  CGRect(0, barBottom, hostBounds.width(), hostBounds.height() - barBottom));
        for (std::size_t row = 0; row < menu->rowItems().size(); ++row) {
            auto shown = cell(menu, row);
            CGRect frame = shown->convertRectToView(shown->bounds(), host->view());
            EXPECT_GE(frame.minY(), barBottom) << row;
            EXPECT_EQ(frame.width(), hostBounds.width()) << row;
        }
        play(std::string("tap ") + c.entry + "\n");
        settle();
        EXPECT_EQ(events(), std::string("reset closed row:") + c.row);
    }
}

// Under the open menu the page is out of reach, each refusal naming the part of the menu over
// it: the panel of rows, or the dimmed page below it.
TEST_F(DropDownMenuTest, UnderTheOpenMenuAPlayedTapOnThePageNamesTheMenuInTheWay) {
    eval("nav('pushView', page('Trips'), lifecycle('Trips'))");
    settle();
    auto menu = presentWithRows();
    ASSERT_NE(menu, nullptr);
    auto heard = std::make_shared<std::string>();
    // The buttons go in at index 0, behind the other content of the page's view, so the menu lies
    // over them. A y of 120 falls under the panel of rows, and 700 is far below that 199-high
    // panel, under the dimming.
    for (auto [title, y] : {std::pair{"Under the rows", 120.0}, std::pair{"Under the dimming", 700.0}})
        page("Trips")->view()->insertSubviewAtIndex(
            UIButton::buttonWithTitle(
                title, [heard, title] { *heard += title; }, CGRect(20, y, 200, 30)),
            0);
    eval("menuCall('openMenu')");
    settle();
    SystemLog::clear();
    play("tap Under the rows\ntap Under the dimming\n", Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              (std::vector<std::string>{
                  "line 1: tap: Under the rows is covered by UIView #dropDownMenu:panel",
                  "line 2: tap: Under the dimming is covered by UIView #dropDownMenu:dimming"}));
    // A refused tap reaches neither the button nor the menu lying over it: no title was added, and
    // the menu recorded no closing.
    EXPECT_EQ(*heard, "");
    EXPECT_EQ(events(), "");
}
