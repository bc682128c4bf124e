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
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<NSLayoutConstraint> titleLabelTopMarginConstraint;
        std::weak_ptr<NSLayoutConstraint> titleLabelBottomMarginConstraint;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> titleLabelTopMarginConstraint() const {
        return outlets_.titleLabelTopMarginConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> titleLabelBottomMarginConstraint() const {
        return outlets_.titleLabelBottomMarginConstraint.lock();
    }

    // The nib's builder: a card over the whole width with the title inside it.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
