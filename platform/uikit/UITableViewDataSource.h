#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/NSIndexPath.h"

class UITableView;
class UITableViewCell;

enum class UITableViewCellEditingStyle { None, Delete, Insert };

// Tells a table its rows and makes their cells.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual std::size_t numberOfSectionsInTableView(UITableView& tableView) { return 1; }
    virtual std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                            const NSIndexPath& indexPath) = 0;
    // Titles of the bands above and below a section's rows; nothing for none.
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(UITableView& tableView,
                                                                        std::size_t section) {
        return std::nullopt;
    }
    virtual std::optional<std::string> tableViewTitleForFooterInSection(UITableView& tableView,
                                                                        std::size_t section) {
        return std::nullopt;
    }

    // Rows that can be swiped to edit; the commit of a confirmed edit.
    virtual bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {
        return false;
    }
    virtual void tableViewCommitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle style,
                                             const NSIndexPath& indexPath) {}
};
