#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UILabel;

// The row that titles a group of rows, laid out by the nib "SectionHeaderViewCell". It has no
// behaviour of its own: page delegates set the title and apply one of the header styles.
class SectionHeaderViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& label) { titleLabel_ = label; }
    std::shared_ptr<NSLayoutConstraint> titleLabelTopMarginConstraint() const {
        return titleLabelTopMarginConstraint_.lock();
    }
    void setTitleLabelTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        titleLabelTopMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> titleLabelBottomMarginConstraint() const {
        return titleLabelBottomMarginConstraint_.lock();
    }
    void setTitleLabelBottomMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        titleLabelBottomMarginConstraint_ = c;
    }

    // The nib's builder: a card over the whole width with the title inside it.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<NSLayoutConstraint> titleLabelTopMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> titleLabelBottomMarginConstraint_;
};
