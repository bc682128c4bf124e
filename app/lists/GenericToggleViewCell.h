#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class UILabel;

// The switch row. So far the outlet its card style touches.
class GenericToggleViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }

private:
    std::weak_ptr<UILabel> titleLabel_;
};
