#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UIScrollViewDelegate.h"
#include "platform/uikit/UITableViewDataSource.h"

class UITableView;
class UITableViewCell;
class UIView;

// Asks a table for its own row height.
inline constexpr double UITableViewAutomaticDimension = -1;

// Sizes a table's rows and headers and hears the user touch, choose and edit them.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {
        return UITableViewAutomaticDimension;
    }
    // Stands in for an automatic height until the row's cell has been measured.
    virtual double tableViewEstimatedHeightForRowAtIndexPath(UITableView& tableView,
                                                             const NSIndexPath& indexPath) {
        return UITableViewAutomaticDimension;
    }
    virtual double tableViewHeightForHeaderInSection(UITableView& tableView, std::size_t section) {
        return UITableViewAutomaticDimension;
    }
    virtual double tableViewEstimatedHeightForHeaderInSection(UITableView& tableView, std::size_t section) {
        return UITableViewAutomaticDimension;
    }
    virtual std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView,
                                                                    std::size_t section) {
        return nullptr;
    }
    // A fixed footer band height; an automatic one is a title's line, else nothing.
    virtual double tableViewHeightForFooterInSection(UITableView& tableView, std::size_t section) {
        return UITableViewAutomaticDimension;
    }
    // A section's header or footer view is about to enter the visible part of the table.
    virtual void tableViewWillDisplayHeaderView(UITableView& tableView, const std::shared_ptr<UIView>& view,
                                                std::size_t section) {}
    virtual void tableViewWillDisplayFooterView(UITableView& tableView, const std::shared_ptr<UIView>& view,
                                                std::size_t section) {}
    // A row's cell is about to enter the visible part of the table.
    virtual void tableViewWillDisplayCell(UITableView& tableView,
                                          const std::shared_ptr<UITableViewCell>& cell,
                                          const NSIndexPath& indexPath) {}

    virtual bool tableViewShouldHighlightRowAtIndexPath(UITableView& tableView,
                                                        const NSIndexPath& indexPath) {
        return true;
    }
    virtual void tableViewDidHighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {}
    virtual void tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {
    }
    // The row to select instead, or nothing to refuse the selection.
    virtual std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView& tableView,
                                                                         const NSIndexPath& indexPath) {
        return indexPath;
    }
    virtual void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {}

    virtual UITableViewCellEditingStyle tableViewEditingStyleForRowAtIndexPath(UITableView& tableView,
                                                                               const NSIndexPath& indexPath) {
        return UITableViewCellEditingStyle::Delete;
    }
    // Nothing: the platform's title.
    virtual std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) {
        return std::nullopt;
    }
};
