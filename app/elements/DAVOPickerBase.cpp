/*
 * Runs the panel of an element that picks a value, from the tap on its button to the closing.
 * showPicker() builds the panel and shows it in one of two ways, chosen by the screen's width
 * class at that moment; createdInCompactSize_ remembers which, so that closing undoes the same
 * one. pickerContainer_ is the open state: while it is set, showPicker() does nothing, and the
 * closing paths end in finishDismissing(), which clears it. A kind's choice has to be read with
 * updateValueFromPicker() before that, because finishDismissing() also calls clearPicker().
 */
#include "app/elements/DAVOPickerBase.h"

#include "app/elements/DAVOElementManager.h"
#include "app/elements/StyledButton.h"
#include "app/runtime/DAVO.h"
#include "app/runtime/PageControllerLookup.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIPopoverPresentationController.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIViewController.h"

namespace {
constexpr double kPanelSlideDuration = 0.3;

std::shared_ptr<UIView> activePageView() {
    auto active = PageControllerLookup::active();
    return active ? active->view() : nullptr;
}
}  // namespace

bool DAVOPickerBase::init() {
    if (!DAVOElement::init()) return false;
    auto made = StyledButton::button();
    made->imageView()->setContentMode(UIViewContentMode::ScaleAspectFit);
    made->setTitle("Select", UIControlStateNormal);
    // The action holds the element weakly, so the button does not keep it alive; a tap after the
    // element is gone finds nothing to lock. shared_from_this() needs the element to be owned by a
    // shared_ptr already when init() runs.
    std::weak_ptr<DAVOElement> weak = shared_from_this();
    made->addTarget(
        weak,
        [weak] {
            if (auto self = std::dynamic_pointer_cast<DAVOPickerBase>(weak.lock())) self->showPicker();
        },
        UIControlEventTouchUpInside);
    setView(made);
    return true;
}

// Null while there is no view or when the view is of another type, which is why each caller checks
// the result first.
std::shared_ptr<StyledButton> DAVOPickerBase::button() const {
    return std::dynamic_pointer_cast<StyledButton>(view());
}

// A kind's own answers() looks at its operations first and falls back to this list, which in turn
// falls back to the base element's.
bool DAVOPickerBase::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetFontColor:
        case DAVOElementOperation::SetEnabled:
        case DAVOElementOperation::SetBackgroundColor:
        case DAVOElementOperation::PageHasNewFirstResponder:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVOPickerBase::setTextAlignment(int alignment) {
    if (auto target = button()) target->setTextAlignment(alignment);
}

bool DAVOPickerBase::simulateClick() {
    auto target = button();
    return target && target->simulateClick();
}

void DAVOPickerBase::setPaddingTop(float top, float right, float bottom, float left) {
    if (auto target = button()) target->setPaddingTop(top, right, bottom, left);
}

void DAVOPickerBase::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (auto target = button()) target->setBackgroundColor(std::move(color));
}

void DAVOPickerBase::setOnClickBackgroundColor(std::shared_ptr<UIColor> color) {
    if (auto target = button()) target->setOnClickBackgroundColor(std::move(color));
}

void DAVOPickerBase::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    if (auto target = button()) target->setBorderWidth(width, std::move(color));
}

void DAVOPickerBase::setBorderRadius(float radius) {
    if (auto target = button()) target->setBorderRadius(radius);
}

void DAVOPickerBase::setFontColor(std::shared_ptr<UIColor> color) {
    if (auto target = button()) target->setTitleColor(std::move(color), UIControlStateNormal);
}

void DAVOPickerBase::setEnabled(bool enabled) {
    if (auto target = button()) target->setEnabled(enabled);
}

// Closes the panel whichever element took the focus. The picker's current position is not taken as
// the value on this path.
void DAVOPickerBase::pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) {
    if (pickerContainer_) dismissPickerAnimated(true);
}

void DAVOPickerBase::destroy() {
    // The panel goes before the base teardown, with a zero-length slide in the compact case, and
    // the choice is not taken.
    if (pickerContainer_) dismissPickerAnimated(false);
    DAVOElement::destroy();
}

