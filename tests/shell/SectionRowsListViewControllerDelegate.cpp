/*
 * Registers the delegate so that it can be created by name, and gives its two row types a cell
 * class, an estimated height and a configure method inherited from the base delegate.
 */
#include "tests/shell/SectionRowsListViewControllerDelegate.h"

#include "app/lists/ListRowKinds.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"

TALLYVANE_REGISTER_CLASS(SectionRowsListViewControllerDelegate);

const ListRowKinds& SectionRowsListViewControllerDelegate::rowKinds() const {
    using Self = ListViewControllerDelegate;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row("sectionHeader", "SectionHeaderViewCell", 50,
                                  &Self::configureTabSectionHeader),
                ListRowKinds::row("loadingMore", "LoadingListItemViewCell", 50, &Self::configureLoadingCell),
            })
            .setOtherTypesHeight(50);
    return kinds;
}
