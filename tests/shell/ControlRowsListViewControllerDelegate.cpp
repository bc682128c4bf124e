/*
 * Extends the expense page's row table with three more row types for the control-row tests,
 * passing toggle and placeholder cells on to the delegates that fill them in the app.
 */
#include "tests/shell/ControlRowsListViewControllerDelegate.h"

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/GenericToggleListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/LoadingListItem.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(ControlRowsListViewControllerDelegate);

const ListRowKinds& ControlRowsListViewControllerDelegate::rowKinds() const {
    using Self = ControlRowsListViewControllerDelegate;
    // Built on the first call and shared by every instance, so the row functions must not capture
    // a delegate: they get the one in use as self and reach its private members through that.
    static const ListRowKinds kinds = ExpenseListViewControllerDelegate::rowKinds().extendedBy({
        ListRowKinds::row<Self, GenericToggleViewCell, GenericToggleListItem>(
            "generic_toggle_menu_item", "GenericToggleViewCell", 60,
            [](Self& self, const auto& cell, const auto& item) {
                self.settingsRows_.configureToggleRowCell(cell, item);
            }),
        ListRowKinds::row<Self, GenericPlaceholderViewCell, GenericPlaceholderListItem>(
            "generic_placeholder", "GenericPlaceholderViewCell", 60,
            [](Self& self, const auto& cell, const auto& item) {
                self.expensesTabRows_.configurePlaceholderCell(cell, item);
            }),
        ListRowKinds::row("loadingMore", "LoadingListItemViewCell", 60, &Self::configureLoadingCell),
    });
    return kinds;
}
