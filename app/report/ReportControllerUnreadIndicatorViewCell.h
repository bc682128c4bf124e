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

    std::shared_ptr<UILabel> indicatorLabel() const { return indicatorLabel_.lock(); }
    void setIndicatorLabel(const std::shared_ptr<UILabel>& outlet) { indicatorLabel_ = outlet; }
    std::shared_ptr<UIView> separatorView() const { return separatorView_.lock(); }
    void setSeparatorView(const std::shared_ptr<UIView>& outlet) { separatorView_ = outlet; }

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> indicatorLabel_;
    std::weak_ptr<UIView> separatorView_;
};
