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
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& label) { titleLabel_ = label; }
    std::shared_ptr<TallyvaneLoadingSpinner> loadingSpinner() const { return loadingSpinner_.lock(); }
    void setLoadingSpinner(const std::shared_ptr<TallyvaneLoadingSpinner>& spinner) {
        loadingSpinner_ = spinner;
    }

    void awakeFromNib() override;

    // The nib's builder: a card with the indicator and the text beside it.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<TallyvaneLoadingSpinner> loadingSpinner_;
};
