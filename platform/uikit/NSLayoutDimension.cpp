/*
 * Turns each size relation into one call of the inherited make, so these methods differ only in
 * the relation and arguments they pass.
 */
#include "platform/uikit/NSLayoutDimension.h"

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToConstant(double constant) const {
    // A null anchor leaves the constant alone on the right side: a width with constant 44 reads
    // width == 44. The multiplier of 1 is neutral.
    return make(NSLayoutRelation::Equal, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToConstant(
    double constant) const {
    return make(NSLayoutRelation::GreaterThanOrEqual, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToConstant(
    double constant) const {
    return make(NSLayoutRelation::LessThanOrEqual, nullptr, 1, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintEqualToAnchorMultiplier(
    const NSLayoutDimension& anchor, double multiplier, double constant) const {
    // The argument's address is passed on as a pointer, which is what tells make that there is a
    // second side, unlike the null in the constant forms.
    return make(NSLayoutRelation::Equal, &anchor, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintGreaterThanOrEqualToAnchorMultiplier(
    const NSLayoutDimension& anchor, double multiplier, double constant) const {
    return make(NSLayoutRelation::GreaterThanOrEqual, &anchor, multiplier, constant);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutDimension::constraintLessThanOrEqualToAnchorMultiplier(
    const NSLayoutDimension& anchor, double multiplier, double constant) const {
    return make(NSLayoutRelation::LessThanOrEqual, &anchor, multiplier, constant);
}
