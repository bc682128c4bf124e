#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engines/layout/LayoutSolver.h"

namespace {
using Relation = LayoutSolver::Relation;
constexpr double required = LayoutSolver::required;

struct SystemCase {
    const char* name;
    std::vector<double> start;  // the free variables' values before solving
    std::function<void(LayoutSolver&, const std::vector<LayoutSolver::Symbol>&)> build;
    std::vector<double> expected;
};

// x + k (relation) 0, and the like, over variables v[0], v[1], …
const SystemCase systemCases[] = {
    {"an equality fixes a variable",
     {5},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -10, Relation::Equal, required);
     },
     {10}},
    {"a chain of equalities",
     {0, 0, 0},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -4, Relation::Equal, required);
         s.addConstraint({{v[1], 1}, {v[0], -1}}, -3, Relation::Equal, required);
         s.addConstraint({{v[2], 1}, {v[1], -1}}, -2, Relation::Equal, required);
     },
     {4, 7, 9}},
    {"an inequality that holds leaves the value",
     {30},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -20, Relation::GreaterThanOrEqual, required);
     },
     {30}},
    {"an inequality that fails moves the value to its bound",
     {10},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -20, Relation::GreaterThanOrEqual, required);
     },
     {20}},
    {"a maximum lowers the value",
     {50},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -20, Relation::LessThanOrEqual, required);
     },
     {20}},
    {"the stronger optional constraint wins",
     {0},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -100, Relation::Equal, 1);
         s.addConstraint({{v[0], 1}}, -200, Relation::Equal, 100);
     },
     {200}},
    {"an optional constraint gives way to a required minimum",
     {0},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -50, Relation::Equal, 100);
         s.addConstraint({{v[0], 1}}, -80, Relation::GreaterThanOrEqual, required);
     },
     {80}},
    {"a sum splits by preference: the later variable moves",
     {10, 20},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}, {v[1], 1}}, -50, Relation::Equal, required);
     },
     {10, 40}},
    {"required inequalities meet between bounds",
     {0, 0},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -10, Relation::Equal, required);
         s.addConstraint({{v[1], 1}, {v[0], -1}}, -1, Relation::GreaterThanOrEqual, required);
         s.addConstraint({{v[1], 1}}, -12, Relation::LessThanOrEqual, required);
         s.addConstraint({{v[1], 1}}, -100, Relation::Equal, 1);
     },
     {10, 12}},
    {"optional inequalities: compression beats hugging",
     {0},
     [](auto& s, auto& v) {
         s.addConstraint({{v[0], 1}}, -60, Relation::GreaterThanOrEqual, 750);  // resists below 60
         s.addConstraint({{v[0], 1}}, -60, Relation::LessThanOrEqual, 250);     // hugs above 60
         s.addConstraint({{v[0], 1}}, -100, Relation::Equal, 500);
     },
     {100}},
    {"a required row that moves a variable keeps the optional rows holding it feasible",
     {72, 17},
     [](auto& s, auto& v) {
         // A content height pulled to nothing around a label held at its natural 17, which it
         // already has: tying the two moves the label's height inside its own rows.
         s.addConstraint({{v[0], 1}}, 0, Relation::Equal, 3);
         s.addConstraint({{v[1], 1}}, -17, Relation::GreaterThanOrEqual, 1e7);
         s.addConstraint({{v[1], 1}}, -17, Relation::LessThanOrEqual, 300);
         s.addConstraint({{v[0], 1}, {v[1], -1}}, -40, Relation::Equal, required);
     },
     {57, 17}},
};

TEST(LayoutSolverSystemsTest, SolvesTheTableOfSmallSystems) {
    for (const auto& test : systemCases) {
        SCOPED_TRACE(test.name);
        LayoutSolver solver;
        std::vector<LayoutSolver::Symbol> v;
        for (double start : test.start) v.push_back(solver.addVariable(start));
        test.build(solver, v);
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(solver.value(v[i]), test.expected[i], 1e-9) << i;
    }
}

TEST(LayoutSolverSystemsTest, AConflictingRequiredConstraintIsRefusedAndTheRestHolds) {
    LayoutSolver solver;
    auto x = solver.addVariable(0), y = solver.addVariable(0);
    ASSERT_TRUE(solver.addConstraint({{x, 1}}, -10, Relation::Equal, required));
    ASSERT_TRUE(solver.addConstraint({{y, 1}, {x, -1}}, -5, Relation::Equal, required));
    EXPECT_FALSE(solver.addConstraint({{y, 1}}, -20, Relation::Equal, required));
    EXPECT_FALSE(solver.addConstraint({{y, 1}}, -30, Relation::GreaterThanOrEqual, required));
    EXPECT_TRUE(solver.addConstraint({{y, 1}}, -15, Relation::Equal, required));  // implied
    EXPECT_EQ(solver.value(y), 15);
    auto fixed = solver.addParameter(40);
    EXPECT_FALSE(solver.addConstraint({{fixed, 1}}, -300, Relation::Equal, required));
    EXPECT_TRUE(solver.addConstraint({{fixed, 1}}, -300, Relation::Equal, 999));
}

