/*
 * Runs the settings page from script rows to native cells and back to script callbacks. Set-up
 * writes the pictures, defines script helpers that build rows, and pushes the page; each test then
 * sends rows, reads the cells by index and taps their views. Callbacks append to a shared event
 * log, so tests clear it between steps that are judged separately. Several tests send rows a
 * second time to check that a reused cell drops what the earlier row left in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/account/settings/AccountHeaderViewCell.h"
#include "app/account/settings/SettingsListViewControllerDelegate.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/workspaces/PolicyViewCell.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

namespace {
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// A view without a picture counts as width 0, which matches none of the test pictures, so a
// missing image fails the comparison instead of dereferencing null.
double width(const std::shared_ptr<UIImageView>& view) {
    return view->image() ? view->image()->size().width : 0;
}

using ITEMS = SettingsListViewControllerDelegate::ITEMS;
}  // namespace

class SettingsPageTest : public ListPageFixture {
protected:
    // The pictures and the script helpers have to exist before the page is pushed at the end, as
    // the tests send their rows straight away.
    void SetUp() override {
        PageFixture::SetUp();
        // Sizes tell the pictures apart.
        writeResource("avatar_default.png", png(5));
        writeResource("row-arrow.png", png(4));
        writeResource("menu_sign_out.png", png(6));
        writeResource("menu_sync_account.png", png(7));
        writeResource("ws_icon.png", png(8));
        // This one goes into the documents and not the resources, because it plays the part of a
        // finished avatar download.
        writeDocument("me.png", png(30));
        // The helpers are globals, so later evaluations can use them. In row(), the keys of
        // 'extra' overwrite the defaults, which is how menu() changes isSelectable. A function
        // from record('toggle') called with true logs toggle[true], and one called without
        // arguments logs its name with [].
        eval(R"(var row = function (type, data, extra) {
            var made = {type: type, controllerID: type, isSelectable: true, isDeletable: false, isReadonly: false,
                        data: data};
            for (var key in (extra || {})) made[key] = extra[key];
            return made;
        };
        var header = function (url, delegateMode) {
            return row('account_header', {displayName: 'Ann Lee', email: 'ann@example.com', avatarImageURL: url,
                                          isInDelegateMode: delegateMode, onEditProfileTapped: '_function#0'});
        };
        var menu = function (text, selectable, footer) {
            return row('generic_menu_item', {primaryText: text, isSectionHeader: false, isSectionFooter: footer},
                       {isSelectable: selectable});
        };
        var downloaded = function (url, ok, file) {
            return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                            JSON.stringify({url: url, success: ok, filename: file || ''}));
        };
        var record = function (name) { return function () {
            events.push(name + JSON.stringify(Array.prototype.slice.call(arguments))); }; };)");
        pushListPage("SettingsController");
    }

    // Null when the page was given another kind of delegate, so the first test's null check also
    // proves that the page name picked the right one.
    std::shared_ptr<SettingsListViewControllerDelegate> delegate() {
        return std::dynamic_pointer_cast<SettingsListViewControllerDelegate>(screen->delegate());
    }
};

TEST_F(SettingsPageTest, TheSettingsPageGetsItsDelegateWithItsHeightsAndLeavesOutRowsItCannotShow) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "SettingsListViewControllerDelegate");
    auto settings = delegate();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->sectionSpacing(), 0);
    const std::pair<std::string, int> heights[] = {
        {ITEMS::ACCOUNT_HEADER, 190},  {ITEMS::SECTION_HEADER, 40},   {ITEMS::MENU_ITEM, 65},
        {ITEMS::TOGGLE_MENU_ITEM, 65}, {ITEMS::ACTION_MENU_ITEM, 88}, {ITEMS::POLICY_ITEM, 80},
        {ITEMS::DETAILS_ITEM, 105}};
    for (const auto& [type, height] : heights) EXPECT_EQ(settings->estimatedRowHeight(type), height) << type;

    // Only 'Kept' can be shown. The others are an unknown type, a menu item without primaryText,
    // and a details row whose description is the number 3 where a text is needed.
    setRows(
        "[row('x', {}), menu('Kept', true, false), row('generic_menu_item', {isSectionHeader: false,"
        " isSectionFooter: false}), row('details_item', {title: 'T', description: 3})]");
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'x'"));
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'generic_menu_item'"));
    EXPECT_TRUE(logged("Unable to find proper handler for cell of type 'details_item'"));
    auto table = screen->tableView();
    // Rows take a section each, and a row that is left out takes none. 'Kept' was sent second but
    // is found at index 0.
    ASSERT_EQ(table->numberOfSections(), 1u);
    EXPECT_EQ(cell<MenuRowViewCell>(0)->titleLabel()->text(), "Kept");
}

TEST_F(SettingsPageTest, TheBackgroundViewStaysUnderTheRowsOneScreenHighAndFollowsARotation) {
    ASSERT_NE(screen, nullptr);
    setRows("[menu('A', true, false), menu('B', true, true)]");
    auto table = screen->tableView();
    auto background = delegate()->backgroundView();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(delegate()->tableView(), table);
    // Reads the frames anew at each call, so the same checks serve before and after the rotation.
    auto expectFrame = [&] {
        ASSERT_FALSE(table->subviews().empty());
        // The first subview is drawn beneath its siblings, so being at the front of the list keeps
        // the background behind the rows.
        EXPECT_EQ(table->subviews().front(), background);
        CGRect frame = background->frame();
        EXPECT_EQ(frame.minX(), 0);
        EXPECT_EQ(frame.minY(), 0);
        EXPECT_EQ(frame.width(), table->frame().width());
        // The height is the screen's height negated. On a screen 800 high, for example, the frame
        // starts at y 0 and reaches up to -800, covering the area above the first row.
        EXPECT_EQ(frame.height(), -UIScreen::mainScreen().bounds().height());
    };
    expectFrame();
    double portraitWidth = table->frame().width();
    AppDriver::rotate(UIDeviceOrientation::LandscapeLeft);
    settle();
    // Without a real change of width, the second frame check would prove nothing about following
    // the rotation.
    EXPECT_NE(table->frame().width(), portraitWidth);
    expectFrame();
}

TEST_F(SettingsPageTest, TheAccountHeaderShowsItsRowAndCallsEditProfileFromItsFourViewsOnly) {
    ASSERT_NE(screen, nullptr);
    const std::string url = "https://people.example.com/ann.png";
    // The number in '_function#0' is an index into the callback list sent along with the rows, so
    // the header's edit callback is record('edit').
    setRows("[header('" + url + "', false)]", "[record('edit')]");
    auto header = cell<AccountHeaderViewCell>(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->displayNameLabel()->text(), "Ann Lee");
    EXPECT_EQ(header->emailLabel()->text(), "ann@example.com");
    EXPECT_EQ(header->displayNameLabel()->font()->pointSize(), 20);
    EXPECT_EQ(header->emailLabel()->textColor(), UIColorTallyvane::textSupporting());
    for (const auto& margin : {header->topMarginConstraint(), header->leftMarginConstraint(),
                               header->rightMarginConstraint(), header->bottomMarginConstraint()})
        EXPECT_EQ(margin->constant(), 0);
    EXPECT_TRUE(header->delegateModeIconImageView()->isHidden());
    // The picture is known by its width: 5 is the default avatar, shown until the download is
    // reported, and 30 is me.png, which replaces it without the rows being sent again.
    EXPECT_EQ(width(header->avatarImageView()), 5);
    EXPECT_EQ(evalString("downloaded('" + url + "', true, 'me.png')"), "true");
    EXPECT_EQ(width(header->avatarImageView()), 30);
    EXPECT_TRUE(header->avatarImageView()->clipsToBounds());
    // A radius of half the width, together with clipping, rounds the avatar fully.
    EXPECT_EQ(header->avatarImageView()->layer()->cornerRadius(),
              header->avatarImageView()->frame().width() / 2);

    // The list's type is spelled out because image views and labels are different pointer types,
    // and a list deduced from them would not compile.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             header->avatarImageView(), header->displayNameLabel(), header->emailLabel(),
             header->editProfileIconImageView()})
        EXPECT_TRUE(AppDriver::tapView(view));
    EXPECT_EQ(events(), "edit[] edit[] edit[] edit[]");
    clearEvents();
    // Beside the views: a bottom corner of the header.
    auto window = UIApplication::sharedApplication().keyWindow();
    // The point is 4 in from the left and 4 up from the bottom in the header's own coordinates,
    // and is converted because the tap is given in window coordinates.
    AppDriver::tapAtPoint(header->convertPointToView(CGPoint{4, header->bounds().height() - 4}, window),
                          window);
    // An empty log shows that the callback belongs to the four views and not to the header as a
    // whole.
    EXPECT_EQ(events(), "");

    // The reused cell follows the new row's mode and callback.
    setRows("[header('me.png', true)]", "[record('again')]");
    auto reused = cell<AccountHeaderViewCell>(0);
    // It is the same cell object, so what the first row set is still in it unless filling
    // overwrites it.
    EXPECT_EQ(reused, header);
    EXPECT_FALSE(reused->delegateModeIconImageView()->isHidden());
    EXPECT_TRUE(AppDriver::tapView(reused->displayNameLabel()));
    // One tap gives exactly one event, from the new callback. A leftover tap handler from the
    // first filling would add an 'edit[]' or a second 'again[]'.
    EXPECT_EQ(events(), "again[]");
    // The mode is switched back off as well, since a cell that only ever showed the icon would
    // pass the check above.
    setRows("[header('me.png', false)]", "[record('again')]");
    EXPECT_TRUE(cell<AccountHeaderViewCell>(0)->delegateModeIconImageView()->isHidden());
}

TEST_F(SettingsPageTest, SectionHeadersCentreTheVersionRowAlsoAfterReuse) {
    ASSERT_NE(screen, nullptr);
    auto section = [](const char* controller) {
        return std::string("row('generic_section_header', {title: 'Title'}, {controllerID: '") + controller +
               "'})";
    };
    // The order matters: 'about' after 'version' shows that centring and the extra bottom margin
    // are undone, and the last 'version' shows that they come back.
    for (const char* controller : {"version", "about", "version"}) {
        SCOPED_TRACE(controller);
        bool isVersion = std::string(controller) == "version";
        setRows("[" + section(controller) + "]");
        auto header = cell<SectionHeaderViewCell>(0);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabel()->text(), "Title");
        EXPECT_EQ(header->titleLabel()->textAlignment(),
                  isVersion ? NSTextAlignment::Center : NSTextAlignment::Left);
        EXPECT_EQ(header->bottomMarginConstraint()->constant(), isVersion ? 15 : 0);
        EXPECT_EQ(header->topMarginConstraint()->constant(), 15);
        // The row holds the card's margins and the title's around a title of one line, as high
        // as the 14-point bold font's line (17): the nib gives the title no height of its own.
        EXPECT_EQ(header->titleLabel()->frame().height(), 17);
        // The sum is 57 for an ordinary header and 72 for the version row, whose bottom margin of
        // 15 is the only difference.
        EXPECT_EQ(header->frame().height(), 15 + 15 + 17 + 10 + (isVersion ? 15 : 0));
    }
}

TEST_F(SettingsPageTest, MenuActionToggleWorkspaceAndDetailRowsAreFilledByThePagesRules) {
    ASSERT_NE(screen, nullptr);
    // The rows are read below by their position here, 0 to 6. The toggle uses callback 0 and the
    // workspace row's button uses callback 1 of the list at the end.
    setRows(
        "[menu('Plain', false, true), menu('Open', true, false),"
        " row('action_menu_item', {title: 'Sign out', iconName: 'menu_sign_out'}),"
        " row('action_menu_item', {title: 'Sync', iconName: 'menu_sync_account'}),"
        " row('generic_toggle_menu_item', {title: 'Alerts', onToggleChangedCallback: '_function#0',"
        "     toggleState: false, isSectionHeader: true, isSectionFooter: true}),"
        " row('policy_item', {name: 'Team', iconName: 'ws_icon', actionButtonText: 'Leave', isActivePolicy: "
        "true,"
        "     shouldShowActionButton: true, shouldShowArrowIcon: true, onActionSelectedCallback: "
        "'_function#1'}),"
        " row('details_item', {title: 'Profile', description: 'Your details'})]",
        "[record('toggle'), record('action')]");

    auto plain = cell<MenuRowViewCell>(0);
    auto open = cell<MenuRowViewCell>(1);
    ASSERT_TRUE(plain && open);
    // 'Plain' is not selectable and is a section footer: the first hides its arrow, the second its
    // separator. 'Open' is the reverse in both, so it shows the two.
    EXPECT_TRUE(plain->iconImageView()->isHidden());
    EXPECT_TRUE(plain->separatorLineView()->isHidden());
    EXPECT_EQ(plain->secondaryTextLabel()->text(), "");
    EXPECT_FALSE(open->iconImageView()->isHidden());
    // Width 4 is row-arrow.png, which the row never names: the page supplies the arrow itself.
    EXPECT_EQ(width(open->iconImageView()), 4);
    EXPECT_FALSE(open->separatorLineView()->isHidden());

    auto signOut = cell<MenuActionRowViewCell>(2);
    auto sync = cell<MenuActionRowViewCell>(3);
    ASSERT_TRUE(signOut && sync);
    EXPECT_EQ(signOut->titleLabel()->text(), "Sign out");
    EXPECT_EQ(width(signOut->iconImageView()), 6);
    // The two action rows differ only in title and icon name, and their title colours must differ
    // with them.
    EXPECT_EQ(signOut->titleLabel()->textColor(), UIColorTallyvane::brandRed());
    EXPECT_EQ(sync->titleLabel()->textColor(), UIColorTallyvane::brandGreen());

    auto toggle = cell<GenericToggleViewCell>(4);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->titleLabel()->text(), "Alerts");
    EXPECT_FALSE(toggle->toggleItem()->isOn());
    // This row is both header and footer of its section; the separator is hidden, as for the menu
    // row that ends its section.
    EXPECT_TRUE(toggle->separatorLineView()->isHidden());
    EXPECT_TRUE(AppDriver::tapView(toggle->toggleItem()));
    // The row started with the switch off, so the callback receives the new state, true, and not
    // the one before the tap.
    EXPECT_EQ(events(), "toggle[true]");
    clearEvents();

    auto policy = cell<PolicyViewCell>(5);
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->policyNameLabel()->text(), "Team");
    EXPECT_EQ(width(policy->policyIconImageView()), 8);
    EXPECT_TRUE(policy->isActivePolicy());
    EXPECT_FALSE(policy->arrowIconImageView()->isHidden());
    auto button = policy->policyActionButton();
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Leave");
    EXPECT_EQ(button->titleLabel()->font()->pointSize(), 14);
    EXPECT_TRUE(AppDriver::tapView(button));
    EXPECT_FALSE(policy->policyIconImageView()->isUserInteractionEnabled());
    // One tap on the button gives one call without arguments; clearing the log after the toggle
    // keeps that earlier event out of this check.
    EXPECT_EQ(events(), "action[]");
    clearEvents();

    auto details = cell<MenuSectionDetailedHeaderViewCell>(6);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleLabel()->text(), "Profile");
    EXPECT_EQ(details->descriptionLabel()->text(), "Your details");
    EXPECT_EQ(details->topMarginConstraint()->constant(), 15);

    // Refilled with the switch on: a reused cell follows the row.
    setRows(
        "[row('generic_toggle_menu_item', {toggleState: true, isSectionHeader: true, isSectionFooter: "
        "false})]");
    // The new row has no title and no callback, so the cell must lose 'Alerts' and stop calling
    // the old function. The separator returns because the row no longer ends its section.
    auto reused = cell<GenericToggleViewCell>(0);
    EXPECT_EQ(reused->titleLabel()->text(), "");
    EXPECT_TRUE(reused->toggleItem()->isOn());
    EXPECT_FALSE(reused->separatorLineView()->isHidden());
    EXPECT_TRUE(AppDriver::tapView(reused->toggleItem()));
    // The tap reached the switch, as the line above checks, but there is no callback left to log
    // it.
    EXPECT_EQ(events(), "");
}

TEST_F(SettingsPageTest, PlayedEventsReachTheScriptsCallbacks) {
    ASSERT_NE(screen, nullptr);
    // The selection callback is sent in a call of its own with its own list, so its '_function#0'
    // does not clash with the '_function#0' of the rows below.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [record('selected')])"),
        "true");
    setRows(
        "[header('https://people.example.com/ann.png', false), menu('Preferences', true, false),"
        " row('generic_toggle_menu_item', {title: 'Alerts', onToggleChangedCallback: '_function#1',"
        "     toggleState: false, isSectionHeader: true, isSectionFooter: true}),"
        " row('action_menu_item', {title: 'Sign out', iconName: 'menu_sign_out'})]",
        "[record('editProfile'), record('alerts')]");
    // The played lines find their targets by visible text, so the titles in the rows and in these
    // lines have to match.
    play("tap Ann Lee\ntap Preferences\ntoggle Alerts\ntoggle Alerts\ntap Sign out\n");
    // Selection reports the row's index: 1 for Preferences and 3 for Sign out. The account header
    // and the toggle answer through their own callbacks, and no selected[0] or selected[2] may
    // appear. The toggle starts off, so two taps give true and then false.
    EXPECT_EQ(events(), "editProfile[] selected[1] alerts[true] alerts[false] selected[3]");
}
