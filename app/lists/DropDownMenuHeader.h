#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UILabel;
class UIView;

// A caption of the drop-down menu (nib "DropDownMenuHeaderViewCell"). The menu fills it.
class DropDownMenuHeader : public UITableViewCell {
public:
    std::shared_ptr<UILabel> rowHeaderLabel() const { return rowHeaderLabel_.lock(); }
    void setRowHeaderLabel(const std::shared_ptr<UILabel>& outlet) { rowHeaderLabel_ = outlet; }
    std::shared_ptr<UIView> containingView() const { return containingView_.lock(); }
    void setContainingView(const std::shared_ptr<UIView>& outlet) { containingView_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Outlets: the cell's view tree owns the views.
    std::weak_ptr<UILabel> rowHeaderLabel_;
    std::weak_ptr<UIView> containingView_;
};
