#include "app/workspaces/PoliciesListViewControllerDelegate.h"

#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/MenuSectionHeaderListItem.h"
#include "app/lists/MenuSectionHeaderViewCell.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/workspaces/PolicyListItem.h"
#include "app/workspaces/PolicyStyler.h"
#include "app/workspaces/PolicyViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(PoliciesListViewControllerDelegate);

namespace {
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}
}  // namespace

int PoliciesListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int PoliciesListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int PoliciesListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void PoliciesListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("PolicyViewCell"), POLICY_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("MenuSectionHeaderViewCell"), MENU_SECTION_HEADER);
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), SECTION_HEADER);
}

std::shared_ptr<BaseListItem> PoliciesListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == POLICY_CELL_ID) return std::make_shared<PolicyListItem>(model);
    if (type == MENU_SECTION_HEADER) return std::make_shared<MenuSectionHeaderListItem>(model);
    if (type == SECTION_HEADER) return std::make_shared<SectionHeaderListItem>(model);
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
    return std::make_shared<InertListItem>(model);
}

int PoliciesListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == POLICY_CELL_ID) return 80;
    if (type == MENU_SECTION_HEADER) return 60;
    if (type == SECTION_HEADER) return 20;
    return 10;
}

void PoliciesListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                   const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == POLICY_CELL_ID) {
        auto policyCell = std::dynamic_pointer_cast<PolicyViewCell>(cell);
        auto policyItem = std::dynamic_pointer_cast<PolicyListItem>(item);
        if (policyCell && policyItem) return configurePolicyCell(policyCell, policyItem);
    } else if (type == MENU_SECTION_HEADER) {
        auto headerCell = std::dynamic_pointer_cast<MenuSectionHeaderViewCell>(cell);
        auto headerItem = std::dynamic_pointer_cast<MenuSectionHeaderListItem>(item);
        if (headerCell && headerItem) return configureMenuSectionHeaderCell(headerCell, headerItem);
    } else if (type == SECTION_HEADER) {
        auto headerCell = std::dynamic_pointer_cast<SectionHeaderViewCell>(cell);
        auto headerItem = std::dynamic_pointer_cast<SectionHeaderListItem>(item);
        if (headerCell && headerItem) return configureSectionHeaderCell(headerCell, headerItem);
    }
    DAVOLogManager::logHmmm("Unable to find proper handled for cell of type '" + type + "'");
}

void PoliciesListViewControllerDelegate::configurePolicyCell(const std::shared_ptr<PolicyViewCell>& cell,
                                                             const std::shared_ptr<PolicyListItem>& item) {
    if (auto name = cell->policyNameLabel()) name->setText(item->name());
    if (auto button = cell->policyActionButton()) button->setHidden(!item->shouldShowActionButton());
    cell->setIcon(item->iconName());
    cell->setOnIconSelectedCallback(scriptFunction(item->onIconSelectedCallback()));
    cell->setOnActionSelectedCallback(scriptFunction(item->onActionSelectedCallback()));
    cell->setIsActivePolicy(item->isActivePolicy());
    bool isFooter = item->isSectionFooter();
    if (auto separator = cell->separatorView()) separator->setHidden(isFooter);
    if (isFooter) {
        ListPagesStyler::styleCardBottomRowCell(cell);
    } else {
        ListPagesStyler::styleCardBodyCell(cell);
    }
}

void PoliciesListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    if (auto title = cell->titleLabel()) title->setText(item->title());
    ListPagesStyler::styleMenuSectionHeaderCell(cell, item->hasExtraTopMargin().value_or(false));
    ListPagesStyler::styleSecondaryLabelRegular14Body(cell->titleLabel());
}

void PoliciesListViewControllerDelegate::configureMenuSectionHeaderCell(
    const std::shared_ptr<MenuSectionHeaderViewCell>& cell,
    const std::shared_ptr<MenuSectionHeaderListItem>& item) {
    bool showsButton = item->shouldShowActionButton();
    if (auto title = cell->title()) title->setText(item->title());
    if (auto button = cell->actionButton()) {
        button->setHidden(!showsButton);
        auto icon = UIImage::imageNamed(item->actionButtonIcon().value_or(""));
        button->setBackgroundImage(
            icon ? icon->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate) : nullptr,
            UIControlStateNormal);
        button->setTintColor(UIColorTallyvane::icon());
    }
    cell->setOnActionButtonTappedCallback(showsButton ? scriptFunction(item->onActionButtonTappedCallback())
                                                      : ScriptValue());
    if (item->isOnlyRow()) {
        PolicyStyler::stylePolicyCardRowCell(cell);
    } else {
        ListPagesStyler::styleCardTopRowCell(cell);
    }
    if (auto separator = cell->separatorView()) separator->setHidden(item->isOnlyRow());
}
