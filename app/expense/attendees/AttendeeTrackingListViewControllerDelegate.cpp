/*
 * Shows the attendee picker's rows and passes search text and taps on to the scripts. The banner
 * set-up comes first: it keeps the scripts' filter function and hooks two editing events of the
 * search field, which later end in a call of that function, one through a timer and one at once.
 * Rows take another path: rowKinds ties a row type to a cell and a configure method, and that
 * method copies the item's values into the cell. The add row also leaves its function in the
 * delegate, where a later tap finds it.
 */
#include "app/expense/attendees/AttendeeTrackingListViewControllerDelegate.h"

#include "app/expense/attendees/ContactListItem.h"
#include "app/lists/ContactViewCell.h"
#include "app/lists/GenericSingleTextFieldListItem.h"
#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SearchBarPanel.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/Timer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"

TALLYVANE_REGISTER_CLASS(AttendeeTrackingListViewControllerDelegate);

namespace {
using Self = AttendeeTrackingListViewControllerDelegate;
using Holds = ScriptDataReader::Kind;

// Answered by both banner methods, and also when the panel can't be loaded, so the banner keeps
// one height in every case.
constexpr int kBannerHeight = 60;
// In seconds. Edits at 0.0, 0.2 and 0.4 each restart the wait, so they end in a single report at
// 0.7.
constexpr double kFilterDelay = 0.3;

// A value that is no script function becomes an absent ScriptValue, the state that report and
// onAddManualAttendee test before they call.
ScriptValue scriptFunction(const Value& function) {
    return function.isScript() ? ScriptValue::fromWrappedValue(function) : ScriptValue();
}

// A missing function calls nothing.
void report(const ScriptValue& function, const std::string& text) {
    if (!function.isAbsent()) VAVIVE::callFunction(function, {Value(text)});
}

}  // namespace

int AttendeeTrackingListViewControllerDelegate::sectionSpacing() {
    return 0;
}

int AttendeeTrackingListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>& banner,
                                                                   const Value& model) {
    // Read before the panel is loaded and only here: updateControlBanner leaves it alone, so a new
    // "callback" in a later model has no effect.
    searchFilterCallback_ = scriptFunction(ScriptDataReader::function(model, "callback"));
    searchBarPanel_ = SearchBarPanel::loadIntoBanner(banner);
    if (!searchBarPanel_) {
        // The nib is part of the app; without it the page has no search but keeps its rows.
        DAVOLogManager::logAlert("The nib 'SearchBarPanel' holds no SearchBarPanel");
        return kBannerHeight;
    }
    searchBar_ = searchBarPanel_->searchBar();
    if (searchBar_) {
        // The delegate owns the field, so a strong capture in the field's actions would make the
        // two keep each other alive. shared_from_this also requires that a shared_ptr already owns
        // the delegate.
        std::weak_ptr<Self> weak = shared_from_this();
        searchBar_->addTarget(
            weak,
            [weak] {
                if (auto self = weak.lock()) self->onQueryTextChange();
            },
            UIControlEventEditingChanged);
        searchBar_->addTarget(
            weak,
            [weak] {
                if (auto self = weak.lock()) self->onEditingDidEnd();
            },
            UIControlEventEditingDidEnd);
    }
    return kBannerHeight;
}

int AttendeeTrackingListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&,
                                                                    const Value& model) {
    // This test only decides about the log line; the field is set below in either case, so a text
    // from an earlier model doesn't linger.
    if (!ScriptDataReader::optionalString(model, "filterText"))
        DAVOLogManager::logHmmm("Control banner model has no usable 'filterText'; it reads as empty");
    // Setting the text raises no editing event, so nothing is reported.
    if (searchBar_) searchBar_->setText(ScriptDataReader::requiredString(model, "filterText"));
    return kBannerHeight;
}

void AttendeeTrackingListViewControllerDelegate::didCreateTableView(
    const std::shared_ptr<UITableView>& tableView) {
    tableView->setBackgroundColor(UIColor::whiteColor());
}

