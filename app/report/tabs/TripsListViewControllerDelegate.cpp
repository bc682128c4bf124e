/*
 * Fills the trips tab's cells from their row items and sizes the footer band to the room the
 * reservations leave. rowKinds ties each cell identifier to a nib, a height and a configure
 * method. configureFooterCell remembers the counts and table height it worked with;
 * viewDidLayoutSubviews uses them to size visible footers again once the table's height differs.
 * Both need the table kept by didCreateTableView and take the result from footerHeight.
 */
#include "app/report/tabs/TripsListViewControllerDelegate.h"

#include <algorithm>

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/ListRowKinds.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/tabs/ReservationListItem.h"
#include "app/report/tabs/ReservationViewCell.h"
#include "app/report/tabs/TripsFooterListItem.h"
#include "app/report/tabs/TripsFooterViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSStringCapitalized.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

TALLYVANE_REGISTER_CLASS(TripsListViewControllerDelegate);

// The row heights footerHeight counts with equal those in rowKinds plus this spacing: 100 + 12 =
// 112 for a reservation and 30 + 12 = 42 for a section header. Change them together, or the band
// no longer fits the room left.
int TripsListViewControllerDelegate::sectionSpacing() {
    return 12;
}

void TripsListViewControllerDelegate::didCreateTableView(const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
}

const ListRowKinds& TripsListViewControllerDelegate::rowKinds() const {
    using Self = TripsListViewControllerDelegate;
    // Built on the first call and shared by all instances, which works because the identifiers
    // hold the same text in each. The configure methods are virtual, so a call through these
    // pointers still reaches a subclass's override.
    static const ListRowKinds kinds =
        ListRowKinds(
            {
                ListRowKinds::row(RESERVATION_CELL_ID, "ReservationViewCell", 100,
                                  &Self::configureReservationCell),
                ListRowKinds::row(SECTION_HEADER_CELL_ID, "SectionHeaderViewCell", 30,
                                  &Self::configureSectionHeaderCell),
                ListRowKinds::row(PLACEHOLDER_CELL_ID, "GenericPlaceholderViewCell", 350,
                                  &Self::configurePlaceholderCell),
                ListRowKinds::row(FOOTER_CELL_ID, "TripsFooterViewCell", 400, &Self::configureFooterCell),
            })
            .setOtherTypesHeight(100);
    return kinds;
}

// For a table 700 high, room is 700 - 56 = 644. Counts 0 and 2 need 2 * 112 + 42 = 266 and leave
// 378; counts 1 and 2 need 154 + 266 and leave 224; counts 3 and 3 need 756, more than the room,
// and give 28. With no upcoming trips the result is 700 - 84 = 616.
double TripsListViewControllerDelegate::footerHeight(std::int64_t inProgressCount,
                                                     std::int64_t upcomingCount) {
    double tableHeight = tableView_ ? tableView_->frame().height() : 0;
    double inProgress =
        RESERVATION_ROW_HEIGHT * static_cast<double>(inProgressCount) + SECTION_HEADER_ROW_HEIGHT;
    double upcoming = RESERVATION_ROW_HEIGHT * static_cast<double>(upcomingCount) + SECTION_HEADER_ROW_HEIGHT;
    double room = tableHeight - PAST_TRIP_PEEK_OFFSET;
    // A table shorter than the offset would give a negative height, which cannot be laid out.
    if (upcomingCount == 0) return std::max(0.0, tableHeight - 1.5 * PAST_TRIP_PEEK_OFFSET);
    // Tested apart because inProgress includes a header's 42 points even for a count of zero; the
    // general case would subtract a header for an empty section. The comparison with room also
    // keeps the result from going below zero.
    if (inProgressCount == 0 && upcoming <= room) return room - upcoming;
    if (inProgress + upcoming <= room) return room - inProgress - upcoming;
    return PAST_TRIP_PEEK_OFFSET / 2;
}

void TripsListViewControllerDelegate::configureReservationCell(
    const std::shared_ptr<ReservationViewCell>& cell, const std::shared_ptr<ReservationListItem>& item) {
    std::string status = item->status();
    // The pill's look is chosen by the status as delivered; only the text shown is capitalized.
    ListPagesStyler::styleReservationStatusPill(cell->statusLabel(), status);
    if (auto date = cell->dateLabel()) date->setText(item->date());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    // Missing optional texts are written as empty ones, here and below, so a reused cell does not
    // keep the previous row's text.
    if (auto title = cell->titleLabel()) title->setText(item->title().value_or(""));
    cell->setReservationType(item->reservationType());
    if (auto time = cell->timeLabel()) time->setText(item->time().value_or(""));
    if (auto details = cell->detailsLabel()) details->setText(item->details().value_or(""));
    ListPagesStyler::styleReservationCell(cell);
}

void TripsListViewControllerDelegate::configureSectionHeaderCell(
    const std::shared_ptr<SectionHeaderViewCell>& cell, const std::shared_ptr<SectionHeaderListItem>& item) {
    configureTabSectionHeader(cell, item);
}

void TripsListViewControllerDelegate::configureFooterCell(const std::shared_ptr<TripsFooterViewCell>& cell,
                                                          const std::shared_ptr<TripsFooterListItem>& item) {
    cell->setContentVisibility(item->shouldShowFooterContent());
    if (auto title = cell->titleLabel()) title->setText(item->title());
    if (auto subtitle = cell->subtitleLabel()) subtitle->setText(item->subtitle());
    // Kept for viewDidLayoutSubviews, which has no row item to ask.
    footerCounts_ = {item->numberOfInProgressReservations(), item->numberOfUpComingReservations()};
    // Uses the same 0 as footerHeight when there is no table yet, so the first real height counts
    // as a change and the band is sized again.
    footerTableHeight_ = tableView_ ? tableView_->frame().height() : 0;
    cell->setHeight(footerHeight(footerCounts_->first, footerCounts_->second));
}

void TripsListViewControllerDelegate::viewDidLayoutSubviews() {
    if (!tableView_ || !footerCounts_ || tableView_->frame().height() == footerTableHeight_) return;
    // Stored before the update below, so that a layout pass it sets off finds the height unchanged
    // and returns at once instead of repeating the work.
    footerTableHeight_ = tableView_->frame().height();
    bool resized = false;
    // A footer filled at table height 0 with counts 0 and 2 got 28; at 700 it now gets 378. One
    // that is off screen is left alone and gets its size when it is next configured.
    for (const auto& visible : tableView_->visibleCells()) {
        auto footer = std::dynamic_pointer_cast<TripsFooterViewCell>(visible);
        if (!footer) continue;
        footer->setHeight(footerHeight(footerCounts_->first, footerCounts_->second));
        resized = true;
    }
    if (!resized) return;
    // The row follows its band's new height.
    tableView_->beginUpdates();
    // An empty update pair makes a table view ask for its row heights again without reloading the
    // cells.
    tableView_->endUpdates();
}

void TripsListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    if (auto title = cell->title()) title->setText(item->title());
    if (auto subtitle = cell->subtitle()) subtitle->setText(item->subtitle());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed("empty-trip"));
    auto button = cell->addButton();
    // A reused cell may have lost its button on an earlier pass, hence the test for a superview.
    if (button && button->superview()) button->removeFromSuperview();
}
