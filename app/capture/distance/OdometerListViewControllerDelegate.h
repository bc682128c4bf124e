#pragma once

#include <memory>

#include "app/expense/page/ExpenseListViewControllerDelegate.h"

class OdometerControllerReadingListItem;
class OdometerControllerReadingViewCell;

// The odometer page's rows: the expense page's, plus the reading row ("odometer.reading") with
// its photo. Every other type goes to the expense rows with the same arguments.
class OdometerListViewControllerDelegate : public ExpenseListViewControllerDelegate {
public:
    // The expense rows' cells first, then the reading row's.
    void registerCells(const std::shared_ptr<UITableView>& tableView) override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int estimatedRowHeight(const std::string& type) override;
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;

    // Photo, title, reading, the three functions and the margin, in that order.
    virtual void configureReadingCell(const std::shared_ptr<OdometerControllerReadingViewCell>& cell,
                                      const std::shared_ptr<OdometerControllerReadingListItem>& item);
};
