#pragma once

#include <memory>
#include <string>

class ListBaseViewCell;
class UIColor;
class UILabel;
class UITableViewCell;

// The trips list's own looks: reservation rows, their status pills and colours, and the list's
// footer. The shared tokens stay in ListPagesStyler. No instances; main thread only.
class TripsStyler {
public:
    TripsStyler() = delete;

    static void styleReservationTitleLabel(const std::shared_ptr<UILabel>& label);
    static void styleReservationStatusPill(const std::shared_ptr<UILabel>& label, const std::string& status);

    // Colours of status strings: lower-cased, first match, the table's last row otherwise.
    static std::shared_ptr<UIColor> reservationStatusBackgroundColor(const std::string& status);
    static std::shared_ptr<UIColor> reservationStatusBorderColor(const std::string& status);
    static std::shared_ptr<UIColor> reservationStatusTextColor(const std::string& status);

    // The trips list footer, a plain table cell (titleLabel, subtitleLabel).
    template <class TripsFooterCell>
    static void styleTripsFooterCell(const std::shared_ptr<TripsFooterCell>& cell) {
        if (!cell) return;
        styleTripsFooter(cell, cell->titleLabel(), cell->subtitleLabel());
    }
    // A trip reservation row (dateLabel, titleLabel, detailsLabel).
    template <class ReservationCell>
    static void styleReservationCell(const std::shared_ptr<ReservationCell>& cell) {
        if (!cell) return;
        styleReservation(cell, cell->dateLabel(), cell->titleLabel(), cell->detailsLabel());
    }

private:
    static void styleTripsFooter(const std::shared_ptr<UITableViewCell>& cell,
                                 const std::shared_ptr<UILabel>& title,
                                 const std::shared_ptr<UILabel>& subtitle);
    static void styleReservation(const std::shared_ptr<ListBaseViewCell>& cell,
                                 const std::shared_ptr<UILabel>& date, const std::shared_ptr<UILabel>& title,
                                 const std::shared_ptr<UILabel>& details);
};
