/*
 * Ties a progress overlay to the life of an element: init creates and shows it, setText changes
 * its title and destroy dismisses it. progressModal_ is the only state, and while it is empty the
 * later calls skip the overlay.
 */
#include "app/elements/DAVODialog.h"

#include "app/elements/BlockableViewController.h"
#include "app/elements/ElementStyle.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/PageControllerLookup.h"
#include "platform/components/progressoverlay/ProgressOverlayView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewController.h"

TALLYVANE_REGISTER_CLASS(DAVODialog);

namespace {
constexpr double kTitleFontSize = 16;
}  // namespace

bool DAVODialog::init() {
    if (!DAVOElement::init()) return false;
    // The cast also gives null when there is no active controller, so that case ends in the
    // warning too.
    if (std::dynamic_pointer_cast<BlockableViewController>(PageControllerLookup::active())) {
        setupModal();
    } else {
        DAVOLogManager::logWarning(
            "Error presenting the dialog because main view controller cannot present it");
    }
    // A missing overlay does not fail initialisation: the element still exists and can be
    // addressed and destroyed.
    return true;
}

void DAVODialog::setupModal() {
    progressModal_ = std::make_shared<ProgressOverlayView>();
    progressModal_->setMode(ProgressOverlayMode::SmallIndeterminateWithTitle);
    progressModal_->titleLabel()->setFont(
        ElementStyle::callShared(&ElementStyle::appFontRegularOfSize, kTitleFontSize));
    progressModal_->setTintColor(ElementStyle::callShared(&ElementStyle::brandGreen));
    // The overlay is given its mode, font and tint first, then handed to the page, and only then
    // shown.
    if (auto page = std::dynamic_pointer_cast<BlockableViewController>(PageControllerLookup::active()))
        page->blockWithView(progressModal_);
    progressModal_->showAnimated(true);
}

bool DAVODialog::answers(DAVOElementOperation operation) const {
    return operation == DAVOElementOperation::SetText || DAVOElement::answers(operation);
}

void DAVODialog::setText(const std::string& text) {
    if (progressModal_) progressModal_->setTitleText(text);
}

void DAVODialog::destroy() {
    if (progressModal_) progressModal_->dismissAnimated(true);
    // Letting go of the overlay makes a second destroy skip the dismissal.
    progressModal_.reset();
    DAVOElement::destroy();
}