const ListRowKinds& AttendeeTrackingListViewControllerDelegate::rowKinds() const {
    // Built at the first call and shared by every instance. The configure methods are virtual and
    // named by member pointers, so a subclass's override is the one that runs.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(CONTACT_CELL_ID, "ContactViewCell", 44, &Self::configureContactCell,
                                  {{"displayName", Holds::Text},
                                   {"gravatarThumbnailURL", Holds::Text},
                                   {"isSelected", Holds::Flag},
                                   {"hasExtraTopPadding", Holds::Flag}}),
                ListRowKinds::row(ADD_CONTACT_CELL_ID, "GenericSingleTextFieldViewCell", 58,
                                  &Self::configureAddContactCell,
                                  {{"title", Holds::Text}, {"titleTapCallback", Holds::Function}}),
                ListRowKinds::row(SINGLE_TEXT_FIELD, "GenericSingleTextFieldViewCell", 58,
                                  &Self::configureSingleTextFieldCell, {{"title", Holds::Text}}),
                ListRowKinds::row(SECTION_HEADER, "SectionHeaderViewCell", 58,
                                  &Self::configureSectionHeaderCell, {{"title", Holds::Text}}),
            })
            .setMissingKeys(ListRowKinds::MissingKeys::LogAndReadAsEmpty)
            .setOtherTypesHeight(58);
    return kinds;
}

void AttendeeTrackingListViewControllerDelegate::configureContactCell(
    const std::shared_ptr<ContactViewCell>& cell, const std::shared_ptr<ContactListItem>& item) {
    // Each value is written on every fill, with no branch on the row's data, so a reused cell
    // takes nothing over from its last contact.
    cell->setAvatar(item->gravatarThumbnailURL());
    if (auto name = cell->displayNameLabel()) name->setText(item->displayName());
    cell->setSelected(item->isSelected());
    cell->setHasExtraTopPadding(item->hasExtraTopPadding());
}

void AttendeeTrackingListViewControllerDelegate::configureAddContactCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    // Stored even when absent, so an add row without a function clears the one an earlier row
    // left. The tap action below holds no function itself and looks this member up when it runs.
    onAddManualAttendeeCallback_ = scriptFunction(item->titleTapCallback());
    // One recogniser per cell however often the cell is filled; it runs the delegate's action.
    std::weak_ptr<Self> weak = shared_from_this();
    UIViewTallyvane::addTouchUpInsideAction(cell->mainView(), [weak] {
        if (auto self = weak.lock()) self->onAddManualAttendee();
    });
    ListPagesStyler::styleViolationCardCell(cell);
    // The title goes in through the styler, which is why no setText stands here.
    ListPagesStyler::styleAddAttendeeLabel(cell->label(), item->title());
}

void AttendeeTrackingListViewControllerDelegate::configureSingleTextFieldCell(
    const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
    const std::shared_ptr<GenericSingleTextFieldListItem>& item) {
    cell->label()->setText(item->title());
    ListPagesStyler::styleShadowCardCell(cell);
    ListPagesStyler::styleLabelRegular16SupportingLeftAligned(cell->label());
}

void AttendeeTrackingListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    ListPagesStyler::styleSectionHeaderCell(cell);
    ListPagesStyler::styleFieldTitleLabel(cell->titleLabel());
    cell->titleLabel()->setText(item->title());
}

void AttendeeTrackingListViewControllerDelegate::onQueryTextChange() {
    // Without this the earlier timer would fire as well, and three quick edits would give three
    // reports instead of one.
    if (textChangedTimer_) textChangedTimer_->invalidate();
    // The timer holds the delegate until it fires, as the platform holds a timer's target.
    auto self = shared_from_this();
    // Doesn't repeat. The closure carries no text: runFilterCallback reads the field when the
    // timer fires, so the report has the text of that moment and not of the edit that started it.
    textChangedTimer_ = Timer::scheduledTimerWithTimeInterval(kFilterDelay, false,
                                                              [self](Timer&) { self->runFilterCallback(); });
}

void AttendeeTrackingListViewControllerDelegate::runFilterCallback() {
    report(searchFilterCallback_, searchText());
}

void AttendeeTrackingListViewControllerDelegate::onEditingDidEnd() {
    // Must come before the report, which reads the field again. With a last edit at 1.0 and the
    // end of editing at 1.1, "" is reported at 1.1 and, by the pending timer, once more at 1.3.
    if (searchBar_) searchBar_->setText("");
    report(searchFilterCallback_, searchText());
}

void AttendeeTrackingListViewControllerDelegate::onAddManualAttendee() {
    // Leaving here also keeps the search text: a tap that runs nothing doesn't empty the field.
    if (onAddManualAttendeeCallback_.isAbsent()) return;
    VAVIVE::callFunction(onAddManualAttendeeCallback_);
    if (searchBar_) searchBar_->setText("");
}

std::string AttendeeTrackingListViewControllerDelegate::searchText() const {
    // There is no field before setupControlBanner has run or when the panel gave none.
    return searchBar_ ? searchBar_->text() : "";
}
