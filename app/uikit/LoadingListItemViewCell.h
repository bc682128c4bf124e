#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class TallyvaneLoadingSpinner;
class UILabel;

// The row at the end of a list while more rows load: a turning indicator and a short text,
// laid out by the nib "LoadingListItemViewCell". The indicator turns from the moment the cell
// wakes and is never stopped, so a reused cell keeps turning.
class LoadingListItemViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<TallyvaneLoadingSpinner> loadingSpinner;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<TallyvaneLoadingSpinner> loadingSpinner() const { return outlets_.loadingSpinner.lock(); }

    void awakeFromNib() override;

    // The nib's builder: a card with the indicator and the text beside it.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
