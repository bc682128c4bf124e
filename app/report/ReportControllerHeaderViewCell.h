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

    struct Outlets {
        std::weak_ptr<UILabel> statusLabel;
        std::weak_ptr<UILabel> submitterDisplayNameLabel;
        std::weak_ptr<UIImageView> submitterAvatarImageView;
    };
    std::shared_ptr<UILabel> statusLabel() const { return outlets_.statusLabel.lock(); }
    std::shared_ptr<UILabel> submitterDisplayNameLabel() const {
        return outlets_.submitterDisplayNameLabel.lock();
    }
    std::shared_ptr<UIImageView> submitterAvatarImageView() const {
        return outlets_.submitterAvatarImageView.lock();
    }

    // The base set-up, then the avatar made round (half its width at this moment).
    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
