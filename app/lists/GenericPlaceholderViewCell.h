#pragma once

#include <memory>

#include "app/uikit/ListBaseViewCell.h"

class NSLayoutConstraint;

// The placeholder row. So far the outlet its comment style touches.
class GenericPlaceholderViewCell : public ListBaseViewCell {
public:
    std::shared_ptr<NSLayoutConstraint> topPaddingConstraint() const { return topPaddingConstraint_.lock(); }
    void setTopPaddingConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        topPaddingConstraint_ = outlet;
    }

private:
    std::weak_ptr<NSLayoutConstraint> topPaddingConstraint_;
};