TEST(LayoutSolverSystemsTest, ConstantsEditsAndRemovalReSolveFromTheLastAnswer) {
    LayoutSolver solver;
    auto top = solver.addVariable(0), height = solver.addVariable(0), next = solver.addVariable(0);
    auto free = solver.addVariable(7);
    ASSERT_TRUE(solver.addConstraint({{top, 1}}, -20, Relation::Equal, required));
    auto h = solver.addConstraint({{height, 1}}, -44, Relation::Equal, required);
    auto gap = solver.addConstraint({{next, 1}, {top, -1}, {height, -1}}, -8, Relation::Equal, required);
    auto floor = solver.addConstraint({{next, 1}}, -100, Relation::GreaterThanOrEqual, 500);
    ASSERT_TRUE(h && gap && floor);
    EXPECT_EQ(solver.value(next), 72);

    // A constant change moves what depends on it.
    EXPECT_TRUE(solver.setConstant(*h, -60));
    EXPECT_EQ(solver.value(next), 88);
    // A stay edit moves a free variable; a determined one keeps its answer.
    EXPECT_TRUE(solver.setValue(free, 9));
    EXPECT_EQ(solver.value(free), 9);
    solver.setValue(next, 500);
    EXPECT_EQ(solver.value(next), 88);

    // Without the gap, the optional floor lifts the next row and the top stays.
    solver.removeConstraint(*gap);
    EXPECT_EQ(solver.value(next), 100);
    EXPECT_EQ(solver.value(top), 20);
    solver.removeConstraint(*floor);
    EXPECT_EQ(solver.value(next), 100);  // nothing moves it any more

    // A constant that would break a required constraint is refused, and the constraint dropped.
    auto minimum = solver.addConstraint({{height, 1}}, -50, Relation::GreaterThanOrEqual, required);
    ASSERT_TRUE(minimum);
    EXPECT_FALSE(solver.setConstant(*h, -30));
    EXPECT_EQ(solver.value(height), 60);
}

TEST(LayoutSolverSystemsTest, AParameterThatBreaksARequiredConstraintIsRefused) {
    LayoutSolver solver;
    auto width = solver.addParameter(100);
    auto x = solver.addVariable(0);
    ASSERT_TRUE(solver.addConstraint({{x, 1}, {width, -1}}, 10, Relation::GreaterThanOrEqual, required));
    ASSERT_TRUE(solver.addConstraint({{x, 1}}, -200, Relation::LessThanOrEqual, required));
    EXPECT_EQ(solver.value(x), 90);
    EXPECT_TRUE(solver.setValue(width, 150));
    EXPECT_EQ(solver.value(x), 140);
    EXPECT_FALSE(solver.setValue(width, 300));
    EXPECT_EQ(solver.value(width), 150);
    EXPECT_EQ(solver.value(x), 140);
}

