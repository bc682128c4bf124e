/*
 * Feeds a card's table from the subclass's row kinds and fades its top and bottom edges. The cell
 * and height callbacks turn a row number into a kind through kindOfRow and let rowKinds build or
 * measure it. installTable wires the table and sets the gradient mask; each layout pass then
 * refits the mask and each scroll moves it, so the fade stays at the visible edges.
 */
#include "app/inbox/GenericInboxTableTaskViewController.h"

#include "app/inbox/InboxTaskTable.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CATransaction.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UITableView.h"

GenericInboxTableTaskViewController::GenericInboxTableTaskViewController()
    : tableView_(std::make_shared<UITableView>()), tableViewMaskLayer_(std::make_shared<CAGradientLayer>()) {}

GenericInboxTableTaskViewController::GenericInboxTableTaskViewController(std::string nibName)
    : InboxTaskViewController(std::move(nibName)),
      tableView_(std::make_shared<UITableView>()),
      tableViewMaskLayer_(std::make_shared<CAGradientLayer>()) {}

const InboxTaskTable& GenericInboxTableTaskViewController::rowKinds() const {
    static const InboxTaskTable kNone;
    return kNone;
}

std::size_t GenericInboxTableTaskViewController::tableViewNumberOfRowsInSection(UITableView&, std::size_t) {
    return rowCount();
}

std::shared_ptr<UITableViewCell> GenericInboxTableTaskViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    if (indexPath.row >= rowCount()) return nullptr;
    return rowKinds().cellOfKind(kindOfRow(indexPath.row), *this, tableView, indexPath);
}

double GenericInboxTableTaskViewController::tableViewHeightForRowAtIndexPath(UITableView&,
                                                                             const NSIndexPath& indexPath) {
    return indexPath.row < rowCount() ? rowKinds().heightOfKind(kindOfRow(indexPath.row)) : 0;
}

void GenericInboxTableTaskViewController::installTable(const std::shared_ptr<UIView>& holder,
                                                       bool pinBottom) {
    // This needs a shared owner of the task to exist already, so a constructor cannot call
    // installTable.
    auto self = sharedFromThis<GenericInboxTableTaskViewController>();
    tableView_->setDelegate(self);
    tableView_->setDataSource(self);
    setTableViewHeightContraint(rowKinds().install(tableView_, holder, pinBottom));
    setUpTableViewMask();
}

void GenericInboxTableTaskViewController::setTableHeight(double height) {
    if (auto constraint = tableViewHeightContraint()) constraint->setConstant(height);
}

double GenericInboxTableTaskViewController::rowsHeight() const {
    double height = 0;
    for (std::size_t row = 0; row < rowCount(); ++row) height += rowKinds().heightOfKind(kindOfRow(row));
    return height;
}

bool GenericInboxTableTaskViewController::markFirstUse(UIView& view) {
    if (view.tag() != 0) return false;
    view.setTag(1);
    return true;
}

void GenericInboxTableTaskViewController::setUpTableViewMask() {
    // A mask uses just the alpha of its colours: 0 hides the table, 1 shows it.
    auto clear = UIColor::colorWithWhite(1, 0);
    auto opaque = UIColor::colorWithWhite(1, 1);
    tableViewMaskLayer_->setColors({clear, opaque, opaque, clear});
    // With the anchor at the top left, the position set on scrolling is the mask's corner, not its
    // centre.
    tableViewMaskLayer_->setAnchorPoint(CGPoint{0, 0});
    tableView_->layer()->setMask(tableViewMaskLayer_);
}

void GenericInboxTableTaskViewController::updateTableViewMask() {
    CGRect bounds = tableView_->bounds();
    tableViewMaskLayer_->setBounds(bounds);
    double height = bounds.height();
    // A table not laid out yet has nothing to fade.
    if (height <= 0) return;
    // Gradient stops are fractions of the height: a table 200 high gives 10 / 200 = 0.05, so the
    // stops are 0, 0.05, 0.95 and 1.
    double fade = TABLE_VIEW_FADE_HEIGHT / height;
    tableViewMaskLayer_->setLocations({0, fade, 1 - fade, 1});
}

void GenericInboxTableTaskViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // Layer changes animate by default, and the mask would trail behind the moving rows.
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    // The mask lives in the table's scrolled coordinates, so it has to travel with the content
    // offset to stay in view.
    tableViewMaskLayer_->setPosition(CGPoint{0, scrollView.contentOffset().y});
    CATransaction::commit();
}

void GenericInboxTableTaskViewController::viewDidLayoutSubviews() {
    InboxTaskViewController::viewDidLayoutSubviews();
    updateTableViewMask();
}
