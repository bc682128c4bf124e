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
    struct Outlets {
        std::weak_ptr<UILabel> label;
        std::weak_ptr<NSLayoutConstraint> labelLeftMarginConstraint;
    };
    std::shared_ptr<UILabel> label() const { return outlets_.label.lock(); }
    std::shared_ptr<NSLayoutConstraint> labelLeftMarginConstraint() const {
        return outlets_.labelLeftMarginConstraint.lock();
    }

    // Last card segment, the label in 14-point `textSupporting`.
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
