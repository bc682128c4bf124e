#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

// An incremental simplex solver for linear layout constraints, in the Cassowary family.
//
// Required constraints are hard rows; optional ones carry error terms weighted by their
// strength in the objective. Constraints are added and removed one at a time; a changed
// constant or value is re-solved by the dual simplex from the previous optimum.
//
// Rows are sparse. Free variables keep the value they were given until a constraint moves
// them: that is the weakest "stay" (`setValue` edits it). A parameter is a value no
// constraint may change, such as a frame that is fixed from outside. A row whose subject is
// a free variable met for the first time may refer to other basic variables instead of being
// expanded, so chains of dependent constraints stay linear in size; every row the simplex
// itself pivots on is kept fully expanded.
class LayoutSolver {
public:
    using Symbol = std::uint32_t;
    using ConstraintID = std::uint32_t;
    enum class Relation { Equal, GreaterThanOrEqual, LessThanOrEqual };
    struct Term {
        Symbol symbol;
        double coefficient;
    };
    // Constraints of this strength or more must hold.
    static constexpr double required = -1;

    LayoutSolver();
    ~LayoutSolver();
    LayoutSolver(LayoutSolver&&) = default;
    LayoutSolver& operator=(LayoutSolver&& other) noexcept;

    // A free variable at a value; among several that could take up a constraint, the one with
    // the lower preference moves first (then the newer one).
    Symbol addVariable(double value, int preference = 0);
    Symbol addParameter(double value);
    double value(Symbol symbol) const;
    // Moves a free variable no constraint determines (or a parameter) to a new value. Answers
    // false, with nothing changed, when a parameter's value breaks a required constraint.
    bool setValue(Symbol symbol, double value);

    // terms + constant (relation) 0, at a strength (`required`, or a positive weight). Answers
    // nothing when a required constraint conflicts with those already in.
    std::optional<ConstraintID> addConstraint(const std::vector<Term>& terms, double constant,
                                              Relation relation, double strength);
    void removeConstraint(ConstraintID id);
    // Makes room for this many more constraints at once.
    void reserve(std::size_t constraints);
    // Answers false, with the constraint removed, when the new constant makes it conflict.
    bool setConstant(ConstraintID id, double constant);

    // Takes in a solved system that shares no symbol with this one, as it stands: its symbols
    // and constraints are renumbered past this solver's, and the union of two optimal tableaux
    // over disjoint symbols is optimal for both together, so no value moves.
    struct Renumbering {
        Symbol symbolOffset;
        ConstraintID constraintOffset;
        Symbol symbol(Symbol s) const { return s ? s + symbolOffset : 0; }
        ConstraintID constraint(ConstraintID id) const { return id + constraintOffset; }
    };
    Renumbering absorb(LayoutSolver&& other);

private:
    enum class Kind : std::uint8_t { Variable, Parameter, Slack, Error };
    struct Row {
        Row() = default;
        explicit Row(std::pmr::memory_resource* memory) : cells(memory) {}
        std::pmr::vector<std::pair<Symbol, double>> cells;
        double coefficient(Symbol symbol) const;
        void solveFor(Symbol subject);
    };
    // The basic symbols whose rows hold a symbol, unordered. Most symbols are held by a row or
    // a few: those owners are kept in place, and only a longer column takes a block of its own.
    class Column {
    public:
        Column() = default;
        Column(const Column&) = delete;
        Column& operator=(const Column&) = delete;
        Column(Column&& other) noexcept;
        ~Column();

        Symbol* begin() { return data(); }
        Symbol* end() { return data() + size_; }
        const Symbol* begin() const { return data(); }
        const Symbol* end() const { return data() + size_; }
        bool empty() const { return size_ == 0; }
        void add(Symbol owner) {
            if (size_ == capacity_) grow();
            data()[size_++] = owner;
        }
        // Takes one owner out, if it is there; the last owner takes its place.
        void erase(Symbol owner) {
            Symbol* owners = data();
            for (std::uint32_t i = 0; i < size_; ++i) {
                if (owners[i] != owner) continue;
                owners[i] = owners[--size_];
                return;
            }
        }

