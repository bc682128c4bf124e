/*
 * Declares a menu caption cell whose parts are reached through weak outlets. buildNib fills them,
 * and an accessor gives null before that or once the view is gone, so callers need to check.
 */
#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UILabel;
class UIView;

// A caption of the drop-down menu (nib "DropDownMenuHeaderViewCell"). The menu fills it.
class DropDownMenuHeader : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> rowHeaderLabel;
        std::weak_ptr<UIView> containingView;
    };
    std::shared_ptr<UILabel> rowHeaderLabel() const { return outlets_.rowHeaderLabel.lock(); }
    std::shared_ptr<UIView> containingView() const { return outlets_.containingView.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
