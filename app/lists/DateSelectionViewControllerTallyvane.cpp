/*
 * Makes date sheets and presents the common one with Select and Cancel. showSelectOrCancelSheet
 * builds and colours both actions, passes them to makeDateSelectionSheet for the sheet and its
 * picker, and presents the result from the active page.
 */
#include "app/lists/DateSelectionViewControllerTallyvane.h"

#include "app/pagecore/ViewManager.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIViewController.h"

namespace {
// An action whose view is not a UIButton keeps its own title colour.
void colourTitle(const std::shared_ptr<DateSelectionAction>& action, const std::shared_ptr<UIColor>& colour) {
    if (auto button = std::dynamic_pointer_cast<UIButton>(action->view()))
        button->setTitleColor(colour, UIControlStateNormal);
}
}  // namespace

std::shared_ptr<DateSelectionViewController> DateSelectionViewControllerTallyvane::makeDateSelectionSheet(
    const std::shared_ptr<DateSelectionAction>& selectAction,
    const std::shared_ptr<DateSelectionAction>& cancelAction, const NSDate& date, UIDatePickerMode mode) {
    auto sheet = DateSelectionViewController::actionControllerWithStyle(
        DateSelectionViewControllerStyle::Light, selectAction, cancelAction);
    // Checked before the picker is touched, and passed on so that the caller can skip presenting.
    if (!sheet) return nullptr;
    auto picker = sheet->datePicker();
    picker->setDatePickerMode(mode);
    // Without animation, so the picker opens at the date instead of turning to it.
    picker->setDate(date, false);
    picker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::Light);
    sheet->setDisableBlurEffects(true);
    sheet->setDisableBlurEffectsForActions(true);
    picker->setPreferredDatePickerStyle(UIDatePickerStyle::Wheels);
    return sheet;
}

void DateSelectionViewControllerTallyvane::showSelectOrCancelSheet(
    std::function<void(const std::shared_ptr<DateSelectionViewController>& sheet)> onSelect,
    const NSDate& date, UIDatePickerMode mode) {
    auto select =
        std::make_shared<DateSelectionAction>("Select", DateSelectionActionStyle::Done, std::move(onSelect));
    colourTitle(select, UIColorTallyvane::brandGreen());
    // Cancel gets an empty handler, so no callback tells the caller that the sheet was cancelled.
    auto cancel =
        std::make_shared<DateSelectionAction>("Cancel", DateSelectionActionStyle::Cancel,
                                              [](const std::shared_ptr<DateSelectionViewController>&) {});
    colourTitle(cancel, UIColorTallyvane::brandRed());
    auto sheet = makeDateSelectionSheet(select, cancel, date, mode);
    auto page = ViewManager::getActiveViewController();
    // Without a page or a sheet the call ends quietly and onSelect does not run.
    if (page && sheet) page->presentViewController(sheet, true, nullptr);
}
