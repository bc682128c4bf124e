#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class NSLayoutConstraint;
class UILabel;

// A row with one text line. So far the outlets its shadow card styles touch.
class GenericSingleTextFieldViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> label() const { return label_.lock(); }
    void setLabel(const std::shared_ptr<UILabel>& outlet) { label_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> labelLeftMarginConstraint() const {
        return labelLeftMarginConstraint_.lock();
    }
    void setLabelLeftMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        labelLeftMarginConstraint_ = outlet;
    }

private:
    std::weak_ptr<UILabel> label_;
    std::weak_ptr<NSLayoutConstraint> labelLeftMarginConstraint_;
};
