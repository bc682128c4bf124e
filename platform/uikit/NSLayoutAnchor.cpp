/*
 * Builds constraints between two anchors. The relation methods differ only in the relation they
 * pass to make, which puts this anchor's item and attribute on the first side and the other
 * anchor's on the second.
 */
#include "platform/uikit/NSLayoutAnchor.h"

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::make(NSLayoutRelation relation,
                                                         const NSLayoutAnchor* anchor, double multiplier,
                                                         double constant) const {
    // A null anchor gives a constraint with no second item, and NotAnAttribute in place of its
    // attribute.
    return NSLayoutConstraint::constraintWithItem(
        item_, attribute_, relation, anchor ? anchor->item_ : nullptr,
        anchor ? anchor->attribute_ : NSLayoutAttribute::NotAnAttribute, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintEqualToAnchor(const NSLayoutAnchor& anchor,
                                                                            double constant) const {
    // Multiplier 1 leaves the constant as the whole offset: with 8, this anchor lies 8 past the
    // other.
    return make(NSLayoutRelation::Equal, &anchor, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintGreaterThanOrEqualToAnchor(
    const NSLayoutAnchor& anchor, double constant) const {
    return make(NSLayoutRelation::GreaterThanOrEqual, &anchor, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutAnchor::constraintLessThanOrEqualToAnchor(
    const NSLayoutAnchor& anchor, double constant) const {
    return make(NSLayoutRelation::LessThanOrEqual, &anchor, 1, constant);
}
