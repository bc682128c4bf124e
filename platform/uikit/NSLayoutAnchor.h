/*
 * Pairs a layout item with one of its attributes and offers the calls that relate it to another
 * such pair, each giving back a constraint.
 */
#pragma once

#include <memory>

#include "platform/uikit/NSLayoutConstraint.h"

class NSLayoutItem;

// One attribute of a view or layout guide, from which constraints are made. The constraints
// made here are not active; activate them (NSLayoutConstraint::activateConstraints).
class NSLayoutAnchor {
public:
    NSLayoutAnchor(std::shared_ptr<NSLayoutItem> item, NSLayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    const std::shared_ptr<NSLayoutItem>& item() const { return item_; }
    NSLayoutAttribute attribute() const { return attribute_; }

    std::shared_ptr<NSLayoutConstraint> constraintEqualToAnchor(const NSLayoutAnchor& anchor,
                                                                double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualToAnchor(const NSLayoutAnchor& anchor,
                                                                             double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualToAnchor(const NSLayoutAnchor& anchor,
                                                                          double constant = 0) const;

protected:
    // A null anchor stands for a constraint with no second side; NSLayoutDimension passes it, with
    // multiplier 1, to compare a size with a plain constant.
    std::shared_ptr<NSLayoutConstraint> make(NSLayoutRelation relation, const NSLayoutAnchor* anchor,
                                             double multiplier, double constant) const;

private:
    // A strong reference: an anchor that is kept also keeps its item alive, whereas the constraint
    // holds its items only weakly.
    std::shared_ptr<NSLayoutItem> item_;
    NSLayoutAttribute attribute_;
};