// The edge's row is met first and refers to the inset's row; a later row for the gap then puts
// the inset's constant into the edge's row directly too, where it cancels through the
// reference. Removing the inset's pin must see through that and leave every value in place.
TEST(LayoutSolverSystemsTest, RemovingAConstraintARowHoldsTwiceOverKeepsTheValues) {
    LayoutSolver solver;
    auto bottom = solver.addVariable(343, 1);
    ASSERT_TRUE(solver.addConstraint({{bottom, 1}}, 0, Relation::GreaterThanOrEqual, required));
    auto top = solver.addVariable(0), edge = solver.addVariable(0, 1), inset = solver.addVariable(0);
    auto gap = solver.addVariable(0, 1);
    ASSERT_TRUE(solver.addConstraint({{gap, 1}}, 0, Relation::GreaterThanOrEqual, 100));
    auto pin = solver.addConstraint({{inset, 1}}, -24, Relation::Equal, required);
    ASSERT_TRUE(pin);
    ASSERT_TRUE(solver.addConstraint({{edge, 1}, {inset, -1}, {gap, -1}}, -24, Relation::Equal, required));
    ASSERT_TRUE(solver.addConstraint({{top, 1}}, 0, Relation::Equal, required));
    ASSERT_TRUE(solver.addConstraint({{bottom, 1}, {top, -1}, {edge, -1}}, 0, Relation::Equal, required));
    const double before[] = {solver.value(top), solver.value(edge), solver.value(inset), solver.value(gap),
                             solver.value(bottom)};
    EXPECT_EQ(before[4], 343);

    solver.removeConstraint(*pin);
    const LayoutSolver::Symbol symbols[] = {top, edge, inset, gap, bottom};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(solver.value(symbols[i]), before[i], 1e-9) << i;
    // And the rest still solves: a new inset moves the gap, as the edge is held by the bottom.
    ASSERT_TRUE(solver.addConstraint({{inset, 1}}, -40, Relation::Equal, required));
    EXPECT_NEAR(solver.value(inset), 40, 1e-9);
    EXPECT_NEAR(solver.value(edge), before[1], 1e-9);
    EXPECT_NEAR(solver.value(gap), before[1] - 64, 1e-9);
}
// An equality the others imply when it comes stays out while constraints that have nothing to do
// with it go one by one (it is not added again, with a symbol of its own, at every removal), and
// holds on its own once one of those that implied it is removed.
TEST(LayoutSolverSystemsTest, AnImpliedEqualityHoldsOnceWhatImpliedItIsRemoved) {
    LayoutSolver solver;
    auto a = solver.addVariable(0), b = solver.addVariable(0), c = solver.addVariable(0);
    auto ab = solver.addConstraint({{a, 1}, {b, -1}}, -1, Relation::Equal, required);
    ASSERT_TRUE(ab);
    ASSERT_TRUE(solver.addConstraint({{b, 1}, {c, -1}}, -2, Relation::Equal, required));
    ASSERT_TRUE(solver.addConstraint({{a, 1}, {c, -1}}, -3, Relation::Equal, required));
    std::vector<LayoutSolver::ConstraintID> others;
    for (int i = 0; i < 100; ++i) {
        auto x = solver.addVariable(0);
        auto pin = solver.addConstraint({{x, 1}}, -double(i), Relation::Equal, required);
        ASSERT_TRUE(pin);
        others.push_back(*pin);
    }
    auto before = solver.addVariable(0);
    for (auto id : others) solver.removeConstraint(id);
    EXPECT_EQ(solver.addVariable(0), before + 1);

    solver.removeConstraint(*ab);
    ASSERT_TRUE(solver.addConstraint({{a, 1}}, -100, Relation::Equal, required));
    EXPECT_NEAR(solver.value(a) - solver.value(c), 3, 1e-9);
    EXPECT_NEAR(solver.value(b) - solver.value(c), 2, 1e-9);
}

// Chains of required equalities between free variables, added and removed in a scrambled
// order with weak pulls in between: whatever is in force holds exactly after every step.
TEST(LayoutSolverSystemsTest, RemovingConstraintsInAnyOrderKeepsTheRestExact) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        unsigned state = seed;
        auto next = [&](unsigned bound) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % bound;
        };
        LayoutSolver solver;
        std::vector<LayoutSolver::Symbol> v;
        for (int i = 0; i < 8; ++i) v.push_back(solver.addVariable(double(next(50)), int(next(2))));
        struct Live {
            LayoutSolver::ConstraintID id;
            LayoutSolver::Symbol a, b;
            double offset;
        };
        std::vector<Live> live;
        std::vector<LayoutSolver::ConstraintID> weak;
        for (int step = 0; step < 40; ++step) {
            if (live.empty() || next(3) != 0) {
                auto a = v[next(8)], b = v[next(8)];
                if (a == b) continue;
                double offset = double(next(20));
                double strength = next(4) == 0 ? 10.0 : required;
                auto id = solver.addConstraint({{a, 1}, {b, -1}}, -offset, Relation::Equal, strength);
                if (id && strength == required)
                    live.push_back({*id, a, b, offset});
                else if (id)
                    weak.push_back(*id);
            } else if (!weak.empty() && next(2) == 0) {
                std::size_t index = next(unsigned(weak.size()));
                solver.removeConstraint(weak[index]);
                weak.erase(weak.begin() + std::ptrdiff_t(index));
            } else {
                std::size_t index = next(unsigned(live.size()));
                solver.removeConstraint(live[index].id);
                live.erase(live.begin() + std::ptrdiff_t(index));
            }
            for (const auto& constraint : live) {
                ASSERT_NEAR(solver.value(constraint.a) - solver.value(constraint.b), constraint.offset, 1e-6)
                    << "step " << step;
            }
        }
    }
}

}  // namespace
