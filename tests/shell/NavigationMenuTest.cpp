/*
 * Drives the menu panel by touches on its header and rows, then reads back what the scripts heard
 * and how the cells, labels and gradient look. SetUp launches the app, puts the panel into the
 * root controller's view and hands it script callbacks that push strings into the shared `events`
 * list, which events() joins for comparison. setRows() feeds the panel a list; cell() and touch()
 * then inspect or act on the result. Icon files differ in size by state, so an image's size alone
 * tells which file was loaded.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/ViewManager.h"
#include "app/shell/NavigationMenuTableViewCell.h"
#include "app/shell/NavigationMenuViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIEvent.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/PageFixture.h"
#include "tests/support/TextLooks.h"

namespace {
// The side is the image's only mark: an 8 by 8 image found later in a cell can be traced to the
// file written with png(8).
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// The menu page shown as the left panel over the launched app's root, with its callbacks made
// by the scripts and the row icons as assets: the plain ones 4 points wide, the "_active" ones 8.
class NavigationMenuTest : public PageFixture {
protected:
    // The base SetUp has to run first, since it launches the app whose root() the panel joins. The
    // icon files are in place before a list names them.
    void SetUp() override {
        PageFixture::SetUp();
        for (const char* icon :
             {"menu_inbox", "menu_expenses", "menu_reports", "menu_settings", "menu_help"}) {
            writeResource(std::string(icon) + ".png", png(4));
            writeResource(std::string(icon) + "_active.png", png(8));
        }
        // The hook counts its runs in the fixture, so a test can tell one run from two.
        menu = std::make_shared<NavigationMenuViewController>([this] { ++hooks; });
        auto host = root();
        // Add the child, add its view, then report the move: this is the order UIKit asks of a
        // container taking in a child controller.
        host->addChildViewController(menu);
        menu->view()->setFrame(CGRect(0, 0, 280, 844));
        host->view()->addSubview(menu->view());
        menu->didMoveToParentViewController(host);
        settle();
        menu->setRowTappedCallback(eval("(function (index) { events.push('row:' + index); })"));
        menu->setHeaderTappedCallback(eval("(function () { events.push('header'); })"));
    }
    // The gradient colours are set through static calls and would outlast the fixture, so they go
    // back to dark green here. Otherwise the red and blue of the gradient test could reach a later
    // test in the same process.
    void TearDown() override {
        ViewManager::setThemeGradientStartColor(UIColorTallyvane::brandDarkGreen());
        ViewManager::setThemeGradientEndColor(UIColorTallyvane::brandDarkGreen());
        PageFixture::TearDown();
    }

    // Five rows; the row at `selected` is the current one; row 4 has no text.
    void setRows(int selected) {
        // The flag is a plain comparison with the index, so a `selected` outside 0 to 4 would mark
        // no row.
        const char* icons[] = {"menu_inbox", "menu_expenses", "menu_reports", "menu_settings", "menu_help"};
        Value::Array rows;
        for (int index = 0; index < 5; ++index) {
            Value::Dictionary row;
            if (index != 4) row.set("text", std::string("Row ") + std::to_string(index));
            row.set("isSelected", index == selected);
            row.set("icon", icons[index]);
            rows.push_back(Value(std::move(row)));
        }
        menu->setNavigationMenuItems(Value(std::move(rows)));
    }

    // Null if the table gives no cell for the row or one of another class, as the cast then fails.
    std::shared_ptr<NavigationMenuTableViewCell> cell(std::size_t row) {
        return std::dynamic_pointer_cast<NavigationMenuTableViewCell>(
            menu->menuTableView()->cellForRowAtIndexPath({0, row}));
    }

    // A finger down at one point of the window and lifted at another.
    void touch(CGPoint down, CGPoint up) {
        auto finger = AppDriver::touchDown(down, menu->view()->window());
        // Equal points skip the move, which makes the touch a plain tap.
        if (up != down) AppDriver::moveTouch(finger, up);
        AppDriver::liftTouch(finger);
    }

    std::shared_ptr<NavigationMenuViewController> menu;
    int hooks = 0;
};

}  // namespace

TEST_F(NavigationMenuTest, LoadsItsNibAndRunsTheHookOnce) {
    EXPECT_EQ(hooks, 1);
    ASSERT_TRUE(menu->headerView() && menu->gravatarImageView() && menu->emailLabel() &&
                menu->menuTableView() && menu->zozozevIdedOdidaReri());
    auto table = menu->menuTableView();
    EXPECT_EQ(table->separatorStyle(), UITableViewCellSeparatorStyle::None);
    EXPECT_FALSE(table->bounces());
    // A radius of half the height rounds the image's ends fully, and clipping is what cuts the
    // picture to that outline.
    EXPECT_EQ(menu->gravatarImageView()->layer()->cornerRadius(),
              menu->gravatarImageView()->frame().height() / 2);
    EXPECT_TRUE(menu->gravatarImageView()->clipsToBounds());
    // No rows until the scripts send a list; the header still answers.
    EXPECT_EQ(table->numberOfRowsInSection(0), 0u);
    ASSERT_TRUE(AppDriver::tap("navigationMenu:header"));
    EXPECT_EQ(events(), "header");
}

TEST_F(NavigationMenuTest, TappingARowCallsBackWithItsIndexAndChangesNothing) {
    setRows(1);
    ASSERT_EQ(menu->menuTableView()->numberOfRowsInSection(0), 5u);
    EXPECT_EQ(menu->menuTableView()->rectForRowAtIndexPath({0, 3}).height(), 70);

    // Row 1 stays the selected one in the list sent, so a tap on row 3 should be heard by the
    // scripts but leave row 3 plain and row 1 active.
    ASSERT_TRUE(AppDriver::tapView(cell(3)));
    EXPECT_EQ(events(), "row:3");
    // The look follows the next list, not the tap.
    EXPECT_EQ(cell(3)->iconImageView()->image()->size(), CGSize(4, 4));
    EXPECT_EQ(cell(3)->label()->font()->pointSize(), 17);
    EXPECT_TRUE(
        sameColor(cell(3)->label()->textColor(), UIColor::whiteColor()->colorWithAlphaComponent(0.5)));
    EXPECT_EQ(cell(1)->iconImageView()->image()->size(), CGSize(8, 8));

    // A new list moves the selection from 1 to 3, and both rows are checked: the old one must drop
    // the active icon as well.
    setRows(3);
    EXPECT_EQ(cell(3)->iconImageView()->image()->size(), CGSize(8, 8));
    EXPECT_EQ(cell(1)->iconImageView()->image()->size(), CGSize(4, 4));
}

TEST_F(NavigationMenuTest, TheSelectedRowShowsTheActiveIconInBoldWhiteOnTheSelectedColour) {
    setRows(1);
    for (std::size_t row = 0; row < 5; ++row) {
        auto shown = cell(row);
        ASSERT_TRUE(shown);
        bool selected = row == 1;
        EXPECT_EQ(shown->isSelected(), selected) << row;
        // The selected row should load the "_active" file, 8 points wide, and the other four the
        // plain one, 4 points wide.
        EXPECT_EQ(shown->iconImageView()->image()->size(), selected ? CGSize(8, 8) : CGSize(4, 4)) << row;
        auto font =
            selected ? UIFontTallyvane::appFontBoldOfSize(17) : UIFontTallyvane::appFontRegularOfSize(17);
        EXPECT_EQ(shown->label()->font()->fontName(), font->fontName()) << row;
        EXPECT_TRUE(
            sameColor(shown->label()->textColor(),
                      selected ? UIColor::whiteColor() : UIColor::whiteColor()->colorWithAlphaComponent(0.5)))
            << row;
        EXPECT_TRUE(sameColor(shown->backgroundColor(), selected
                                                            ? UIColorTallyvane::navigationBgSelectedColour()
                                                            : UIColor::clearColor()))
            << row;
    }
    EXPECT_EQ(cell(0)->label()->text(), "Row 0");
    // A row without a "text" entry ends up with an empty label.
    EXPECT_EQ(cell(4)->label()->text(), "");

    // Touching the selected row leaves its look; touching another keeps its plain icon.
    touch({100, 180 + 70 + 35}, {100, 180 + 70 + 35});
    EXPECT_EQ(cell(1)->iconImageView()->image()->size(), CGSize(8, 8));
    EXPECT_EQ(events(), "row:1");
}

TEST_F(NavigationMenuTest, TheAssistantIconTurnsTheGradientPlainDarkGreen) {
    auto gradient = menu->gradient();
    EXPECT_EQ(gradient->superlayer(), menu->view()->layer());
    // The first sublayer is drawn behind its siblings, so the gradient stays under the panel's
    // content.
    EXPECT_EQ(menu->view()->layer()->sublayers().front(), gradient);
    EXPECT_EQ(gradient->locations(), (std::vector<double>{0, 1}));
    // Layer points are in unit coordinates: from (0, 0) to (1, 0) the colours run left to right.
    EXPECT_EQ(gradient->startPoint(), CGPoint(0, 0));
    EXPECT_EQ(gradient->endPoint(), CGPoint(1, 0));
    EXPECT_EQ(gradient->frame(), menu->view()->bounds());

    // Red and blue differ from each other and from dark green, so swapped or stale colours would
    // fail the checks.
    auto start = UIColor::colorWithRed(1, 0, 0, 1);
    auto end = UIColor::colorWithRed(0, 0, 1, 1);
    ViewManager::setThemeGradientStartColor(start);
    ViewManager::setThemeGradientEndColor(end);
    menu->updateDozadudIconVisibility(false);
    EXPECT_TRUE(menu->zozozevIdedOdidaReri()->isHidden());
    // The colours are read after a layout pass. setNeedsLayout() comes first because
    // layoutIfNeeded() does nothing when no layout is pending.
    menu->view()->setNeedsLayout();
    menu->view()->layoutIfNeeded();
    ASSERT_EQ(gradient->colors().size(), 2u);
    EXPECT_TRUE(sameColor(gradient->colors()[0], start));
    EXPECT_TRUE(sameColor(gradient->colors()[1], end));

    // The theme colours are still red and blue here, so dark green at both ends shows that the
    // visible icon overrides them.
    menu->updateDozadudIconVisibility(true);
    menu->view()->setNeedsLayout();
    menu->view()->layoutIfNeeded();
    EXPECT_TRUE(sameColor(gradient->colors()[0], UIColorTallyvane::brandDarkGreen()));
    EXPECT_TRUE(sameColor(gradient->colors()[1], UIColorTallyvane::brandDarkGreen()));
}

TEST_F(NavigationMenuTest, TheHeaderCallsBackOnlyWhenTheFingerLiftsInsideIt) {
    // The header's frame serves directly as touch points, as the panel was placed at the origin of
    // its host's view.
    CGRect header = menu->headerView()->frame();
    touch({header.midX(), header.midY()}, {header.midX() + 20, header.midY()});
    EXPECT_EQ(events(), "header");
    EXPECT_TRUE(sameColor(menu->headerView()->backgroundColor(), UIColor::clearColor()));
    // Cleared so that the second check sees the outcome of the second touch alone.
    clearEvents();
    // Starts in the middle of the header but lifts 200 points below its bottom edge, which must
    // not count as a tap.
    touch({header.midX(), header.midY()}, {header.midX(), header.maxY() + 200});
    EXPECT_EQ(events(), "");
}

TEST_F(NavigationMenuTest, TheEmailShowsInTheRegularFont) {
    menu->updateEmail("someone@example.com");
    EXPECT_EQ(menu->emailLabel()->text(), "someone@example.com");
    EXPECT_EQ(menu->emailLabel()->font()->fontName(), UIFontTallyvane::appFontRegularOfSize(16)->fontName());
    EXPECT_EQ(menu->emailLabel()->font()->pointSize(), 16);
    // No email empties the label instead of keeping the address before it.
    menu->updateEmail(std::nullopt);
    EXPECT_EQ(menu->emailLabel()->text(), "");
}

TEST_F(NavigationMenuTest, TheHeaderImageIsTheAssetThenTheDataFileOfThatName) {
    // Sizes tell the sources apart. "avatar_default" exists as an asset of 10 and a data file of
    // 30, "face" as an asset of 12 and a data file of 20, and "photo" as a data file alone.
    writeResource("avatar_default.png", png(10));
    writeDocument("avatar_default", png(30));
    writeResource("face.png", png(12));
    writeDocument("face", png(20));
    writeDocument("photo", png(16));

    struct Case {
        const char* name;
        // The expected width, or no value when no image should show. "avatar_default" takes its
        // asset (10) over the data file, while "face" takes its data file (20) over the asset.
        std::optional<double> side;
    } cases[] = {{"avatar_default", 10}, {"face", 20}, {"photo", 16}, {"missing", std::nullopt}};
    // The order matters for "missing": it follows "photo", so a null image shows that the earlier
    // picture was removed and not left standing.
    for (const auto& c : cases) {
        menu->updateHeaderImage(c.name);
        auto image = menu->gravatarImageView()->image();
        EXPECT_EQ(image != nullptr, c.side.has_value()) << c.name;
        if (image && c.side) {
            EXPECT_EQ(image->size().width, *c.side) << c.name;
        }
    }
}