void DAVOPickerBase::showPicker() {
    auto target = button();
    // pickerContainer_ is cleared only when a closing slide ends, so a tap during the slide is
    // ignored as well.
    if (!target || pickerContainer_) return;
    target->setSelected(true);
    auto self = std::static_pointer_cast<DAVOPickerBase>(shared_from_this());
    // Announced before pickerContainer_ is set: should the notice come back to this element, its
    // own handler finds no panel and does not close the one about to open.
    DAVOElementManager::instance().pageHasNewFirstResponder(self);

    auto panel = std::make_shared<UIView>();
    panel->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    panel->setBackgroundColor(UIColor::whiteColor());
    pickerContainer_ = panel;
    // Recorded once per opening. If the width class changes while the panel is open, closing still
    // follows the way it was opened.
    auto root = PageControllerLookup::root();
    createdInCompactSize_ =
        root && root->traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::Compact;

    int offset = 0;
    if (createdInCompactSize_) {
        auto toolbar = std::make_shared<UIToolbar>();
        toolbar->setTranslucent(false);
        toolbar->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
        panel->addSubview(toolbar);
        // The toolbar needs its fitted height here, since it is read below as the picker's offset.
        toolbar->sizeToFit();
        auto done = std::make_shared<UIBarButtonItem>("Done", UIBarButtonItemStyle::Done);
        std::weak_ptr<DAVOPickerBase> weak = self;
        done->setTarget(std::weak_ptr<void>(weak), [weak](const std::shared_ptr<UIBarButtonItem>&) {
            if (auto element = weak.lock()) element->save();
        });
        // The flexible space takes the free width and pushes Done to the far end.
        toolbar->setItems({std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), done},
                          false);
        offset = static_cast<int>(toolbar->frame().height());
    }
    auto picker = createPickerIn(panel, offset);
    if (!picker) return;

    if (createdInCompactSize_) {
        auto page = activePageView();
        if (!page) return;
        CGSize size = page->bounds().size;
        // The panel starts just under the page's bottom edge and slides up by its own height. With
        // a page 800 high, a toolbar of 44 and a picker of 216, it is 260 high, starts at y 800
        // and stops at y 540.
        panel->setFrame(CGRect(0, size.height, size.width, offset + picker->frame().height()));
        CGRect pickerFrame = picker->frame();
        picker->setFrame(CGRect(pickerFrame.minX(), pickerFrame.minY(), size.width, pickerFrame.height()));
        page->addSubview(panel);
        double height = panel->frame().height();
        UIView::animate(
            kPanelSlideDuration,
            [panel, size, height] { panel->setFrame(CGRect(0, size.height - height, size.width, height)); },
            [panel, weak = std::weak_ptr<StyledButton>(target)](bool finished) {
                // The page is told only after a slide that ran to its end, and only if the button
                // still exists; the animation holds the button weakly.
                auto shownBy = weak.lock();
                if (finished && shownBy) DAVO::instance().bottomPanelDidShow(panel->frame().size, shownBy);
            });
        return;
    }

    panel->setBackgroundColor(UIColor::whiteColor());
    auto active = PageControllerLookup::active();
    if (!active) return;
    auto popover = std::make_shared<UIViewController>();
    popover->setView(panel);
    popover->setModalPresentationStyle(UIModalPresentationStyle::Popover);
    // The controller is kept only weakly, so once it is gone, closing skips the dismissal and goes
    // straight to finishDismissing().
    ppc_ = popover->popoverPresentationController();
    ppc_->setSourceView(active->view());
    // The button's frame is in its superview's coordinates, while the popover needs the rectangle
    // in those of the source view.
    ppc_->setSourceRect(active->view()->convertRectFromView(target->frame(), target->superview()));
    ppc_->setPermittedArrowDirections(UIPopoverArrowDirectionUp | UIPopoverArrowDirectionRight);
    // This pointer shares the element's ownership count but points at its delegate interface.
    ppc_->setDelegate(std::shared_ptr<UIPopoverPresentationControllerDelegate>(self, this));
    popoverController_ = popover;
    active->presentViewController(popover, true, nullptr);
}

void DAVOPickerBase::dismissPickerAnimated(bool animated) {
    auto panel = pickerContainer_;
    if (!panel) return;
    auto self = std::static_pointer_cast<DAVOPickerBase>(shared_from_this());
    if (createdInCompactSize_) {
        auto page = activePageView();
        // Without an active page the panel's own bottom edge serves as the page height: at y 540
        // and 260 high it gives 800, so the panel still moves down by its full height.
        double pageHeight = page ? page->bounds().height() : panel->frame().maxY();
        CGRect frame = panel->frame();
        // A closing without animation takes the same route with a duration of 0. The completion
        // holds the element and the panel strongly and ignores whether the slide finished, so the
        // cleanup runs even after an interrupted one.
        UIView::animate(
            animated ? kPanelSlideDuration : 0,
            [panel, frame, pageHeight] {
                panel->setFrame(CGRect(0, pageHeight, frame.width(), frame.height()));
            },
            [self, panel](bool) { self->finishDismissing(panel); });
        return;
    }
    // Once the popover shows, it is itself the active controller: it dismisses itself.
    auto popover = popoverController_.lock();
    // A popover that is not presented, or is already on its way out, is not dismissed a second
    // time. The cleanup below does not wait for the dismissal to end.
    if (popover && popover->presentingViewController() && !popover->isBeingDismissed())
        popover->dismissViewControllerAnimated(true, nullptr);
    finishDismissing(panel);
}

// The panel leaves the page, wheel included, and in the compact case the page's scroll view
// gets back the insets it had before the panel.
void DAVOPickerBase::finishDismissing(const std::shared_ptr<UIView>& panel) {
    // Two dismiss calls during one slide bring two completions. The first clears pickerContainer_;
    // the second then finds it empty, or holding a newer panel, and must leave that one alone.
    if (!panel || panel != pickerContainer_) return;
    panel->setAutoresizingMask(UIViewAutoresizingNone);
    panel->setFrame(CGRect());
    panel->removeFromSuperview();
    // When the popover was closed by the user, `panel` is a reference to pickerContainer_ itself
    // and becomes null here. Whatever needs the panel has to come before this line.
    pickerContainer_.reset();
    ppc_.reset();
    popoverController_.reset();
    clearPicker();
    auto target = button();
    if (target) target->setSelected(false);
    // Only the compact panel was reported as a bottom panel, so only its closing is reported.
    if (createdInCompactSize_ && target) DAVO::instance().bottomPanelWillHide(target);
}

void DAVOPickerBase::save() {
    // The choice is read while the picker still exists; the dismissal ends by forgetting it.
    updateValueFromPicker();
    dismissPicker();
}

void DAVOPickerBase::popoverPresentationControllerDidDismissPopover(
    UIPopoverPresentationController& popover) {
    // Already cleared when the code closed the panel itself, so the script handlers run only for a
    // closing by the user.
    if (!pickerContainer_) return;
    updateValueFromPicker();
    // The panel is fully closed before the handlers run, so a handler that opens it again is not
    // stopped by the check in showPicker().
    finishDismissing(pickerContainer_);
    callOnClickHandler(getValue());
    callOnBlurHandler();
}