    private:
        static constexpr std::uint32_t inlineCapacity = 4;
        void grow();
        bool onHeap() const { return capacity_ > inlineCapacity; }
        Symbol* data() { return onHeap() ? heap_ : inline_; }
        const Symbol* data() const { return onHeap() ? heap_ : inline_; }

        std::uint32_t size_ = 0;
        std::uint32_t capacity_ = inlineCapacity;
        union {
            Symbol inline_[inlineCapacity];
            Symbol* heap_;
        };
    };
    struct SymbolData {
        Kind kind;
        int preference = 0;
        double value = 0;          // of a parametric variable or parameter
        double objective = 0;      // its coefficient in the objective, 0 when it has none
        std::optional<Row> row{};  // while basic
        Column column{};           // basic symbols whose rows hold this one
        mutable double memo = 0;
        mutable std::uint64_t memoEpoch = 0;
    };
    struct Constraint {
        std::vector<Term> terms;
        Relation relation;
        double strength;
        Symbol parameter = 0;  // carries the constant
        double sign = 0;       // of the parameter in the row
        Symbol marker = 0, other = 0;
        bool redundant = false;
    };

    Symbol newSymbol(Kind kind, double value = 0);
    bool restricted(Symbol symbol) const;
    bool basic(Symbol symbol) const { return symbols_[symbol].row.has_value(); }
    void addCell(Symbol owner, Row& row, Symbol symbol, double coefficient);
    void replaceCell(Symbol owner, Row& target, Symbol symbol, double factor, const Row& row);
    void addObjective(Symbol symbol, double coefficient);
    void installRow(Symbol subject, Row&& row);
    Row takeRow(Symbol subject);
    void expand(Row& row) const;
    Row expanded(const Row& row) const;
    double rowValue(const Row& row) const;
    void substitute(Symbol symbol, const Row& row);
    void pivot(Symbol entering, Symbol leaving);
    bool optimize(Row* artificial);
    bool dualOptimize();
    bool addWithArtificialVariable(const Row& row);
    Symbol chooseSubject(const Row& row, const Constraint& constraint) const;
    void queueInfeasible(Symbol symbol);
    void removeObjectiveEffects(Symbol symbol, double strength);
    void reinstateRedundant();
    bool stillImplied(const Constraint& constraint);
    void addTermsAndConstant(Row& row, const Constraint& constraint);
    bool onlyParameters(const Row& row) const;
    ConstraintID newConstraintID();
    Constraint* findConstraint(ConstraintID id);

    // The cells of the rows the solver makes, in blocks of its own taken one after another, so
    // that a large system's rows lie side by side in the order they were made, as a small
    // one's do, instead of wherever the heap has room. Held first so that it goes last, after
    // every row; the memory of the solvers absorbed goes with it, their rows being ours now.
    std::shared_ptr<std::pmr::memory_resource> cellsMemory_ =
        std::make_shared<std::pmr::unsynchronized_pool_resource>();
    std::vector<std::shared_ptr<std::pmr::memory_resource>> absorbedMemory_;
    std::vector<SymbolData> symbols_;
    std::vector<Symbol> candidates_;  // objective symbols that may improve it, lazily checked
    Row* artificial_ = nullptr;
    std::vector<Symbol> infeasible_;
    std::vector<std::optional<Constraint>> constraints_;  // by ID
    std::vector<ConstraintID> freeIDs_;                   // of removed constraints, for reuse
    std::size_t redundant_ = 0;                           // equalities kept out as implied
    std::uint64_t epoch_ = 1;
    // Scratch for replaceCell: each symbol's place in the row being changed, −1 elsewhere.
    std::vector<std::int32_t> places_;
    // Scratch for expand.
    mutable std::vector<std::pair<Symbol, double>> expandFound_, expandStack_;
    // Scratch for substitute, and for the row a new constraint's subject is substituted by.
    std::vector<Symbol> substituteOwners_;
    Row substituteRow_;
};
