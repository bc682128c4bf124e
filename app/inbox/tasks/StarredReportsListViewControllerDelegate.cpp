/*
 * Supplies a list page with its two kinds of rows and with the search field above them. rowKinds
 * ties each row type to its nib, height, configure method and item factory. setupControlBanner
 * keeps the scripts' filter function and the search panel, the two pieces of state here. Each edit
 * of the field then runs filterFieldDidChange, which updates the icon and hands the text to that
 * function.
 */
#include "app/inbox/tasks/StarredReportsListViewControllerDelegate.h"

#include "app/inbox/tasks/StarredReportListItem.h"
#include "app/inbox/tasks/StarredReportModel.h"
#include "app/inbox/tasks/StarredReportTableViewCell.h"
#include "app/inbox/tasks/TaskRowCheck.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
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

}  // namespace

int StarredReportsListViewControllerDelegate::sectionSpacing() {
    return 0;
}

void StarredReportsListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->setBounces(false);
}

// The table of kinds is built on the first call and shared by all instances, so nothing in it may
// depend on one delegate's state. The two identifiers read from the first instance are constants
// with the same text in each, and the configure methods are given as member pointers without an
// object. The returned reference stays valid after the delegate is gone.
const ListRowKinds& StarredReportsListViewControllerDelegate::rowKinds() const {
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(STARRED_REPORT_CELL_ID, "StarredReportTableViewCell", kStarredReportHeight,
                                  &Self::configureStarredReportCell, {},
                                  [](const Value& model) { return StarredReportListItem::make(model); }),
                ListRowKinds::row(SINGLE_TEXT_FIELD, "GenericSingleTextFieldViewCell", kSingleTextFieldHeight,
                                  &Self::configureSingleTextFieldCell, {},
                                  [](const Value& model) -> std::shared_ptr<BaseListItem> {
                                      // Checked before the item is made, so the constructor sees
                                      // only models with the list row keys and a text "title"; a
                                      // null result leaves the row out.
                                      if (!TaskRowCheck::isUsableListRow(
                                              "Text line", model, {{"title", TaskRowCheck::Holds::Text}}))
                                          return nullptr;
                                      return std::make_shared<GenericSingleTextFieldListItem>(model);
                                  }),
            })
            .setOtherTypes(ListRowKinds::OtherTypes::LeftOut)
            .setOtherTypesHeight(kStarredReportHeight)
            .setUnhandledLevel("info");
    return kinds;
}

// The filter function is read before the panel is loaded, so it is kept even when loading fails.
// The height is 60 in both cases, and without a panel there is no field to listen to.
int StarredReportsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                 const Value& model) {
    onFilterTextChangedCallback_ =
        ScriptValue::fromWrappedValue(ScriptDataReader::function(model, "onFilterTextChanged"));
    searchBarPanel_ = SearchBarPanel::loadIntoBanner(banner);
    if (!searchBarPanel_) return kBannerHeight;
    if (auto field = searchBarPanel_->searchBar()) {
        // This delegate owns the panel that gives access to the field, so a strong pointer in the
        // field's action could form a cycle that is never released. shared_from_this also needs a
        // shared_ptr to own the delegate already.
        std::weak_ptr<Self> weak = shared_from_this();
        // The action is registered on this same field, so a strong capture could make the field
        // keep itself alive.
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

// Cells are reused, so the padding and the separator's visibility are set for both cases and
// nothing remains from the row shown before. A hidden divider gives a top padding of 6 and a
// visible one gives 20, which leaves room for the line.
void StarredReportsListViewControllerDelegate::configureStarredReportCell(
    const std::shared_ptr<StarredReportTableViewCell>& cell,
    const std::shared_ptr<StarredReportListItem>& item) {
    cell->configure(*item->starredReportModel());
    const bool hideDivider = item->hideDivider();
    cell->setTopPadding(hideDivider ? kTopPaddingWithoutDivider : kTopPaddingWithDivider);
    if (auto separator = cell->separatorLineView()) separator->setHidden(hideDivider);
    cell->setHorizontalPadding(kHorizontalPadding);
    // The tap action holds its own copy of the callback and needs neither the item nor this
    // delegate when it runs.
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

// Typing "a" into an empty field passes false to showSearchIcon and sends "a"; deleting it passes
// true and sends an empty text, so the scripts also hear when the filter is cleared. A null field
// counts as empty text.
void StarredReportsListViewControllerDelegate::filterFieldDidChange(
    const std::shared_ptr<UITextField>& textField) {
    const std::string text = textField ? textField->text() : "";
    if (searchBarPanel_) searchBarPanel_->showSearchIcon(text.empty());
    // The icon above follows the text even when the model gave no filter function; only the call
    // is skipped.
    if (!onFilterTextChangedCallback_.isAbsent())
        VAVIVE::callFunction(onFilterTextChangedCallback_, {Value(text)});
}
