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
    std::shared_ptr<UIImageView> helpIconImageView() const { return helpIconImageView_.lock(); }
    void setHelpIconImageView(const std::shared_ptr<UIImageView>& outlet) { helpIconImageView_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> descLabel() const { return descLabel_.lock(); }
    void setDescLabel(const std::shared_ptr<UILabel>& outlet) { descLabel_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Outlets: the cell's view tree owns the views.
    std::weak_ptr<UIImageView> helpIconImageView_;
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> descLabel_;
};
