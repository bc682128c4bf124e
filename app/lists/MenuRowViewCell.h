#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class UIImageView;
class UILabel;

// The plain menu row of the settings and workspace pages. So far the outlets its card style
// touches.
class MenuRowViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> secondaryTextLabel() const { return secondaryTextLabel_.lock(); }
    void setSecondaryTextLabel(const std::shared_ptr<UILabel>& outlet) { secondaryTextLabel_ = outlet; }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<UIImageView>& outlet) { iconImageView_ = outlet; }

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> secondaryTextLabel_;
    std::weak_ptr<UIImageView> iconImageView_;
};
