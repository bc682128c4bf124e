#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;
class UIView;

// The report page's unread divider (nib "ReportControllerUnreadIndicatorViewCell"): a label and a
// line that light up in the brand colour when the nib is loaded and at each configuration, stay
// two seconds, then fade out over four.
class ReportControllerUnreadIndicatorViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    struct Outlets {
        std::weak_ptr<UILabel> indicatorLabel;
        std::weak_ptr<UIView> separatorView;
    };
    std::shared_ptr<UILabel> indicatorLabel() const { return outlets_.indicatorLabel.lock(); }
    std::shared_ptr<UIView> separatorView() const { return outlets_.separatorView.lock(); }

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
