#pragma once

#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UIScrollViewDelegate.h"

class UITableView;

// Asks a table for its own row height.
inline constexpr double UITableViewAutomaticDimension = -1;

// Sizes a table's rows and hears the user touch and choose them.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {
        return UITableViewAutomaticDimension;
    }
    virtual bool tableViewShouldHighlightRowAtIndexPath(UITableView& tableView,
                                                        const NSIndexPath& indexPath) {
        return true;
    }
    virtual void tableViewDidHighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {}
    virtual void tableViewDidUnhighlightRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {
    }
    virtual void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) {}
};
