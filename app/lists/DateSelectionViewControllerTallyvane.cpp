#include "app/lists/DateSelectionViewControllerTallyvane.h"

#include "platform/uikit/DateSelectionViewController.h"

std::shared_ptr<DateSelectionViewController> DateSelectionViewControllerTallyvane::makeDateSelectionSheet(
    const std::shared_ptr<DateSelectionAction>& selectAction,
    const std::shared_ptr<DateSelectionAction>& cancelAction, const NSDate& date, UIDatePickerMode mode) {
    auto sheet = DateSelectionViewController::actionControllerWithStyle(
        DateSelectionViewControllerStyle::Light, selectAction, cancelAction);
    if (!sheet) return nullptr;
    auto picker = sheet->datePicker();
    picker->setDatePickerMode(mode);
    picker->setDate(date, false);
    picker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    sheet->setDisableBlurEffects(true);
    sheet->setDisableBlurEffectsForActions(true);
    picker->setPreferredDatePickerStyle(UIDatePickerStyle::Wheels);
    return sheet;
}
