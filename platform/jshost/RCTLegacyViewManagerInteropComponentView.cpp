/*
 * Wraps a view made by RCTViewManagerRegistry inside a component: property updates go on to the
 * registry by module name, and recycling swaps the wrapped view for another.
 */
#include "platform/jshost/RCTLegacyViewManagerInteropComponentView.h"

#include "platform/jshost/RCTViewManagerRegistry.h"

void RCTLegacyViewManagerInteropComponentView::finishInitialization() {
    // Recycling runs this again, so the earlier view has to leave before managedView_ is
    // overwritten, or it would stay behind as a second subview.
    if (managedView_) managedView_->removeFromSuperview();
    managedView_ = RCTViewManagerRegistry::shared().makeView(moduleName_, Value());
    if (managedView_) addSubview(managedView_);
}

void RCTLegacyViewManagerInteropComponentView::updateProps(const SharedProps& props,
                                                           const SharedProps& oldProps) {
    RCTViewComponentView::updateProps(props, oldProps);
    if (managedView_ && props)
        RCTViewManagerRegistry::shared().setProperties(moduleName_, *managedView_, props->rawProps);
}

void RCTLegacyViewManagerInteropComponentView::prepareForRecycle() {
    RCTViewComponentView::prepareForRecycle();
    finishInitialization();
}
