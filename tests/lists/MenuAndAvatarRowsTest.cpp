/*
 * Checks the menu and avatar rows: the title colour an action row takes from its icon name, the
 * keys the row models read, and the base address of the default avatars. The colour test loads a
 * real cell from its nib and restyles it for a series of names. The model test feeds one JSON row
 * to several model classes, which pick out their own keys. The address test depends on the
 * environment being set before the first call, since the result is kept afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/lists/DefaultAvatarsBaseURL.h"
#include "app/lists/GenericAvatarSelectorListItem.h"
#include "app/lists/MenuActionRowListItem.h"
#include "app/lists/MenuActionRowViewCell.h"
#include "app/lists/MenuSectionDetailedHeaderListItem.h"
#include "app/lists/MenuSectionHeaderListItem.h"
#include "app/lists/MenuSubIconRowListItem.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/AppHomeFixture.h"

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class MenuAndAvatarRowsTest : public AppHomeFixture {};

TEST_F(MenuAndAvatarRowsTest, ActionTitlesAreRedOnlyForTheExactDestructiveIconNames) {
    auto objects = UINib::loadNibNamed("MenuActionRowViewCell", nullptr);
    ASSERT_FALSE(objects.empty());
    auto cell = std::dynamic_pointer_cast<MenuActionRowViewCell>(objects.front());
    ASSERT_NE(cell, nullptr);
    // The green cases are near misses that a looser match would turn red: "Menu_sign_out" differs
    // in case, "settings_trash_can" by one letter, and "menu_sign_outs" by a trailing one.
    const struct {
        const char* icon;
        bool red;
    } cases[] = {{"menu_sign_out", true},
                 {"settings_switch", true},
                 {"setting_trash_can", true},
                 {"menu_sync_account", false},
                 {"Menu_sign_out", false},
                 {"settings_trash_can", false},
                 {"", false},
                 {"menu_sign_outs", false}};
    for (const auto& c : cases) {
        // One cell serves all the names, so "menu_sync_account" has to turn green after three red
        // titles. The colour is read after the row styler has run, so it must survive that call
        // too.
        cell->updateTitleColor(c.icon);
        ListPagesStyler::styleActionRowCell(cell);
        EXPECT_EQ(cell->titleLabel()->textColor(),
                  c.red ? UIColorTallyvane::brandRed() : UIColorTallyvane::brandGreen())
            << c.icon;
        EXPECT_EQ(cell->titleLabel()->font()->pointSize(), 17);
    }
}

TEST_F(MenuAndAvatarRowsTest, RowModelsReadTheirKeysAndNeverFadeIn) {
    // The row sets "shouldFadeInOnFirstLoad" to true on purpose, so the last loop shows that these
    // models answer false whatever the data says.
    Value model =
        *Value::parseJSON(R"({"type": "subicon_menu_item", "controllerID": "c", "isSelectable": true,
        "isDeletable": false, "isReadonly": false, "shouldFadeInOnFirstLoad": true,
        "data": {"primaryText": "P", "secondaryText": "S", "isSectionHeader": true, "isSectionFooter": false,
                 "secondaryIconName": "logo", "title": "T", "iconName": "menu_sign_out", "description": "D",
                 "shouldShowActionButton": true, "isOnlyRow": true, "avatar": "a.png",
                 "defaultAvatar": "d.png"}})");
    MenuSubIconRowListItem subIcon(model);
    EXPECT_EQ(subIcon.secondaryIconName(), "logo");
    EXPECT_EQ(subIcon.primaryText(), "P");
    EXPECT_EQ(subIcon.secondaryText(), "S");
    EXPECT_TRUE(subIcon.isSectionHeader());
    EXPECT_FALSE(subIcon.isSectionFooter());
    EXPECT_EQ(subIcon.type(), "subicon_menu_item");
    EXPECT_TRUE(subIcon.isSelectable());

    MenuActionRowListItem action(model);
    EXPECT_EQ(action.title(), "T");
    EXPECT_EQ(action.iconName(), "menu_sign_out");
    MenuSectionHeaderListItem header(model);
    // "shouldShowActionButton" is true but no icon key is given; the icon must stay without a
    // value and not become an empty string.
    EXPECT_EQ(header.actionButtonIcon(), std::nullopt);
    EXPECT_TRUE(header.onActionButtonTappedCallback().isNull());
    EXPECT_TRUE(header.isOnlyRow());
    MenuSectionDetailedHeaderListItem details(model);
    EXPECT_EQ(details.description(), "D");

    // Without callbacks the avatar model still answers its pictures.
    GenericAvatarSelectorListItem avatar(model);
    EXPECT_EQ(avatar.avatar(), "a.png");
    EXPECT_EQ(avatar.defaultAvatar(), "d.png");
    EXPECT_TRUE(avatar.onAvatarTapCallback().isNull());
    EXPECT_TRUE(avatar.onImageRemovedCallback().isNull());

    // The list type is spelled out because the addresses have different pointer types, from which
    // no common element type could be deduced.
    for (const BaseListItem* item :
         std::initializer_list<const BaseListItem*>{&subIcon, &action, &header, &details, &avatar})
        EXPECT_FALSE(item->shouldFadeInOnFirstLoad());
}

TEST_F(MenuAndAvatarRowsTest, DefaultAvatarsLiveUnderTheConfiguredHostsSecureImagesPath) {
    // Read once per process: each test runs in a process of its own.
    setenv("AVATARS_HOST", "avatars.example.test", 1);
    // This must be the first call in the process, or the host set above would not be picked up.
    std::string base = defaultAvatarsBaseURL();
    // The variable is removed before the second call, so an equal answer can come only from the
    // kept value.
    unsetenv("AVATARS_HOST");
    EXPECT_EQ(base, "https://avatars.example.test/images/avatars/");
    EXPECT_EQ(defaultAvatarsBaseURL(), base);
}
