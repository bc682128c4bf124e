#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UIView;

// A separator line of the drop-down menu (nib "DropDownMenuSeparatorViewCell"). The menu colours
// the line.
class DropDownMenuSeparator : public UITableViewCell {
public:
    std::shared_ptr<UIView> separatorView() const { return separatorView_.lock(); }
    void setSeparatorView(const std::shared_ptr<UIView>& outlet) { separatorView_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Outlet: the cell's view tree owns the view.
    std::weak_ptr<UIView> separatorView_;
};
