#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UILabel;

// A row with one line of text (nib "GenericSingleTextFieldViewCell"), the last segment of a
// card until a page restyles it. Pages set the text and the separator; some make it tappable.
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

    // Last card segment, the label in 14-point `textSupporting`.
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> label_;
    std::weak_ptr<NSLayoutConstraint> labelLeftMarginConstraint_;
};
