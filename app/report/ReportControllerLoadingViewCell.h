#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class TallyvaneLoadingSpinner;
class UILabel;

// The report page's loading row (nib "ReportControllerLoadingViewCell"): the card closing the
// page's bottom, a spinner that turns from the moment the nib is loaded until the cell is freed,
// and a caption under it.
class ReportControllerLoadingViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;

    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<TallyvaneLoadingSpinner> loadingSpinner;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<TallyvaneLoadingSpinner> loadingSpinner() const { return outlets_.loadingSpinner.lock(); }

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
