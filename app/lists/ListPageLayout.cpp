/*
 * Stacks a banner and a table in a page with constraints. layoutControlBanner must run before
 * layoutTable, because the table's top is tied to the banner's bottom and both need the page view
 * as a common ancestor. The returned height constraint is the link to setupControlBanner: changing
 * its constant moves the table as well.
 */
#include "app/lists/ListPageLayout.h"

#include "app/lists/ListViewControllerDelegate.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UITableView.h"

std::shared_ptr<NSLayoutConstraint> ListPageLayout::layoutControlBanner(
    const std::shared_ptr<UIView>& pageView, const std::shared_ptr<UIView>& banner) {
    banner->setBackgroundColor(UIColorTallyvane::background());
    UIViewTallyvane::addSubviewsForAutoLayout(pageView, {banner});
    // Starts at 0 so that the table fills the page until the delegate supplies a height; a later
    // constant of 44 would push the table's top down by 44.
    auto height = banner->heightAnchor().constraintEqualToConstant(0);
    NSLayoutConstraint::activateConstraints({
        banner->topAnchor().constraintEqualToAnchor(pageView->safeAreaLayoutGuide()->topAnchor()),
        banner->leftAnchor().constraintEqualToAnchor(pageView->leftAnchor()),
        banner->rightAnchor().constraintEqualToAnchor(pageView->rightAnchor()),
        height,
    });
    return height;
}

void ListPageLayout::layoutTable(const std::shared_ptr<UIView>& pageView,
                                 const std::shared_ptr<UIView>& banner,
                                 const std::shared_ptr<UITableView>& table) {
    // Automatic height takes each row's size from its cell's own constraints.
    table->setRowHeight(UITableViewAutomaticDimension);
    ListPagesStyler::styleTableView(table);
    UIViewTallyvane::addSubviewsForAutoLayout(pageView, {table});
    NSLayoutConstraint::activateConstraints({
        table->topAnchor().constraintEqualToAnchor(banner->bottomAnchor()),
        table->leftAnchor().constraintEqualToAnchor(pageView->leftAnchor()),
        table->rightAnchor().constraintEqualToAnchor(pageView->rightAnchor()),
        table->bottomAnchor().constraintEqualToAnchor(pageView->bottomAnchor()),
    });
}

void ListPageLayout::setupControlBanner(ListViewControllerDelegate& delegate,
                                        const std::shared_ptr<UIView>& banner,
                                        const std::shared_ptr<NSLayoutConstraint>& heightConstraint,
                                        const Value& model) {
    // Existing subviews are the only sign of an earlier setup, so a delegate that adds none is
    // asked again on the next call.
    if (!banner->subviews().empty()) {
        DAVOLogManager::logInfo("Can't setup the Control Banner twice");
        return;
    }
    int height = delegate.setupControlBanner(banner, model);
    // Without a constraint the banner's content is still built, and only the height is dropped.
    if (heightConstraint) heightConstraint->setConstant(height);
}

// The mark lives in the view's tag, so views passed here must not use the tag for anything else:
// any value other than 0 reads as already used.
bool ListPageLayout::markFirstUse(const std::shared_ptr<UIView>& view) {
    if (view->tag() != 0) return false;
    view->setTag(1);
    return true;
}
