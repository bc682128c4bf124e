/*
 * Hands each layout pass to the mounting manager while it is alive.
 */
#include "platform/jshost/RCTRootView.h"

#include "platform/jshost/RCTMountingManager.h"

void RCTRootView::layoutSubviews() {
    if (auto mountingManager = mountingManager_.lock()) mountingManager->layoutRootComponents(bounds().size);
}
