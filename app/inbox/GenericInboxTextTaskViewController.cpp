/*
 * Routes taps on a typed-answer card either to expansion or to the input, and wires a button that
 * reports to the Inbox page. The tap decision calls getTextComponent and animateInputComponent,
 * and adding the button calls releaseInputTrailingConstraint, so a kind must override each hook
 * before those paths run. The bottom view has to be set before the button is added, because the
 * button is placed inside it.
 */
#include "app/inbox/GenericInboxTextTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"

namespace {
constexpr double kAddContactButtonSize = 24;
}  // namespace

void GenericInboxTextTaskViewController::stopWithoutBottomView(const std::string& nibName) {
    ProgramFault::stop(nibName + " is not loaded");
}

void GenericInboxTextTaskViewController::addAddContactButton(const std::shared_ptr<UIView>& above,
                                                             const std::shared_ptr<UIView>& after) {
    auto button = std::make_shared<UIButton>();
    button->setImage(UIImage::imageNamed("import_contact"), UIControlStateNormal);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    addContactButton_ = button;
    if (bottomView_) bottomView_->addSubview(button);
    // With the top of `above` at y 100 and its trailing edge at x 300, the button spans y 71 to 95
    // and x 276 to 300, so `after` ends at x 272.
    NSLayoutConstraint::activateConstraints({
        button->bottomAnchor().constraintEqualToAnchor(above->topAnchor(), -5),
        button->trailingAnchor().constraintEqualToAnchor(above->trailingAnchor()),
        button->widthAnchor().constraintEqualToConstant(kAddContactButtonSize),
        button->heightAnchor().constraintEqualToConstant(kAddContactButtonSize),
    });
    // Must precede the new leading constraint; otherwise `after` would be held by its old trailing
    // edge and by the button at once.
    releaseInputTrailingConstraint();
    button->leadingAnchor().constraintEqualToAnchor(after->trailingAnchor(), 4)->setActive(true);
    std::weak_ptr<GenericInboxTextTaskViewController> weak =
        sharedFromThis<GenericInboxTextTaskViewController>();
    // The handler holds the controller weakly because the controller owns the button; a strong
    // capture would form a cycle.
    button->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->onAddContactButtonTapped();
        },
        UIControlEventTouchUpInside);
}

void GenericInboxTextTaskViewController::onAddContactButtonTapped() {
    auto page = inboxViewController();
    // Without a page or a task index the tap is dropped.
    if (page && taskIndex()) page->invokeOnTaskAddContactButtonTapped(*taskIndex());
}

std::shared_ptr<UIView> GenericInboxTextTaskViewController::getTextComponent() {
    // Only a programming error gets here: every text kind provides the operation.
    ProgramFault::stop("Missing getTextComponent implementation");
}

void GenericInboxTextTaskViewController::animateInputComponent() {
    ProgramFault::stop("Missing animateInputComponent implementation");
}

void GenericInboxTextTaskViewController::releaseInputTrailingConstraint() {
    ProgramFault::stop("Missing releaseInputTrailingConstraint implementation");
}

bool GenericInboxTextTaskViewController::shouldToggleExpansion(CGPoint point) {
    if (!genericInboxTask()->isExpanded()) return true;
    auto component = getTextComponent();
    // Tested before the tap's position, so during typing even a header tap leaves the card open.
    if (component && component->isFirstResponder()) {
        animateInputComponent();
        return false;
    }
    auto screenView = view();
    // The point is in the screen view's coordinates, hence the conversion of the bounds.
    if (bottomView_ && bottomView_->convertRectToView(bottomView_->bounds(), screenView).contains(point)) {
        animateInputComponent();
        return false;
    }
    screenView->endEditing(true);
    return isInOpenCloseTapArea(point);
}
