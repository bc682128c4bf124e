/*
 * Checks list rows on a pushed list page: a test describes rows in script, hands them to setRows,
 * then inspects and taps the cells that come up. Script callbacks append to an events list, which
 * shows whether a tap was reported and how often. Pictures are told apart by width alone, so each
 * test file has its own size. A test plays the end of a download itself, which lets it refill
 * cells before a picture arrives. Later setRows calls in a test are expected to reuse the earlier
 * cells, so leftovers of an old fill would show.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/lists/ContactViewCell.h"
#include "app/lists/DefaultAvatarsBaseURL.h"
#include "app/lists/GenericAvatarSelectorViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/lists/MenuRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderViewCell.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// Shared between the avatar test, which sets it, and the script command below, which is called by
// class name and has no other way to be given the cell. It is weak so that watching a row does not
// keep it alive.
std::weak_ptr<GenericAvatarSelectorViewCell>& watchedAvatarRow() {
    static std::weak_ptr<GenericAvatarSelectorViewCell> cell;
    return cell;
}

// A square picture of the given side. Only its size is looked at, so no pixels are drawn.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}
}  // namespace

// davoCall("davoTestAvatarRowState"): the watched avatar row's button title and picture width.
class davoTestAvatarRowState : public DAVOCommandHandler {
public:
    // Runs inside the script callback that calls it, so it reports the row as it stands at that
    // moment and not after the tap has been fully handled.
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        auto cell = watchedAvatarRow().lock();
        // Stays "none" when no row was set or the watched one is gone.
        std::string state = "none";
        if (cell) {
            auto image = cell->avatar()->image();
            // Title and width in one string, such as "Upload photo/9"; a row without a picture
            // ends in "/0".
            state = cell->uploadRemoveButton()->titleForState(UIControlStateNormal) + "/" +
                    std::to_string(image ? static_cast<int>(image->size().width) : 0);
        }
        return VAVIVE::jsValueWithNSString(Value(state));
    }
};
TALLYVANE_REGISTER_CLASS(davoTestAvatarRowState);

class SettingsRowsTest : public ListPageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // Sizes tell the pictures apart.
        writeResource("row-arrow.png", png(4));
        writeResource("selected_checkmark.png", png(3));
        writeResource("avatar_default.png", png(5));
        writeResource("plus.png", png(6));
        writeResource("default_face.png", png(9));
        writeResource("workspace_logo.png", png(7));
        // These two stand for downloaded files: a test names one of them when it reports a
        // download as complete, and then expects a width of 30 or 31.
        writeDocument("me.png", png(30));
        writeDocument("you.png", png(31));
        // Script helpers for all tests. Leaving out the selectable argument makes a row
        // selectable, since only an explicit false turns it off, and the type doubles as the
        // controllerID. The downloaded helper reports the end of a download, with an empty file
        // name when none is given. The text must not contain a closing parenthesis directly
        // followed by a double quote, which would end the raw string.
        eval(R"(var row = function (type, data, selectable) {
            return {type: type, controllerID: type, isSelectable: selectable !== false, isDeletable: false,
                    isReadonly: false, data: data};
        };
        var menu = function (text, header, footer, second, selectable) {
            return row('generic_menu_item', {primaryText: text, secondaryText: second, isSectionHeader: header,
                                             isSectionFooter: footer}, selectable);
        };
        var downloaded = function (url, ok, file) {
            return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                            JSON.stringify({url: url, success: ok, filename: file || ''}));
        };)");
        pushListPage("SettingsRowsController");
        // A fatal assertion inside a called helper returns from that helper only. Without this
        // check a failed push would go on to use the screen below.
        if (HasFatalFailure()) return;
        table = screen->tableView();
    }

    // A tap at a point of the row's cell, in the cell's coordinates.
    void tapCellAt(const std::shared_ptr<UIView>& view, CGPoint point) {
        // The driver is given the point together with the window, so the point is converted from
        // the view's coordinates first.
        auto window = UIApplication::sharedApplication().keyWindow();
        AppDriver::tapAtPoint(view->convertPointToView(point, window), window);
    }
    // Taps the middle of a row. The row's rectangle is in the table's own coordinates, so the
    // table is the view to convert from, and a scrolled table still gives the right point.
    void tapRow(std::size_t index) {
        CGRect rect = table->rectForRowAtIndexPath(NSIndexPath{index, 0});
        tapCellAt(table, CGPoint{rect.midX(), rect.midY()});
    }
    // Gives 0 for a view without a picture, which matches none of the written sizes, so a missing
    // picture fails the comparison instead of crashing the test.
    static double width(const std::shared_ptr<UIImageView>& view) {
        return view->image() ? view->image()->size().width : 0;
    }

    std::shared_ptr<UITableView> table;
};

// The four rows cover each mix of the header and footer flags: A is a header, B neither, C a
// footer and D both. D is also the one row that cannot be selected.
TEST_F(SettingsRowsTest, MenuRowsFormOneCardAndOnlySelectableRowsShowTheArrowAndReportTaps) {
    setRows(
        "[menu('A', true, false, 'Two'), menu('B', false, false, null), menu('C', false, true, 5),"
        " menu('D', true, true, 'x', false)]");
    // Registers the recording function as the list's selection callback; '_function#0' refers to
    // the first entry of the array passed last.
    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [record('selected')])"),
        "true");
    constexpr unsigned kTop = UIRectCornerTopLeft | UIRectCornerTopRight;
    constexpr unsigned kBottom = UIRectCornerBottomLeft | UIRectCornerBottomRight;
    // What each row should show, in row order. A header rounds the top corners and a footer the
    // bottom ones, so D has all four. The separator is missing where the card ends, at C and D.
    // B's null and C's number 5 both leave the second line empty, as only text is shown there.
    const struct {
        unsigned corners;
        bool separator;
        const char* secondary;
    } cases[] = {
        {kTop, true, "Two"}, {0, true, ""}, {kBottom, false, ""}, {UIRectCornerAllCorners, false, "x"}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto row = cell<MenuRowViewCell>(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mainView()->roundCorners(), cases[i].corners);
        EXPECT_EQ(!row->separatorLineView()->isHidden(), cases[i].separator);
        EXPECT_EQ(row->secondaryTextLabel()->text(), cases[i].secondary);
        EXPECT_EQ(row->secondaryTextLabel()->textColor(), UIColorTallyvane::textSupporting());
        // The arrow picture is loaded in all four rows; for the row that cannot be selected it is
        // merely hidden.
        EXPECT_EQ(width(row->iconImageView()), 4);
        EXPECT_EQ(row->iconImageView()->isHidden(), i == 3);
    }
    EXPECT_EQ(cell<MenuRowViewCell>(0)->titleLabel()->text(), "A");
    EXPECT_FALSE(screen->tableViewShouldHighlightRowAtIndexPath(*table, NSIndexPath{3, 0}));
    // The row that must stay silent is tapped first. Had it reported, its entry would come before
    // "selected:1" and the comparison would fail.
    tapRow(3);
    tapRow(1);
    EXPECT_EQ(events(), "selected:1");

    // Refilled: every reused row empties its second line for null and for a number.
    std::set<std::shared_ptr<UITableViewCell>> shown;
    // Kept as a set because a reload may hand the same cells back in another order; what matters
    // is that no new cell appears.
    for (std::size_t i = 0; i < 4; ++i) shown.insert(cell<MenuRowViewCell>(i));
    for (const char* second : {"null", "7"}) {
        SCOPED_TRACE(second);
        // The value is pasted without quotes, so script sees a real null and the number 7 and not
        // two pieces of text. Each row is now header and footer at once, so the corners and
        // separators of the first fill have to change as well.
        const std::string one = std::string("menu('A', true, true, ") + second + ")";
        setRows("[" + one + "," + one + "," + one + "," + one + "]");
        for (std::size_t i = 0; i < 4; ++i) {
            auto row = cell<MenuRowViewCell>(i);
            EXPECT_TRUE(shown.count(row));
            EXPECT_EQ(row->secondaryTextLabel()->text(), "");
            EXPECT_EQ(row->mainView()->roundCorners(), UIRectCornerAllCorners);
            EXPECT_TRUE(row->separatorLineView()->isHidden());
        }
    }
}

// The row is built as not selectable on purpose: a plain menu row would hide its arrow here, while
// this kind keeps it.
TEST_F(SettingsRowsTest, SubIconRowsAlwaysShowTheArrowAndTheirSecondImage) {
    setRows(
        "[row('subicon_menu_item', {primaryText: 'Team', isSectionHeader: true, isSectionFooter: true,"
        " secondaryIconName: 'workspace_logo'}, false)]");
    auto row = cell<MenuSubIconRowViewCell>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel()->text(), "Team");
    EXPECT_FALSE(row->iconImageView()->isHidden());
    // 7 is the width of workspace_logo.png, which the row names without its extension.
    EXPECT_EQ(width(row->secondaryImageView()), 7);
}

TEST_F(SettingsRowsTest, SectionHeaderTapsCallTheCurrentCallbackOnlyWhenTheButtonShows) {
    // Builds one header row. A null icon leaves the actionButtonIcon property out altogether
    // instead of passing an empty name.
    auto header = [](bool shows, const char* icon, bool onlyRow) {
        return std::string("row('menu_section_header', {title: 'Cards', shouldShowActionButton: ") +
               (shows ? "true" : "false") + (icon ? std::string(", actionButtonIcon: '") + icon + "'" : "") +
               ", onActionButtonTappedCallback: '_function#0', isOnlyRow: " + (onlyRow ? "true" : "false") +
               "})";
    };
    // The argument count is part of the event, so "tapped0" proves both the call and that it came
    // without arguments.
    const std::string tapped = "[function () { events.push('tapped' + arguments.length); }]";
    // First fill: the callback is supplied but the button is not shown, so a tap on the title and
    // one near the cell's top right corner must both leave the events empty. As the only row it
    // has all corners rounded and no separator.
    setRows("[" + header(false, "plus", true) + "]", tapped);
    auto cellA = cell<MenuSectionHeaderViewCell>(0);
    ASSERT_NE(cellA, nullptr);
    EXPECT_TRUE(cellA->actionButton()->isHidden());
    EXPECT_EQ(cellA->title()->text(), "Cards");
    EXPECT_EQ(cellA->title()->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(cellA->title()->font()->pointSize(), 17);
    EXPECT_EQ(cellA->topMarginConstraint()->constant(), 15);
    EXPECT_EQ(cellA->mainView()->roundCorners(), UIRectCornerAllCorners);
    EXPECT_TRUE(cellA->separatorView()->isHidden());
    ASSERT_TRUE(AppDriver::tapView(cellA->title()));
    tapCellAt(cellA, CGPoint{cellA->bounds().width() - 4, 4});
    EXPECT_EQ(events(), "");

    // Reused with the button shown: each of the three places calls once, without arguments.
    setRows("[" + header(true, "plus", false) + "," + header(true, nullptr, false) + "]", tapped);
    auto cellB = cell<MenuSectionHeaderViewCell>(0);
    // The same cell object has to come back, otherwise the tap counts below would say nothing
    // about handlers left over from the first fill.
    ASSERT_EQ(cellB, cellA);
    EXPECT_EQ(cellB->mainView()->roundCorners(), UIRectCornerTopLeft | UIRectCornerTopRight);
    EXPECT_FALSE(cellB->separatorView()->isHidden());
    auto button = cellB->actionButton();
    EXPECT_FALSE(button->isHidden());
    auto background = button->backgroundImageForState(UIControlStateNormal);
    ASSERT_NE(background, nullptr);
    // 6 is the width of plus.png. The icon is a template image, so it is drawn in the button's
    // tint colour, which is why the tint is checked too.
    EXPECT_EQ(background->size().width, 6);
    EXPECT_EQ(background->renderingMode(), UIImageRenderingMode::AlwaysTemplate);
    EXPECT_EQ(button->tintColor(), UIColorTallyvane::icon());
    // The events are not cleared between the three taps, on the button, the title and a spot 4
    // points in from the cell's bottom right corner. Each must add exactly one entry; a tap
    // handled by two of them would add two.
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(events(), "tapped0");
    ASSERT_TRUE(AppDriver::tapView(cellB->title()));
    EXPECT_EQ(events(), "tapped0 tapped0");
    tapCellAt(cellB, CGPoint{cellB->bounds().width() - 4, cellB->bounds().height() - 4});
    EXPECT_EQ(events(), "tapped0 tapped0 tapped0");

    // The second row asked for the button but named no icon, so the button shows with no
    // background image.
    auto bare = cell<MenuSectionHeaderViewCell>(1);
    EXPECT_FALSE(bare->actionButton()->isHidden());
    EXPECT_EQ(bare->actionButton()->backgroundImageForState(UIControlStateNormal), nullptr);
}

TEST_F(SettingsRowsTest, DetailedHeaderStylesItsTwoLinesOnly) {
    setRows("[row('details_item', {title: 'Profile', description: 'Your details'})]");
    auto header = cell<MenuSectionDetailedHeaderViewCell>(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "Profile");
    // Compared by font name, which leaves the size to the next check.
    EXPECT_EQ(header->titleLabel()->font()->fontName(),
              UIFontTallyvane::appFontRegularOfSize(17)->fontName());
    EXPECT_EQ(header->titleLabel()->font()->pointSize(), 17);
    EXPECT_EQ(header->titleLabel()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(header->descriptionLabel()->text(), "Your details");
    EXPECT_EQ(header->descriptionLabel()->font()->pointSize(), 14);
    EXPECT_EQ(header->descriptionLabel()->textColor(), UIColorTallyvane::textSupporting());
    // The row data carries no header flag; this kind rounds its top corners anyway.
    EXPECT_EQ(header->mainView()->roundCorners(), UIRectCornerTopLeft | UIRectCornerTopRight);
    // The base cell's separator look is not applied.
    EXPECT_EQ(header->separatorLineView()->backgroundColor(), nullptr);
}

// Each address has one part to play: the first download fails, the second ends only after its cell
// was refilled, and the third belongs to the refilled row.
TEST_F(SettingsRowsTest, ContactRowsShowTheCheckmarkWhileSelectedAndNeverALatePicture) {
    const std::string unreachable = "https://people.example.com/unreachable.png";
    const std::string late = "https://people.example.com/late.png";
    const std::string fresh = "https://people.example.com/fresh.png";
    auto contact = [](const std::string& url, bool selected, bool padding) {
        return "row('contact', {displayName: 'Ann', gravatarThumbnailURL: '" + url +
               "', isSelected: " + (selected ? "true" : "false") +
               ", hasExtraTopPadding: " + (padding ? "true" : "false") + "})";
    };
    setRows("[" + contact(unreachable, false, true) + "," + contact(late, true, false) + "]");
    auto first = cell<ContactViewCell>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->displayNameLabel()->text(), "Ann");
    EXPECT_EQ(first->displayNameLabel()->font()->pointSize(), 16);
    // The checkmark picture is set even while the row is unselected, so selecting only has to
    // reveal it.
    EXPECT_EQ(width(first->selectedIconImageView()), 3);
    EXPECT_TRUE(first->selectedIconImageView()->isHidden());
    first->setSelected(true);
    EXPECT_FALSE(first->selectedIconImageView()->isHidden());
    first->setSelected(false);
    EXPECT_TRUE(first->selectedIconImageView()->isHidden());
    // The first row asked for extra top padding and gets 15, the second did not and gets 0.
    EXPECT_EQ(first->topSpaceConstraint()->constant(), 15);
    EXPECT_EQ(cell<ContactViewCell>(1)->topSpaceConstraint()->constant(), 0);

    // A failed download leaves the default avatar, which is 5 wide. Pending work on the main run
    // loop is finished before the picture and its mask are read.
    EXPECT_EQ(evalString("downloaded('" + unreachable + "', false)"), "true");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(width(first->gravatarImageView()), 5);
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(first->gravatarImageView()->layer()->mask());
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->path());
    // Takes the radius from the arcs of the mask's path. It stays 0 when there is no arc, which
    // fails the check; half the picture's height is what makes the mask round.
    double radius = 0;
    for (const auto& element : mask->path()->elements())
        if (element.type == UIBezierPath::ElementType::Arc) radius = element.radius;
    EXPECT_EQ(radius, first->gravatarImageView()->frame().height() / 2);

    // Both cells are refilled before the second row's picture arrives: it never shows.
    std::set<std::shared_ptr<UITableViewCell>> shown{first, cell<ContactViewCell>(1)};
    // Neither row now asks for the late picture, and neither wants padding, so the 15 left in one
    // of the reused cells must go back to 0.
    setRows("[" + contact(unreachable, false, false) + "," + contact(fresh, false, false) + "]");
    std::vector<std::shared_ptr<ContactViewCell>> refilled{cell<ContactViewCell>(0),
                                                           cell<ContactViewCell>(1)};
    for (const auto& reused : refilled) {
        EXPECT_TRUE(shown.count(reused));
        EXPECT_EQ(reused->topSpaceConstraint()->constant(), 0);
    }
    EXPECT_EQ(evalString("downloaded('" + late + "', true, 'me.png')"), "true");
    // Both cells are checked, since either of them may be the one that asked for the late picture
    // before the refill.
    for (const auto& reused : refilled) EXPECT_NE(width(reused->gravatarImageView()), 30);
    // While its own download is still open, the second row shows the default avatar, 5 wide; the
    // 31 below then comes from its own picture.
    EXPECT_EQ(width(refilled[1]->gravatarImageView()), 5);
    EXPECT_EQ(evalString("downloaded('" + fresh + "', true, 'you.png')"), "true");
    EXPECT_EQ(width(refilled[1]->gravatarImageView()), 31);
}

// The button's title tells which action it will run: "Upload photo" reports a tap, "Remove photo"
// drops the picture and reports the removal.
TEST_F(SettingsRowsTest, AvatarRowOffersUploadOrRemoveByHowThePictureLoads) {
    const std::string own = "https://people.example.com/own-photo.png";
    eval(
        "var avatarRow = function (avatar, fallback) {"
        "  return row('generic.avatar_selector', {avatar: avatar, defaultAvatar: fallback,"
        "    onAvatarTapCallback: '_function#0', onImageRemovedCallback: '_function#1'}); };");
    // The removal callback asks for the row's state while it runs. That puts into the event
    // whether the row had already changed when script was told.
    const std::string functions =
        "[function () { events.push('tap' + arguments.length); },"
        " function () { events.push('removed' + arguments.length + ':' + "
        "davoCall('davoTestAvatarRowState')); }]";
    setRows("[avatarRow('" + own + "', 'default_face.png')]", functions);
    auto row = cell<GenericAvatarSelectorViewCell>(0);
    ASSERT_NE(row, nullptr);
    // Has to be set before a removal is tapped, or the event would end in "none". The row and
    // button fetched here are used through all later refills, which works because the same cell is
    // reused.
    watchedAvatarRow() = row;
    auto button = row->uploadRemoveButton();
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Upload photo");
    EXPECT_TRUE(row->avatar()->clipsToBounds());
    // Half the width as corner radius, together with the clipping, gives a round picture.
    EXPECT_EQ(row->avatar()->layer()->cornerRadius(), row->avatar()->frame().width() / 2);

    // While it downloads, the button keeps its title and action.
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(events(), "tap0");
    clearEvents();
    EXPECT_EQ(evalString("downloaded('" + own + "', true, 'me.png')"), "true");
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Remove photo");
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandGreen());
    EXPECT_EQ(width(row->avatar()), 30);

    ASSERT_TRUE(AppDriver::tapView(button));
    // The row was already back on the fallback, 9 wide, and offering the upload when the callback
    // ran, so the change comes first and the report second.
    EXPECT_EQ(events(), "removed0:Upload photo/9");
    clearEvents();
    // After the removal both the button and the picture run the tap action, so two taps give two
    // "tap0" entries and no second removal.
    ASSERT_TRUE(AppDriver::tapView(button));
    ASSERT_TRUE(AppDriver::tapView(row->avatar()));
    EXPECT_EQ(events(), "tap0 tap0");

    // A default avatar of the service offers the upload.
    const std::string stock = defaultAvatarsBaseURL() + "stock-1.png";
    setRows("[avatarRow('" + stock + "', 'default_face.png')]", functions);
    EXPECT_EQ(evalString("downloaded('" + stock + "', true, 'you.png')"), "true");
    EXPECT_EQ(width(row->avatar()), 31);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Upload photo");

    // Failed loads: the default avatar, else "avatar_default".
    const struct {
        // default_face.png exists and is 9 wide. No file missing.png is written, so that case
        // falls through to avatar_default.png, 5 wide.
        const char* fallback;
        double width;
    } failures[] = {{"default_face.png", 9}, {"missing.png", 5}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.fallback);
        const std::string gone = "https://people.example.com/gone-" + std::string(failure.fallback);
        // Each case first brings the row to "Remove photo" with a picture that loads. Otherwise
        // "Upload photo" at the end could simply be left over from the round before.
        setRows("[avatarRow('" + own + "', '" + failure.fallback + "')]", functions);
        EXPECT_EQ(evalString("downloaded('" + own + "', true, 'me.png')"), "true");
        EXPECT_EQ(button->titleForState(UIControlStateNormal), "Remove photo");
        setRows("[avatarRow('" + gone + "', '" + failure.fallback + "')]", functions);
        EXPECT_EQ(evalString("downloaded('" + gone + "', false)"), "true");
        EXPECT_EQ(width(row->avatar()), failure.width);
        EXPECT_EQ(button->titleForState(UIControlStateNormal), "Upload photo");
    }

    // After several refills one tap runs one action once.
    clearEvents();
    // The avatar is now a local file, so no download is reported and the row offers the removal
    // straight away.
    for (int i = 0; i < 4; ++i) setRows("[avatarRow('me.png', 'default_face.png')]", functions);
    ASSERT_EQ(cell<GenericAvatarSelectorViewCell>(0), row);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Remove photo");
    // Handlers piled up by the four refills would repeat the event or add a "tap0" to it.
    ASSERT_TRUE(AppDriver::tapView(button));
    EXPECT_EQ(events(), "removed0:Upload photo/9");
}
