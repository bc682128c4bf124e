#pragma once

#include <memory>
#include <string>

#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIViewController.h"

class DateSelectionAction;
class UIDatePicker;
class UIView;

// The sheet's look.
enum class DateSelectionViewControllerStyle { Light, Dark };

// A sheet across the bottom of the screen holding a date picker (its content view) over a row of
// action buttons, a cancel and a select action, the page under it dimmed and out of reach.
// Presented like any controller. Choosing an action (a tap on its button) runs the action's
// handler with the sheet and then dismisses the sheet; a tap on the dimmed page chooses the
// cancel action (a sheet without one stays until its select action is chosen). Main thread only.
class DateSelectionViewController : public UIViewController, public OutsideTapTarget {
public:
    // None without a select action: such a sheet could never be answered.
    static std::shared_ptr<DateSelectionViewController> actionControllerWithStyle(
        DateSelectionViewControllerStyle style, const std::shared_ptr<DateSelectionAction>& selectAction,
        const std::shared_ptr<DateSelectionAction>& cancelAction);

    DateSelectionViewController(DateSelectionViewControllerStyle style,
                                std::shared_ptr<DateSelectionAction> selectAction,
                                std::shared_ptr<DateSelectionAction> cancelAction);

    DateSelectionViewControllerStyle style() const { return style_; }
    const std::shared_ptr<DateSelectionAction>& selectAction() const { return selectAction_; }
    // None when the sheet was made without one.
    const std::shared_ptr<DateSelectionAction>& cancelAction() const { return cancelAction_; }
    const std::shared_ptr<UIDatePicker>& datePicker() const { return datePicker_; }
    // The same view as datePicker.
    std::shared_ptr<UIView> contentView() const;

    bool disableBlurEffects() const { return disableBlurEffects_; }
    void setDisableBlurEffects(bool disable) { disableBlurEffects_ = disable; }
    // Switches the blur of every action's button.
    bool disableBlurEffectsForActions() const;
    void setDisableBlurEffectsForActions(bool disable);

    // The user chooses the action: false when it is not one of this sheet's or the sheet is not
    // presented (or already leaving).
    bool tapAction(const std::shared_ptr<DateSelectionAction>& action);
    // This sheet's action with that title.
    std::shared_ptr<DateSelectionAction> actionWithTitle(const std::string& title) const;

    void loadView() override;
    // The sheet across the bottom, beside which a tap cancels.
    std::shared_ptr<UIView> outsideTapContent() const override { return panel_.lock(); }

private:
    DateSelectionViewControllerStyle style_;
    std::shared_ptr<DateSelectionAction> selectAction_;
    std::shared_ptr<DateSelectionAction> cancelAction_;
    std::shared_ptr<UIDatePicker> datePicker_;
    bool disableBlurEffects_ = false;
    std::weak_ptr<UIView> panel_;
};
