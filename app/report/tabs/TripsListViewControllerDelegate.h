#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/lists/ListViewControllerDelegate.h"

class GenericPlaceholderListItem;
class GenericPlaceholderViewCell;
class ReservationListItem;
class ReservationViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;
class TripsFooterListItem;
class TripsFooterViewCell;

// The rows of the trips tab ("TripsController" pages): reservation cards under section headers,
// an empty-state placeholder without a button, and a footer band sized so that the first screen
// leaves PAST_TRIP_PEEK_OFFSET points for the past trips after it. A row type the tab does not
// know is logged and kept as an empty row of no height.
class TripsListViewControllerDelegate : public ListViewControllerDelegate {
public:
    const std::string RESERVATION_CELL_ID = "reservation";
    const std::string SECTION_HEADER_CELL_ID = "sectionHeader";
    const std::string PLACEHOLDER_CELL_ID = "generic_placeholder";
    const std::string FOOTER_CELL_ID = "footer";
    const double RESERVATION_ROW_HEIGHT = 112.0;
    const double SECTION_HEADER_ROW_HEIGHT = 42.0;
    const double PAST_TRIP_PEEK_OFFSET = 56.0;

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    void setTableView(std::shared_ptr<UITableView> tableView) { tableView_ = std::move(tableView); }

    int sectionSpacing() override;
    // Kept: the footer's height follows the table's.
    void didCreateTableView(const std::shared_ptr<UITableView>& tableView) override;
    // A footer filled before the table had its laid-out height (rows sent from the scripts'
    // onCreate, before the page is on screen) is sized again for the height it now has.
    void viewDidLayoutSubviews() override;
    // No banner. Heights 350 placeholder, 400 footer, 30 section header, 100 otherwise.
    const ListRowKinds& rowKinds() const override;
    // The band's height for the table's current height (0 before the table is handed over):
    // the rows above it and the band end PAST_TRIP_PEEK_OFFSET points above the bottom, or 28
    // when the reservations fill the screen. Never below 0.
    virtual double footerHeight(std::int64_t inProgressCount, std::int64_t upcomingCount);

    virtual void configureReservationCell(const std::shared_ptr<ReservationViewCell>& cell,
                                          const std::shared_ptr<ReservationListItem>& item);
    virtual void configureSectionHeaderCell(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                            const std::shared_ptr<SectionHeaderListItem>& item);
    virtual void configureFooterCell(const std::shared_ptr<TripsFooterViewCell>& cell,
                                     const std::shared_ptr<TripsFooterListItem>& item);
    // Texts and "empty-trip"; the button is taken away, whatever the row says.
    virtual void configurePlaceholderCell(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                          const std::shared_ptr<GenericPlaceholderListItem>& item);

private:
    std::shared_ptr<UITableView> tableView_;
    // The last footer row's counts and the table height its band was sized for.
    std::optional<std::pair<std::int64_t, std::int64_t>> footerCounts_;
    double footerTableHeight_ = 0;
};
