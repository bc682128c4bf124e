#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;

// The report page's first card (nib "ReportControllerHeaderViewCell"): the status pill, the
// submitter's name and the submitter's round avatar. The page fills it on every configuration.
class ReportControllerHeaderViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    std::shared_ptr<UILabel> statusLabel() const { return statusLabel_.lock(); }
    void setStatusLabel(const std::shared_ptr<UILabel>& outlet) { statusLabel_ = outlet; }
    std::shared_ptr<UILabel> submitterDisplayNameLabel() const { return submitterDisplayNameLabel_.lock(); }
    void setSubmitterDisplayNameLabel(const std::shared_ptr<UILabel>& outlet) {
        submitterDisplayNameLabel_ = outlet;
    }
    std::shared_ptr<UIImageView> submitterAvatarImageView() const { return submitterAvatarImageView_.lock(); }
    void setSubmitterAvatarImageView(const std::shared_ptr<UIImageView>& outlet) {
        submitterAvatarImageView_ = outlet;
    }

    // The base set-up, then the avatar made round (half its width at this moment).
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> statusLabel_;
    std::weak_ptr<UILabel> submitterDisplayNameLabel_;
    std::weak_ptr<UIImageView> submitterAvatarImageView_;
};
