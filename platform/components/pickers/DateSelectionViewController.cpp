/*
 * Runs a bottom sheet that offers a date picker and up to two action buttons. The picker and the
 * actions exist before the view does; loadView places them on the panel of a PickerSheetBackdrop.
 * A button tap and a tap on the dimmed page both end in tapAction, which checks that the sheet can
 * still be answered, runs the action's handler and then starts the dismissal.
 */
#include "platform/components/pickers/DateSelectionViewController.h"

#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/PickerSheetBackdrop.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kButtonHeight = 44;
}  // namespace

std::shared_ptr<DateSelectionViewController> DateSelectionViewController::actionControllerWithStyle(
    DateSelectionViewControllerStyle style, const std::shared_ptr<DateSelectionAction>& selectAction,
    const std::shared_ptr<DateSelectionAction>& cancelAction) {
    if (!selectAction) return nullptr;
    return std::make_shared<DateSelectionViewController>(style, selectAction, cancelAction);
}

DateSelectionViewController::DateSelectionViewController(DateSelectionViewControllerStyle style,
                                                         std::shared_ptr<DateSelectionAction> selectAction,
                                                         std::shared_ptr<DateSelectionAction> cancelAction)
    : style_(style),
      selectAction_(std::move(selectAction)),
      cancelAction_(std::move(cancelAction)),
      datePicker_(std::make_shared<UIDatePicker>()) {
    // This style leaves the page below in place, so it shows through the dimming.
    setModalPresentationStyle(UIModalPresentationStyle::OverFullScreen);
}

std::shared_ptr<UIView> DateSelectionViewController::contentView() const {
    return datePicker_;
}

bool DateSelectionViewController::disableBlurEffectsForActions() const {
    // A missing cancel action counts as disabled, so the select action alone then decides. The
    // select action is used without a null check, which relies on the test in
    // actionControllerWithStyle.
    return selectAction_->disableBlurEffects() && (!cancelAction_ || cancelAction_->disableBlurEffects());
}

void DateSelectionViewController::setDisableBlurEffectsForActions(bool disable) {
    selectAction_->setDisableBlurEffects(disable);
    if (cancelAction_) cancelAction_->setDisableBlurEffects(disable);
}

std::shared_ptr<DateSelectionAction> DateSelectionViewController::actionWithTitle(
    const std::string& title) const {
    // The select action is looked at first, so it wins when both carry the same title.
    for (const auto& action : {selectAction_, cancelAction_}) {
        if (action && action->title() == title) return action;
    }
    return nullptr;
}

bool DateSelectionViewController::tapAction(const std::shared_ptr<DateSelectionAction>& action) {
    // The null test must stay first: without a cancel action, cancelAction_ is null too, and a
    // null action would match it. A dimmed-page tap on such a sheet ends here.
    if (!action || (action != selectAction_ && action != cancelAction_)) return false;
    if (!presentingViewController() || isBeingDismissed()) return false;
    auto self = sharedFromThis<DateSelectionViewController>();
    // The handler runs while the sheet is still presented, so it can read the picker's date from
    // it.
    if (action->handler()) action->handler()(self);
    dismissViewControllerAnimated(true, nullptr);
    return true;
}

// The dimmed page over the whole screen and on it, across the bottom, the picker over the
// buttons, the select button on the right.
void DateSelectionViewController::loadView() {
    // The closures below end up in views this sheet owns, so a strong pointer to the sheet would
    // keep it alive for good.
    std::weak_ptr<DateSelectionViewController> weak = sharedFromThis<DateSelectionViewController>();
    CGSize picker = datePicker_->bounds().size;
    auto backdrop = PickerSheetBackdrop::make("dateSelection", picker.height + kButtonHeight, [weak] {
        if (auto sheet = weak.lock()) sheet->tapAction(sheet->cancelAction_);
    });
    const auto& panel = backdrop.panel;
    double width = panel->bounds().width();
    datePicker_->setFrame(CGRect(0, 0, width, picker.height));
    datePicker_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    panel->addSubview(datePicker_);
    double half = width / 2;
    for (const auto& action : {cancelAction_, selectAction_}) {
        if (!action) continue;
        auto button = std::static_pointer_cast<UIButton>(action->view());
        // With a panel 390 wide, cancel takes 0 to 195 and select 195 to 390. Without a cancel
        // action the left half stays empty.
        button->setFrame(CGRect(action == selectAction_ ? half : 0, picker.height, half, kButtonHeight));
        // The action owns its button, so a strong capture here would form a cycle.
        std::weak_ptr<DateSelectionAction> weakAction = action;
        button->addTarget(
            std::weak_ptr<void>(),
            [weak, weakAction] {
                auto sheet = weak.lock();
                if (sheet) sheet->tapAction(weakAction.lock());
            },
            UIControlEventTouchUpInside);
        panel->addSubview(button);
    }
    panel_ = panel;
    setView(backdrop.view);
}
