#include "app/inbox/tasks/StarredReportsListViewControllerDelegate.h"

#include "app/inbox/tasks/StarredReportListItem.h"
#include "app/inbox/tasks/StarredReportModel.h"
#include "app/inbox/tasks/StarredReportTableViewCell.h"
#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListItemReader.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SearchBarPanel.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(StarredReportsListViewControllerDelegate);

namespace {
using Self = StarredReportsListViewControllerDelegate;

constexpr int kBannerHeight = 60;
constexpr int kSingleTextFieldHeight = 58;
constexpr int kStarredReportHeight = 133;
constexpr double kTopPaddingWithoutDivider = 6;
constexpr double kTopPaddingWithDivider = 20;
constexpr double kHorizontalPadding = 23;

void logUnhandled(const std::string& type) {
    DAVOLogManager::logInfo("Unable to find proper handler for cell of type '" + type + "'");
}
}  // namespace

int StarredReportsListViewControllerDelegate::sectionSpacing() {
    return 0;
}

void StarredReportsListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->setBounces(false);
}

int StarredReportsListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    return type == SINGLE_TEXT_FIELD ? kSingleTextFieldHeight : kStarredReportHeight;
}

int StarredReportsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                 const Value& model) {
    onFilterTextChangedCallback_ =
        ScriptValue::fromWrappedValue(ListItemReader::function(model, "onFilterTextChanged"));
    searchBarPanel_ = SearchBarPanel::loadIntoBanner(banner);
    if (!searchBarPanel_) return kBannerHeight;
    if (auto field = searchBarPanel_->searchBar()) {
        std::weak_ptr<Self> weak = shared_from_this();
        std::weak_ptr<UITextField> weakField = field;
        field->addTarget(
            weak,
            [weak, weakField] {
                auto self = weak.lock();
                auto changed = weakField.lock();
                if (self && changed) self->filterFieldDidChange(changed);
            },
            UIControlEventEditingChanged);
    }
    return kBannerHeight;
}

int StarredReportsListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                  const Value&) {
    return kBannerHeight;
}

void StarredReportsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("StarredReportTableViewCell"), STARRED_REPORT_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("GenericSingleTextFieldViewCell"), SINGLE_TEXT_FIELD);
}

std::shared_ptr<BaseListItem> StarredReportsListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == STARRED_REPORT_CELL_ID) return StarredReportListItem::make(model);
    if (type == SINGLE_TEXT_FIELD) {
        if (!TaskRowCheck::isUsableListRow("Text line", model, {{"title", TaskRowCheck::Holds::Text}}))
            return nullptr;
        return std::make_shared<GenericSingleTextFieldListItem>(model);
    }
    logUnhandled(type);
    return nullptr;
}

void StarredReportsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                         const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == STARRED_REPORT_CELL_ID) {
        auto reportCell = std::dynamic_pointer_cast<StarredReportTableViewCell>(cell);
        auto reportItem = std::dynamic_pointer_cast<StarredReportListItem>(item);
        if (reportCell && reportItem) return configureStarredReportCell(reportCell, reportItem);
    } else if (type == SINGLE_TEXT_FIELD) {
        auto textCell = std::dynamic_pointer_cast<GenericSingleTextFieldViewCell>(cell);
        auto textItem = std::dynamic_pointer_cast<GenericSingleTextFieldListItem>(item);
        if (textCell && textItem) return configureSingleTextFieldCell(textCell, textItem);
    }
    logUnhandled(type);
}

void StarredReportsListViewControllerDelegate::configureStarredReportCell(
    const std::shared_ptr<StarredReportTableViewCell>& cell,
    const std::shared_ptr<StarredReportListItem>& item) {
    cell->configure(*item->starredReportModel());
    const bool hideDivider = item->hideDivider();
    cell->setTopPadding(hideDivider ? kTopPaddingWithoutDivider : kTopPaddingWithDivider);
    if (auto separator = cell->separatorLineView()) separator->setHidden(hideDivider);
    cell->setHorizontalPadding(kHorizontalPadding);
    ScriptValue callback = ScriptValue::fromWrappedValue(item->onActionButtonTapped());
    UIViewTallyvane::addTouchUpInsideAction(cell->actionButton(),
                                            [callback] { VAVIVE::callFunction(callback); });
}

void StarredReportsListViewControllerDelegate::configureSingleTextFieldCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    cell->label()->setText(item->title());
    ListPagesStyler::styleShadowCardCell(cell);
    ListPagesStyler::styleLabelRegular16SupportingLeftAligned(cell->label());
}

void StarredReportsListViewControllerDelegate::filterFieldDidChange(
    const std::shared_ptr<UITextField>& textField) {
    const std::string text = textField ? textField->text() : "";
    if (searchBarPanel_) searchBarPanel_->showSearchIcon(text.empty());
    if (!onFilterTextChangedCallback_.isAbsent())
        VAVIVE::callFunction(onFilterTextChangedCallback_, {Value(text)});
}
