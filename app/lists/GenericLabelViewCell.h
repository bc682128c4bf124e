#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class UILabel;

// The label row: a title and its content, which the page delegate sets.
class GenericLabelViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<UILabel> contentLabel() const { return contentLabel_.lock(); }
    void setContentLabel(const std::shared_ptr<UILabel>& outlet) { contentLabel_ = outlet; }

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<UILabel> contentLabel_;
};
