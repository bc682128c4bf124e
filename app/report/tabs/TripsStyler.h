#pragma once

#include <memory>
#include <string>

#include "app/uikit/TripsListLooks.h"

// The trips list's own looks that ListPagesStyler offers (TripsListLooks): reservation rows,
// their status pills and colours, and the list's footer. This library sets them as the shared
// ones when it loads. The shared tokens stay in ListPagesStyler. Main thread only.
class TripsStyler final : public TripsListLooks {
public:
    // As ListPagesStyler's operations of the same names describe them.
    void styleReservationTitleLabel(const std::shared_ptr<UILabel>& label) const override;
    void styleReservationStatusPill(const std::shared_ptr<UILabel>& label,
                                    const std::string& status) const override;
    std::shared_ptr<UIColor> reservationStatusBackgroundColor(const std::string& status) const override;
    std::shared_ptr<UIColor> reservationStatusBorderColor(const std::string& status) const override;
    std::shared_ptr<UIColor> reservationStatusTextColor(const std::string& status) const override;
    void styleTripsFooter(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<UILabel>& title,
                          const std::shared_ptr<UILabel>& subtitle) const override;
    void styleReservation(const std::shared_ptr<ListBaseViewCell>& cell, const std::shared_ptr<UILabel>& date,
                          const std::shared_ptr<UILabel>& title,
                          const std::shared_ptr<UILabel>& details) const override;
};
