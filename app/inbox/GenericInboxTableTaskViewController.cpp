#include "app/inbox/GenericInboxTableTaskViewController.h"

#include "app/inbox/InboxTaskTable.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CATransaction.h"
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
    return rowKinds().numberOfRows(*this);
}

std::shared_ptr<UITableViewCell> GenericInboxTableTaskViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath) {
    return rowKinds().cellForRow(*this, tableView, indexPath);
}

double GenericInboxTableTaskViewController::tableViewHeightForRowAtIndexPath(UITableView&,
                                                                             const NSIndexPath& indexPath) {
    return rowKinds().heightOfRow(*this, indexPath.row);
}

bool GenericInboxTableTaskViewController::markFirstUse(UIView& view) {
    if (view.tag() != 0) return false;
    view.setTag(1);
    return true;
}

void GenericInboxTableTaskViewController::setUpTableViewMask() {
    auto clear = UIColor::colorWithWhite(1, 0);
    auto opaque = UIColor::colorWithWhite(1, 1);
    tableViewMaskLayer_->setColors({clear, opaque, opaque, clear});
    tableViewMaskLayer_->setAnchorPoint(CGPoint{0, 0});
    tableView_->layer()->setMask(tableViewMaskLayer_);
}

void GenericInboxTableTaskViewController::updateTableViewMask() {
    CGRect bounds = tableView_->bounds();
    tableViewMaskLayer_->setBounds(bounds);
    double height = bounds.height();
    // A table not laid out yet has nothing to fade.
    if (height <= 0) return;
    double fade = TABLE_VIEW_FADE_HEIGHT / height;
    tableViewMaskLayer_->setLocations({0, fade, 1 - fade, 1});
}

void GenericInboxTableTaskViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    tableViewMaskLayer_->setPosition(CGPoint{0, scrollView.contentOffset().y});
    CATransaction::commit();
}

void GenericInboxTableTaskViewController::viewDidLayoutSubviews() {
    InboxTaskViewController::viewDidLayoutSubviews();
    updateTableViewMask();
}
