#pragma once

#include <memory>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

class OdometerControllerReadingListItem;
class OdometerControllerReadingViewCell;

// The odometer page's rows: the expense page's, plus the reading row ("odometer.reading") with
// its photo. Every other type goes to the expense rows with the same arguments.
class OdometerListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    // The reading row, then the expense rows.
    const ListRowKinds& rowKinds() const override;

    // Photo, title, reading, the three functions and the margin, in that order.
    virtual void configureReadingCell(const std::shared_ptr<OdometerControllerReadingViewCell>& cell,
                                      const std::shared_ptr<OdometerControllerReadingListItem>& item);
};
