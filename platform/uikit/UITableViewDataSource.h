#pragma once

#include <cstddef>
#include <memory>

#include "platform/uikit/NSIndexPath.h"

class UITableView;
class UITableViewCell;

// Tells a table its rows and makes their cells.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual std::size_t numberOfSectionsInTableView(UITableView& tableView) { return 1; }
    virtual std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                            const NSIndexPath& indexPath) = 0;
};
