#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"

class UITableView;

// The table element (type "table"): rows built from elements. Here so far: finding the table
// view around a view, which the focus chain needs.
class DAVOTable : public DAVOElement {
public:
    // The first of the view and its superviews, walking up, that is a table view; a view without
    // a superview is never itself examined.
    static std::shared_ptr<UITableView> tableViewFromView(const std::shared_ptr<UIView>& view);
};
