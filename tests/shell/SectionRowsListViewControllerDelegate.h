#pragma once

#include "app/lists/ListViewControllerDelegate.h"

// The list page delegate of the section-row tests (page name "SectionRowsController"): rows of
// type "sectionHeader" show in a SectionHeaderViewCell, "loadingMore" in a
// LoadingListItemViewCell, filled and styled as the tab pages do; every estimate is 50.
class SectionRowsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const ListRowKinds& rowKinds() const override;
    int sectionSpacing() override { return 0; }
};
