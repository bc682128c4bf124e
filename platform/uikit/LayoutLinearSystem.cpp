/*
 * Gauss-Jordan elimination, one equation at a time: add reduces the new equation by the stored
 * rows, judges it by what is left, and then clears its pivot column from those rows. Each pivot
 * column is thus nonzero in one row only, which lets solution read the values off without back
 * substitution.
 */
#include "platform/uikit/LayoutLinearSystem.h"

#include <cmath>

namespace {
constexpr double coefficientEpsilon = 1e-9;
// Geometry is in points; a residue below a millionth of one is rounding.
constexpr double valueEpsilon = 1e-6;
}  // namespace

LayoutLinearSystem::Result LayoutLinearSystem::add(std::vector<double> coefficients, double rhs) {
    coefficients.resize(variables_, 0);
    for (const Row& row : rows_) {
        double factor = coefficients[row.pivot];
        if (factor == 0) continue;
        for (std::size_t i = 0; i < variables_; ++i) coefficients[i] -= factor * row.coefficients[i];
        rhs -= factor * row.rhs;
    }
    std::size_t pivot = 0;
    double largest = 0;
    // Dividing by the largest coefficient keeps rounding errors from being magnified.
    for (std::size_t i = 0; i < variables_; ++i) {
        if (std::fabs(coefficients[i]) > largest) {
            largest = std::fabs(coefficients[i]);
            pivot = i;
        }
    }
    // What is left reads 0 = rhs. After x + y = 3, adding 2x + 2y = 6 leaves 0 = 0, Redundant; 2x
    // + 2y = 7 leaves 0 = 1, Inconsistent.
    if (largest < coefficientEpsilon) {
        return std::fabs(rhs) < valueEpsilon ? Result::Redundant : Result::Inconsistent;
    }
    double scale = coefficients[pivot];
    for (double& c : coefficients) {
        c /= scale;
        if (std::fabs(c) < coefficientEpsilon) c = 0;
    }
    rhs /= scale;
    for (Row& row : rows_) {
        double factor = row.coefficients[pivot];
        if (factor == 0) continue;
        for (std::size_t i = 0; i < variables_; ++i) row.coefficients[i] -= factor * coefficients[i];
        row.rhs -= factor * rhs;
    }
    rows_.push_back(Row{std::move(coefficients), rhs, pivot});
    return Result::Added;
}

std::vector<double> LayoutLinearSystem::solution() const {
    std::vector<double> x(variables_, 0);
    for (const Row& row : rows_) x[row.pivot] = row.rhs;
    return x;
}
