#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// The band under the current trips (nib "TripsFooterViewCell"): an icon, a title and a
// subtitle on the page background. A plain table cell without a card; its height constraint
// decides the row's height.
class TripsFooterViewCell : public UITableViewCell {
public:
    std::shared_ptr<NSLayoutConstraint> heightConstraint() const { return heightConstraint_.lock(); }
    void setHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        heightConstraint_ = outlet;
    }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<UIImageView>& outlet) { iconImageView_ = outlet; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> subtitleLabel() const { return subtitleLabel_.lock(); }
    void setSubtitleLabel(const std::shared_ptr<UILabel>& outlet) { subtitleLabel_ = outlet; }

    bool contentVisibility() const { return contentVisibility_; }
    // Applies the flag on every write, also of an unchanged value.
    virtual void setContentVisibility(bool visible);

    virtual void setHeight(double height);
    // Hides or shows the icon, the title and the subtitle together.
    virtual void updateContentVisibility();

    // The styles, once.
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<NSLayoutConstraint> heightConstraint_;
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> subtitleLabel_;
    bool contentVisibility_ = false;
};
