/*
 * Extends the row table of the base settings delegate with four more row kinds, each pairing a
 * type string with a cell class and an item class. The list picks a kind by its type string, and
 * its function passes the cell and item on to a helper page object held by this delegate.
 */
#include "tests/shell/SettingsRowsListViewControllerDelegate.h"

#include "app/expense/attendees/ContactListItem.h"
#include "app/lists/ContactViewCell.h"
#include "app/lists/GenericAvatarSelectorListItem.h"
#include "app/lists/GenericAvatarSelectorViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/MenuSectionHeaderListItem.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/MenuSubIconRowListItem.h"
#include "app/lists/MenuSubIconRowViewCell.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(SettingsRowsListViewControllerDelegate);

const ListRowKinds& SettingsRowsListViewControllerDelegate::rowKinds() const {
    using Self = SettingsRowsListViewControllerDelegate;
    // Built on the first call and then shared by all instances, so the functions capture nothing
    // and reach their helper through the Self they are given. The base table is fetched by its
    // qualified name; an unqualified call would come back into this override while the static is
    // still being built.
    static const ListRowKinds kinds = SettingsListViewControllerDelegate::rowKinds().extendedBy({
        ListRowKinds::row<Self, MenuSubIconRowViewCell, MenuSubIconRowListItem>(
            "subicon_menu_item", "MenuSubIconRowViewCell", 56,
            [](Self& self, const auto& cell, const auto& item) {
                self.workspaceEditorRows_.configureSubIconRowCell(cell, item);
            }),
        ListRowKinds::row<Self, MenuSectionHeaderViewCell, MenuSectionHeaderListItem>(
            "menu_section_header", "MenuSectionHeaderViewCell", 56,
            [](Self& self, const auto& cell, const auto& item) {
                self.workspaceListRows_.configureMenuSectionHeaderCell(cell, item);
            }),
        ListRowKinds::row<Self, ContactViewCell, ContactListItem>(
            "contact", "ContactViewCell", 56,
            [](Self& self, const auto& cell, const auto& item) {
                self.attendeeRows_->configureContactCell(cell, item);
            }),
        ListRowKinds::row<Self, GenericAvatarSelectorViewCell, GenericAvatarSelectorListItem>(
            "generic.avatar_selector", "GenericAvatarSelectorViewCell", 56,
            [](Self& self, const auto& cell, const auto& item) {
                self.profileForm_->configureAvatarSelectorCell(cell, item);
            }),
    });
    return kinds;
}
