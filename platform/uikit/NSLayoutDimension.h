/*
 * Adds to the plain anchor the relations that make sense for sizes: against a constant alone, or
 * against another size that is scaled and then shifted.
 */
#pragma once

#include "platform/uikit/NSLayoutAnchor.h"

// A width or height anchor: it can also be set to a constant or a multiple of another size.
class NSLayoutDimension : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualToConstant(double constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
    // The multiplier is applied before the constant: a height tied to a width of 200 with
    // multiplier 0.5 and constant 10 comes to 110. Taking an NSLayoutDimension keeps position
    // anchors out at compile time.
    std::shared_ptr<NSLayoutConstraint> constraintEqualToAnchorMultiplier(const NSLayoutDimension& anchor,
                                                                          double multiplier,
                                                                          double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToAnchorMultiplier(
        const NSLayoutDimension& anchor, double multiplier, double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToAnchorMultiplier(
        const NSLayoutDimension& anchor, double multiplier, double constant = 0) const;
};
