#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// A help topic card (nib "HelpListViewCell"): an icon, a title and a description. The help page
// runs its own table and fills and styles the cell itself.
class HelpListViewCell : public ListBaseViewCell {
public:
    // What the nib connects; the cell's view tree owns the views.
    struct Outlets {
        std::weak_ptr<UIImageView> helpIconImageView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> descLabel;
    };
    std::shared_ptr<UIImageView> helpIconImageView() const { return outlets_.helpIconImageView.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> descLabel() const { return outlets_.descLabel.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
