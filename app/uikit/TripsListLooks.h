#pragma once

#include <memory>
#include <string>

#include "platform/foundation/SharedImplementation.h"

class ListBaseViewCell;
class UIColor;
class UILabel;
class UITableViewCell;

// The looks ListPagesStyler offers that are the trips list's own: the reservation rows, their
// status pills and colours, and the list's footer. The report library above implements them
// (TripsStyler) and sets its looks as the shared ones when it loads. Until then each look
// leaves its views as they are and each colour is none (the first one asked for is reported as
// a fault). Main thread only.
class TripsListLooks : public SharedImplementation<TripsListLooks> {
public:
    virtual ~TripsListLooks() = default;

    virtual void styleReservationTitleLabel(const std::shared_ptr<UILabel>& label) const = 0;
    virtual void styleReservationStatusPill(const std::shared_ptr<UILabel>& label,
                                            const std::string& status) const = 0;
    virtual std::shared_ptr<UIColor> reservationStatusBackgroundColor(const std::string& status) const = 0;
    virtual std::shared_ptr<UIColor> reservationStatusBorderColor(const std::string& status) const = 0;
    virtual std::shared_ptr<UIColor> reservationStatusTextColor(const std::string& status) const = 0;
    // The footer cell (title, subtitle) and a reservation row (date, title, details).
    virtual void styleTripsFooter(const std::shared_ptr<UITableViewCell>& cell,
                                  const std::shared_ptr<UILabel>& title,
                                  const std::shared_ptr<UILabel>& subtitle) const = 0;
    virtual void styleReservation(const std::shared_ptr<ListBaseViewCell>& cell,
                                  const std::shared_ptr<UILabel>& date, const std::shared_ptr<UILabel>& title,
                                  const std::shared_ptr<UILabel>& details) const = 0;
};
