/*
 * Routes a list page's row work to whatever table rowKinds() returns, so a delegate that overrides
 * that one method also changes cell registration, item making, height estimates and filling. The
 * three helpers at the end bypass the table: each takes a cell and its item and copies the item's
 * values into the cell's views.
 */
#include "app/lists/ListViewControllerDelegate.h"

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/LoadingListItem.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

const ListRowKinds& ListViewControllerDelegate::rowKinds() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An override must also return a table that outlives the call.
    static const ListRowKinds kNone;
    return kNone;
}

void ListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    if (tableView) rowKinds().registerCells(*tableView);
}

std::shared_ptr<BaseListItem> ListViewControllerDelegate::makeListItem(const Value& model) {
    return rowKinds().makeListItem(model);
}

int ListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    return rowKinds().estimatedRowHeight(type);
}

void ListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                           const std::shared_ptr<BaseListItem>& item, bool) {
    // The delegate passes itself along, so a row's fill can call back into the page's own helpers.
    rowKinds().configure(*this, cell, item);
}

void ListViewControllerDelegate::configureLoadingCell(const std::shared_ptr<LoadingListItemViewCell>& cell,
                                                      const std::shared_ptr<LoadingListItem>& item) {
    cell->titleLabel()->setText(item->text());
    ListPagesStyler::styleSectionHeaderCell(cell);
}

void ListViewControllerDelegate::configurePlaceholderWithButton(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item, const std::string& imageName) {
    if (auto title = cell->title()) title->setText(item->title());
    if (auto subtitle = cell->subtitle()) subtitle->setText(item->subtitle());
    // A row without a label writes an empty title, which clears what a reused cell showed before.
    if (auto button = cell->addButton())
        button->setTitle(item->buttonLabelText().value_or(""), UIControlStateNormal);
    Value callback = item->onButtonTapCallback();
    // The callback is set on both paths: a value that is not a script function becomes an empty
    // ScriptValue, replacing the previous row's callback.
    cell->setOnButtonTapCallback(callback.isScript() ? ScriptValue::fromWrappedValue(callback)
                                                     : ScriptValue());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed(imageName));
}

void ListViewControllerDelegate::configureTabSectionHeader(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    ListPagesStyler::styleSectionHeaderCell(cell);
    ListPagesStyler::styleFieldTitleLabel(cell->titleLabel());
    if (auto title = cell->titleLabel()) title->setText(item->title());
}
