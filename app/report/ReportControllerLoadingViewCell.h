#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class TallyvaneLoadingSpinner;
class UILabel;

// The report page's loading row. So far the outlets its style touches.
class ReportControllerLoadingViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_.lock(); }
    void setTitleLabel(const std::shared_ptr<UILabel>& outlet) { titleLabel_ = outlet; }
    std::shared_ptr<TallyvaneLoadingSpinner> loadingSpinner() const { return loadingSpinner_.lock(); }
    void setLoadingSpinner(const std::shared_ptr<TallyvaneLoadingSpinner>& outlet) {
        loadingSpinner_ = outlet;
    }

private:
    std::weak_ptr<UILabel> titleLabel_;
    std::weak_ptr<TallyvaneLoadingSpinner> loadingSpinner_;
};
