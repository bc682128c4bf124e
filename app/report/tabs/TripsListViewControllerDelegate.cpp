#include "app/report/tabs/TripsListViewControllerDelegate.h"

#include <algorithm>

#include "app/lists/GenericPlaceholderListItem.h"
#include "app/lists/GenericPlaceholderViewCell.h"
#include "app/lists/InertListItem.h"
#include "app/lists/ListItemReader.h"
#include "app/lists/SectionHeaderListItem.h"
#include "app/report/tabs/ReservationListItem.h"
#include "app/report/tabs/ReservationViewCell.h"
#include "app/report/tabs/TripsFooterListItem.h"
#include "app/report/tabs/TripsFooterViewCell.h"
#include "app/report/tabs/TripsStyler.h"
#include "app/runtime/DAVOLogManager.h"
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

int TripsListViewControllerDelegate::sectionSpacing() {
    return 12;
}

int TripsListViewControllerDelegate::setupControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

int TripsListViewControllerDelegate::updateControlBanner(const std::shared_ptr<UIView>&, const Value&) {
    return 0;
}

void TripsListViewControllerDelegate::didCreateTableView(const std::shared_ptr<UITableView>& tableView) {
    tableView_ = tableView;
}

void TripsListViewControllerDelegate::registerCells(const std::shared_ptr<UITableView>& tableView) {
    tableView->registerNib(UINib::nibWithNibName("ReservationViewCell"), RESERVATION_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("SectionHeaderViewCell"), SECTION_HEADER_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("GenericPlaceholderViewCell"), PLACEHOLDER_CELL_ID);
    tableView->registerNib(UINib::nibWithNibName("TripsFooterViewCell"), FOOTER_CELL_ID);
}

std::shared_ptr<BaseListItem> TripsListViewControllerDelegate::makeListItem(const Value& model) {
    std::string type = ListItemReader::requiredString(model, "type");
    if (type == RESERVATION_CELL_ID) return std::make_shared<ReservationListItem>(model);
    if (type == SECTION_HEADER_CELL_ID) return std::make_shared<SectionHeaderListItem>(model);
    if (type == PLACEHOLDER_CELL_ID) return std::make_shared<GenericPlaceholderListItem>(model);
    if (type == FOOTER_CELL_ID) return std::make_shared<TripsFooterListItem>(model);
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
    return std::make_shared<InertListItem>(model);
}

int TripsListViewControllerDelegate::estimatedRowHeight(const std::string& type) {
    if (type == PLACEHOLDER_CELL_ID) return 350;
    if (type == FOOTER_CELL_ID) return 400;
    if (type == SECTION_HEADER_CELL_ID) return 30;
    return 100;
}

double TripsListViewControllerDelegate::footerHeight(std::int64_t inProgressCount,
                                                     std::int64_t upcomingCount) {
    double tableHeight = tableView_ ? tableView_->frame().height() : 0;
    double inProgress =
        RESERVATION_ROW_HEIGHT * static_cast<double>(inProgressCount) + SECTION_HEADER_ROW_HEIGHT;
    double upcoming = RESERVATION_ROW_HEIGHT * static_cast<double>(upcomingCount) + SECTION_HEADER_ROW_HEIGHT;
    double room = tableHeight - PAST_TRIP_PEEK_OFFSET;
    // A table shorter than the offset would give a negative height, which cannot be laid out.
    if (upcomingCount == 0) return std::max(0.0, tableHeight - 1.5 * PAST_TRIP_PEEK_OFFSET);
    if (inProgressCount == 0 && upcoming <= room) return room - upcoming;
    if (inProgress + upcoming <= room) return room - inProgress - upcoming;
    return PAST_TRIP_PEEK_OFFSET / 2;
}

void TripsListViewControllerDelegate::configure(const std::shared_ptr<UITableViewCell>& cell,
                                                const std::shared_ptr<BaseListItem>& item, bool) {
    std::string type = item ? item->type() : "";
    if (type == RESERVATION_CELL_ID) {
        auto reservationCell = std::dynamic_pointer_cast<ReservationViewCell>(cell);
        auto reservation = std::dynamic_pointer_cast<ReservationListItem>(item);
        if (reservationCell && reservation) return configureReservationCell(reservationCell, reservation);
    } else if (type == SECTION_HEADER_CELL_ID) {
        auto headerCell = std::dynamic_pointer_cast<SectionHeaderViewCell>(cell);
        auto header = std::dynamic_pointer_cast<SectionHeaderListItem>(item);
        if (headerCell && header) return configureSectionHeaderCell(headerCell, header);
    } else if (type == PLACEHOLDER_CELL_ID) {
        auto placeholderCell = std::dynamic_pointer_cast<GenericPlaceholderViewCell>(cell);
        auto placeholder = std::dynamic_pointer_cast<GenericPlaceholderListItem>(item);
        if (placeholderCell && placeholder) return configurePlaceholderCell(placeholderCell, placeholder);
    } else if (type == FOOTER_CELL_ID) {
        auto footerCell = std::dynamic_pointer_cast<TripsFooterViewCell>(cell);
        auto footer = std::dynamic_pointer_cast<TripsFooterListItem>(item);
        if (footerCell && footer) return configureFooterCell(footerCell, footer);
    }
    DAVOLogManager::logHmmm("Unable to find proper handler for cell of type '" + type + "'");
}

void TripsListViewControllerDelegate::configureReservationCell(
    const std::shared_ptr<ReservationViewCell>& cell, const std::shared_ptr<ReservationListItem>& item) {
    std::string status = item->status();
    TripsStyler::styleReservationStatusPill(cell->statusLabel(), status);
    if (auto date = cell->dateLabel()) date->setText(item->date());
    if (auto label = cell->statusLabel()) label->setText(NSStringCapitalized(status));
    if (auto title = cell->titleLabel()) title->setText(item->title().value_or(""));
    cell->setReservationType(item->reservationType());
    if (auto time = cell->timeLabel()) time->setText(item->time().value_or(""));
    if (auto details = cell->detailsLabel()) details->setText(item->details().value_or(""));
    TripsStyler::styleReservationCell(cell);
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
    cell->setHeight(
        footerHeight(item->numberOfInProgressReservations(), item->numberOfUpComingReservations()));
}

void TripsListViewControllerDelegate::configurePlaceholderCell(
    const std::shared_ptr<GenericPlaceholderViewCell>& cell,
    const std::shared_ptr<GenericPlaceholderListItem>& item) {
    if (auto title = cell->title()) title->setText(item->title());
    if (auto subtitle = cell->subtitle()) subtitle->setText(item->subtitle());
    if (auto icon = cell->iconImageView()) icon->setImage(UIImage::imageNamed("empty-trip"));
    auto button = cell->addButton();
    if (button && button->superview()) button->removeFromSuperview();
}
