#pragma once

#include <memory>
#include <utility>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UILabel;
class UIShadowView;

// The label row (nib "GenericLabelViewCell"): a field title over its read-only value, on a
// middle card segment. The page delegate sets both texts.
class GenericLabelViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> contentLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> contentLabel() const { return outlets_.contentLabel.lock(); }

    // Middle card, field-title style on the title, the value in 16-point `textSupporting`.
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);
    // For nib builders of rows laid out the same way: a title label over a value label in the
    // card, answered in that order.
    static std::pair<std::shared_ptr<UILabel>, std::shared_ptr<UILabel>> buildTitleAndValue(
        const std::shared_ptr<UIShadowView>& card);

private:
    Outlets outlets_;
};
