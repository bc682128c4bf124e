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
    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> heightConstraint;
        std::weak_ptr<UIImageView> iconImageView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> subtitleLabel;
    };
    std::shared_ptr<NSLayoutConstraint> heightConstraint() const { return outlets_.heightConstraint.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> subtitleLabel() const { return outlets_.subtitleLabel.lock(); }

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
    Outlets outlets_;
    bool contentVisibility_ = false;
};
