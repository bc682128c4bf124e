#pragma once

#include <memory>

#include "platform/uikit/UITableViewCell.h"

class UILabel;

// The footer of the trips list, a plain table cell. So far the outlets its style touches.
class TripsFooterViewCell : public UITableViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> subtitleLabel() const { return subtitleLabel_.lock(); }
    void setSubtitleLabel(const std::shared_ptr<UILabel>& outlet) { subtitleLabel_ = outlet; }

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> subtitleLabel_;
};
