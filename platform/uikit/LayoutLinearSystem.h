#pragma once

#include <cstddef>
#include <vector>

// Linear equations added one at a time, kept in reduced row echelon form, so that each new
// equation is known at once to be new, implied by the others, or in conflict with them.
// The constraint solver builds its lexicographic solve on this.
class LayoutLinearSystem {
public:
    enum class Result { Added, Redundant, Inconsistent };

    explicit LayoutLinearSystem(std::size_t variables) : variables_(variables) {}

    // coefficients · x = rhs; coefficients has one entry per variable.
    Result add(std::vector<double> coefficients, double rhs);
    // Variables no equation determines are 0.
    std::vector<double> solution() const;

private:
    struct Row {
        std::vector<double> coefficients;
        double rhs;
        std::size_t pivot;
    };

    std::size_t variables_;
    std::vector<Row> rows_;
};
