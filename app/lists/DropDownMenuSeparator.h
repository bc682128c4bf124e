#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UIView;

// A separator line of the drop-down menu (nib "DropDownMenuSeparatorViewCell"). The menu colours
// the line.
class DropDownMenuSeparator : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIView> separatorView;
    };
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
