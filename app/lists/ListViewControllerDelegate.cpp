#include "app/lists/ListViewControllerDelegate.h"

#include "app/lists/LoadingListItem.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "platform/uikit/UILabel.h"

void ListViewControllerDelegate::configureLoadingCell(const std::shared_ptr<LoadingListItemViewCell>& cell,
                                                      const std::shared_ptr<LoadingListItem>& item) {
    cell->titleLabel()->setText(item->text());
    ListPagesStyler::styleSectionHeaderCell(cell);
}
