#include "tests/shell/ControlRowsListViewControllerDelegate.h"

#include "app/lists/GenericDateTimePickerListItem.h"
#include "app/lists/GenericDateTimePickerViewCell.h"
#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/GenericSingleButtonListItem.h"
#include "app/lists/GenericSingleButtonViewCell.h"
#include "app/lists/GenericToggleListItem.h"
#include "app/lists/GenericToggleViewCell.h"
#include "app/lists/GenericTwoButtonFooterListItem.h"
#include "app/lists/GenericTwoButtonFooterViewCell.h"
#include "app/lists/LoadingListItem.h"
#include "app/uikit/ExpensePagesStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/LoadingListItemViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/TestPageListViewControllerDelegate.h"

TALLYVANE_REGISTER_CLASS(ControlRowsListViewControllerDelegate);

namespace {
const char* const kNibs[][2] = {
    {"generic.toggle", "GenericToggleViewCell"},
    {"generic_toggle_menu_item", "GenericToggleViewCell"},
    {"generic.single_button", "GenericSingleButtonViewCell"},
    {"generic.two_button_footer", "GenericTwoButtonFooterViewCell"},
    {"generic_placeholder", "GenericPlaceholderViewCell"},
    {"generic.date_time_picker", "GenericDateTimePickerViewCell"},
    {"loadingMore", "LoadingListItemViewCell"},
};

ScriptValue callback(const Value& function) {
    return ScriptValue::fromWrappedValue(function);
}

void fillExpenseToggle(GenericToggleViewCell& cell, const GenericToggleListItem& row) {
    cell.titleLabel()->setText(row.title().value_or(""));
    cell.setOnToggleChangedCallback(callback(row.onToggleChangedCallback()));
    cell.setHasViolation(row.hasViolation());
    if (auto state = row.toggleState()) cell.setToggleState(*state);
    cell.setReadonly(row.isReadonly());
}

void fillSettingsToggle(GenericToggleViewCell& cell, const GenericToggleListItem& row) {
    cell.titleLabel()->setText(row.title().value_or(""));
    cell.setOnToggleChangedCallback(callback(row.onToggleChangedCallback()));
    cell.setOnRowSelectedCallback(callback(row.onRowSelectedCallback()));
    if (auto state = row.toggleState()) cell.setToggleState(*state);
    cell.setSeparatorLineVisibility(!row.isSectionFooter());
}
}  // namespace

void ControlRowsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    for (const auto& [type, nib] : kNibs) tableView->registerNib(UINib::nibWithNibName(nib), type);
}

std::shared_ptr<BaseListItem> ControlRowsListViewControllerDelegate::makeListItem(const Value& model) {
    const Value* type = model.find("type");
    std::string name = type && type->isString() ? type->asString() : "";
    if (name == "generic.toggle" || name == "generic_toggle_menu_item")
        return std::make_shared<GenericToggleListItem>(model);
    if (name == "generic.single_button") return std::make_shared<GenericSingleButtonListItem>(model);
    if (name == "generic.two_button_footer") return std::make_shared<GenericTwoButtonFooterListItem>(model);
    if (name == "generic_placeholder") return std::make_shared<GenericPlaceholderListItem>(model);
    if (name == "generic.date_time_picker") return std::make_shared<GenericDateTimePickerListItem>(model);
    if (name == "loadingMore") return std::make_shared<LoadingListItem>(model);
    return std::make_shared<TestListItem>(model);
}

void ControlRowsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                      const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item->type();
    if (auto toggle = std::dynamic_pointer_cast<GenericToggleViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericToggleListItem>(item);
        if (type == "generic.toggle") {
            fillExpenseToggle(*toggle, *row);
            ExpensePagesStyler::styleMiddleCard(toggle);
        } else {
            ListPagesStyler::styleToggleRowCell(toggle, row->isSectionHeader(), row->isSectionFooter());
            fillSettingsToggle(*toggle, *row);
        }
    } else if (auto single = std::dynamic_pointer_cast<GenericSingleButtonViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericSingleButtonListItem>(item);
        single->button()->setTitle(row->buttonLabel(), UIControlStateNormal);
        single->setOnButtonPressedCallback(callback(row->onButtonPressedCallback()));
    } else if (auto footer = std::dynamic_pointer_cast<GenericTwoButtonFooterViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericTwoButtonFooterListItem>(item);
        footer->leftButton()->setTitle(row->leftButtonTitle().value_or(""), UIControlStateNormal);
        footer->rightButton()->setTitle(row->rightButtonTitle().value_or(""), UIControlStateNormal);
        footer->setOnLeftButtonTapCallback(callback(row->onLeftButtonTapCallback()));
        footer->setOnRightButtonTapCallback(callback(row->onRightButtonTapCallback()));
        footer->setButtonsVisible(!row->isLeftButtonHidden(), !row->isRightButtonHidden());
        ExpensePagesStyler::styleSuccessTextButton(footer->leftButton());
        ExpensePagesStyler::styleDangerTextButton(footer->rightButton());
    } else if (auto placeholder = std::dynamic_pointer_cast<GenericPlaceholderViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericPlaceholderListItem>(item);
        placeholder->title()->setText(row->title());
        placeholder->subtitle()->setText(row->subtitle());
        placeholder->addButton()->setTitle(row->buttonLabelText().value_or(""), UIControlStateNormal);
        placeholder->setOnButtonTapCallback(callback(row->onButtonTapCallback()));
        placeholder->iconImageView()->setImage(UIImage::imageNamed("empty-receipt"));
    } else if (auto dateTime = std::dynamic_pointer_cast<GenericDateTimePickerViewCell>(cell)) {
        auto row = std::static_pointer_cast<GenericDateTimePickerListItem>(item);
        dateTime->setOnDateChangedCallback(callback(row->onDateChangedCallback()));
        dateTime->dateLabel()->setText(row->dateLabel());
        dateTime->timeLabel()->setText(row->timeLabel());
        dateTime->dateDisplay()->setText(row->date());
        dateTime->timeDisplay()->setText(row->time());
        dateTime->setDateTime(row->dateTime());
    } else if (auto loading = std::dynamic_pointer_cast<LoadingListItemViewCell>(cell)) {
        configureLoadingCell(loading, std::static_pointer_cast<LoadingListItem>(item));
    }
}
