/*
 * Arranges a primary and a secondary child controller in one view, or the primary alone when
 * collapsed. The child list itself is the record of the columns, first the primary and then the
 * secondary, so the order of adding matters. Appearance and trait changes go through
 * updateForSizeClass, which collapses or expands when the width and collapsed_ disagree. Changes
 * to the columns or the mode end in layoutColumns, which alone sets the column frames and does
 * nothing until the view is loaded.
 */
#include "platform/uikit/UISplitViewController.h"

#include <algorithm>

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UILayoutContainerView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UISplitViewControllerDelegate.h"
#include "platform/uikit/UIView.h"

namespace {
// Takes a column out of the split view. Its view is removed only while it sits directly in the
// split view, since another container may have taken it over, and is not loaded just for this. The
// parent link is cut without a check, so the column must still be a child of the split view
// controller.
void dropColumn(const std::shared_ptr<UIViewController>& column, const std::shared_ptr<UIView>& splitView) {
    if (!column) return;
    auto view = column->viewIfLoaded();
    if (view && splitView && view->superview() == splitView) view->removeFromSuperview();
    column->removeFromParentViewController();
}
}  // namespace

UISplitViewController::UISplitViewController() = default;

UISplitViewController::~UISplitViewController() = default;

void UISplitViewController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (controllers.size() > 2) controllers.resize(2);
    auto self = sharedFromThis<UIViewController>();
    // A copy, because dropColumn changes the child list while the loop runs.
    auto current = childViewControllers();
    for (const auto& column : current) {
        if (std::find(controllers.begin(), controllers.end(), column) == controllers.end())
            dropColumn(column, viewIfLoaded());
    }
    // Kept columns that would end up out of order are added again in their new place.
    auto kept = childViewControllers();
    // Going from [B] to [A, B], the kept B differs from the first new column A, so B is dropped
    // and the loop below adds A, then B. Going from [A] to [A, C] leaves A untouched.
    if (!std::equal(kept.begin(), kept.end(), controllers.begin(), controllers.begin() + kept.size())) {
        for (const auto& column : kept) dropColumn(column, viewIfLoaded());
    }
    for (const auto& column : controllers) {
        // Columns still in place are skipped. For a new one the order is UIKit's for containment:
        // the child is added, then its view, and only then is it told that it has moved.
        if (column && column->parentViewController() != self) {
            addChildViewController(column);
            if (isViewLoaded()) view()->addSubview(column->view());
            column->didMoveToParentViewController(self);
        }
    }
    if (!isViewLoaded()) return;
    // Before the view has appeared the width is not applied here; viewWillAppear does that.
    if (isAppeared()) {
        // Two new columns in a compact width collapse again.
        if (collapsed_ && childViewControllers().size() > 1) collapsed_ = false;
        updateForSizeClass();
    }
    layoutColumns();
}

void UISplitViewController::setPreferredDisplayMode(UISplitViewControllerDisplayMode mode) {
    preferredDisplayMode_ = mode;
    layoutColumns();
}

UISplitViewControllerDisplayMode UISplitViewController::displayMode() const {
    return preferredDisplayMode_ == UISplitViewControllerDisplayMode::Automatic
               ? UISplitViewControllerDisplayMode::OneBesideSecondary
               : preferredDisplayMode_;
}

// With no columns the controller becomes the primary one. When collapsed there is no second column
// to fill, so the primary column shows it in its own way. Otherwise it replaces the secondary
// column.
void UISplitViewController::showDetailViewController(const std::shared_ptr<UIViewController>& controller,
                                                     const std::shared_ptr<UIResponder>&) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!controller) return;
    const auto& columns = childViewControllers();
    if (columns.empty()) {
        setViewControllers({controller});
    } else if (collapsed_) {
        columns.front()->showViewController(controller);
    } else {
        setSecondary(controller);
        layoutColumns();
    }
}

void UISplitViewController::loadView() {
    auto view = std::make_shared<UILayoutContainerView>(UIScreen::mainScreen().bounds());
    // The view keeps this closure and the controller keeps the view, so a strong pointer would
    // make a cycle and neither would be freed.
    std::weak_ptr<UISplitViewController> weak = sharedFromThis<UISplitViewController>();
    view->setLayout([weak] {
        if (auto self = weak.lock()) self->layoutColumns();
    });
    setView(view);
    // Columns set before the view was loaded have not had their views added yet.
    for (const auto& column : childViewControllers()) view->addSubview(column->view());
    layoutColumns();
}

void UISplitViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    updateForSizeClass();
}

void UISplitViewController::traitCollectionDidChange(const UITraitCollection& previous) {
    UIViewController::traitCollectionDidChange(previous);
    // Without a loaded view the change is not acted on; viewWillAppear reads the traits again.
    if (isViewLoaded()) updateForSizeClass();
}

void UISplitViewController::updateForSizeClass() {
    bool compact = traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::Compact;
    // Acts only on a mismatch, so repeated calls in the same width do not ask the delegate again.
    if (compact && !collapsed_) {
        collapse();
    } else if (!compact && collapsed_) {
        expand();
    }
}

void UISplitViewController::collapse() {
    // Set before the delegate is asked, so a layout or a showDetailViewController made from its
    // callback already sees the collapsed state.
    collapsed_ = true;
    auto columns = childViewControllers();
    if (columns.size() >= 2) {
        auto primary = columns[0];
        auto secondary = columns[1];
        auto delegate = delegate_.lock();
        bool handled =
            delegate && delegate->splitViewControllerCollapseSecondaryViewControllerOntoPrimaryViewController(
                            *this, secondary, primary);
        // A true answer from the delegate replaces the primary column's own merging. Either way, a
        // secondary column that is still a child here is dropped below.
        if (!handled) primary->collapseSecondaryViewControllerForSplitViewController(secondary, *this);
        // Taken in by the primary column, the secondary one already has a new parent.
        if (secondary->parentViewController() == sharedFromThis<UIViewController>())
            dropColumn(secondary, viewIfLoaded());
    }
    layoutColumns();
}

void UISplitViewController::expand() {
    collapsed_ = false;
    auto columns = childViewControllers();
    // With two columns still present there is nothing to separate. With one, the delegate is asked
    // first and then the primary column; if neither gives a controller, the primary keeps the full
    // width.
    if (columns.size() == 1) {
        auto primary = columns[0];
        std::shared_ptr<UIViewController> secondary;
        if (auto delegate = delegate_.lock()) {
            secondary = delegate->splitViewControllerSeparateSecondaryViewControllerFromPrimaryViewController(
                *this, primary);
        }
        if (!secondary) secondary = primary->separateSecondaryViewControllerForSplitViewController(*this);
        if (secondary) setSecondary(secondary);
    }
    layoutColumns();
}

// Expects a controller, not null. A different secondary column is dropped first, so the new one is
// added second in the child list, where the layout looks for it.
void UISplitViewController::setSecondary(const std::shared_ptr<UIViewController>& secondary) {
    auto self = sharedFromThis<UIViewController>();
    auto columns = childViewControllers();
    if (columns.size() >= 2 && columns[1] != secondary) dropColumn(columns[1], viewIfLoaded());
    if (secondary->parentViewController() == self) return;
    addChildViewController(secondary);
    if (isViewLoaded()) view()->addSubview(secondary->view());
    secondary->didMoveToParentViewController(self);
}

void UISplitViewController::layoutColumns() {
    auto view = viewIfLoaded();
    if (!view) return;
    const auto& columns = childViewControllers();
    if (columns.empty()) return;
    CGRect bounds = view->bounds();
    auto primaryView = columns[0]->view();
    // Undoes the hiding that an earlier pass in SecondaryOnly may have left, also for the
    // collapsed case, which returns early.
    primaryView->setHidden(false);
    if (columns.size() < 2 || collapsed_) {
        primaryView->setFrame(bounds);
        return;
    }
    auto secondaryView = columns[1]->view();
    // In bounds narrower than the constant the primary takes the whole width, and side by side the
    // secondary's width comes out as 0, not negative.
    double primaryWidth = std::min(kPrimaryColumnWidth, bounds.width());
    switch (displayMode()) {
        case UISplitViewControllerDisplayMode::SecondaryOnly:
            secondaryView->setFrame(bounds);
            primaryView->setHidden(true);
            break;
        case UISplitViewControllerDisplayMode::OneOverSecondary:
            secondaryView->setFrame(bounds);
            primaryView->setFrame(CGRect(0, 0, primaryWidth, bounds.height()));
            // Both views share the left part of the bounds, and a secondary view added later would
            // otherwise cover the primary.
            view->bringSubviewToFront(primaryView);
            break;
        default:
            primaryView->setFrame(CGRect(0, 0, primaryWidth, bounds.height()));
            secondaryView->setFrame(CGRect(primaryWidth, 0, bounds.width() - primaryWidth, bounds.height()));
            break;
    }
}
