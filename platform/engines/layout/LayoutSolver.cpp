#include "platform/engines/layout/LayoutSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>

namespace {
constexpr double epsilon = 1e-8;
bool nearZero(double value) {
    return std::fabs(value) < epsilon;
}

// Room for that many more elements, grown geometrically: a solver is grown by small steps, one
// layout pass or absorbed cell at a time, and growing it to the exact size each time would move
// every element at every step.
template <typename Vector>
void makeRoom(Vector& vector, std::size_t more) {
    std::size_t wanted = vector.size() + more;
    if (wanted > vector.capacity()) vector.reserve(std::max(wanted, 2 * vector.capacity()));
}
}  // namespace

LayoutSolver::Column::Column(Column&& other) noexcept : size_(other.size_), capacity_(other.capacity_) {
    if (other.onHeap()) {
        heap_ = other.heap_;
    } else {
        std::copy(other.inline_, other.inline_ + other.size_, inline_);
    }
    other.size_ = 0;
    other.capacity_ = inlineCapacity;
}

LayoutSolver::Column::~Column() {
    if (onHeap()) delete[] heap_;
}

void LayoutSolver::Column::grow() {
    std::uint32_t capacity = 2 * capacity_;
    Symbol* grown = new Symbol[capacity];
    std::copy(begin(), end(), grown);
    if (onHeap()) delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
}

double LayoutSolver::Row::coefficient(Symbol symbol) const {
    for (const auto& [s, c] : cells) {
        if (s == symbol) return c;
    }
    return 0;
}

// Σ c·s = 0 becomes subject = Σ (−c / c_subject)·s over the other symbols.
void LayoutSolver::Row::solveFor(Symbol subject) {
    double factor = coefficient(subject);
    std::erase_if(cells, [&](const auto& cell) { return cell.first == subject; });
    for (auto& cell : cells) cell.second = -cell.second / factor;
}

LayoutSolver::LayoutSolver() {
    symbols_.push_back(SymbolData{Kind::Parameter});  // symbol 0 means none
    constraints_.emplace_back();                      // and so does constraint 0
}

LayoutSolver::~LayoutSolver() = default;

// Member by member, the old memory would go before the old rows that live in it: the old
// solver goes whole first, its rows before their memory.
LayoutSolver& LayoutSolver::operator=(LayoutSolver&& other) noexcept {
    if (this == &other) return *this;
    this->~LayoutSolver();
    new (this) LayoutSolver(std::move(other));
    return *this;
}

void LayoutSolver::reserve(std::size_t constraints) {
    makeRoom(constraints_, constraints);
    // A constraint brings its constant and at most two slack or error symbols.
    makeRoom(symbols_, 3 * constraints);
}

LayoutSolver::Symbol LayoutSolver::newSymbol(Kind kind, double value) {
    SymbolData data{kind};
    data.value = value;
    symbols_.push_back(std::move(data));
    return Symbol(symbols_.size() - 1);
}

LayoutSolver::Symbol LayoutSolver::addVariable(double value, int preference) {
    Symbol symbol = newSymbol(Kind::Variable, value);
    symbols_[symbol].preference = preference;
    return symbol;
}

LayoutSolver::Symbol LayoutSolver::addParameter(double value) {
    return newSymbol(Kind::Parameter, value);
}

bool LayoutSolver::restricted(Symbol symbol) const {
    Kind kind = symbols_[symbol].kind;
    return kind == Kind::Slack || kind == Kind::Error;
}

double LayoutSolver::value(Symbol symbol) const {
    const SymbolData& data = symbols_[symbol];
    if (!data.row) return restricted(symbol) ? 0 : data.value;
    if (data.memoEpoch != epoch_) {
        data.memo = rowValue(*data.row);
        data.memoEpoch = epoch_;
    }
    return data.memo;
}

double LayoutSolver::rowValue(const Row& row) const {
    double sum = 0;
    // As value(s) for each cell; the symbols a row holds are mostly not basic, or basic with a
    // value already known in this epoch, and are read here without a call.
    for (const auto& [s, c] : row.cells) {
        const SymbolData& data = symbols_[s];
        double v;
        if (!data.row) {
            v = restricted(s) ? 0 : data.value;
        } else if (data.memoEpoch == epoch_) {
            v = data.memo;
        } else {
            v = value(s);
        }
        sum += c * v;
    }
    return sum;
}

// Rows and the column index change together.
void LayoutSolver::addCell(Symbol owner, Row& row, Symbol symbol, double coefficient) {
    for (auto it = row.cells.begin(); it != row.cells.end(); ++it) {
        if (it->first != symbol) continue;
        it->second += coefficient;
        if (nearZero(it->second)) {
            *it = row.cells.back();
            row.cells.pop_back();
            if (owner) symbols_[symbol].column.erase(owner);
        }
        return;
    }
    if (nearZero(coefficient)) return;
    row.cells.emplace_back(symbol, coefficient);
    if (owner) symbols_[symbol].column.add(owner);
}

// As addCell for −factor × symbol and then factor × each cell of the row, in that order, with
// each symbol's place in the target found through an index instead of a scan of the row.
void LayoutSolver::replaceCell(Symbol owner, Row& target, Symbol symbol, double factor, const Row& row) {
    if (places_.size() < symbols_.size()) places_.resize(symbols_.size(), -1);
    auto& cells = target.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) places_[cells[i].first] = std::int32_t(i);
    auto add = [&](Symbol s, double coefficient) {
        std::int32_t place = places_[s];
        if (place >= 0) {
            auto& cell = cells[std::size_t(place)];
            cell.second += coefficient;
            if (nearZero(cell.second)) {
                places_[s] = -1;
                if (std::size_t(place) + 1 != cells.size()) {
                    cell = cells.back();
                    places_[cell.first] = place;
                }
                cells.pop_back();
                symbols_[s].column.erase(owner);
            }
            return;
        }
        if (nearZero(coefficient)) return;
        places_[s] = std::int32_t(cells.size());
        cells.emplace_back(s, coefficient);
        symbols_[s].column.add(owner);
    };
    add(symbol, -factor);
    for (const auto& [s, c] : row.cells) add(s, factor * c);
    for (const auto& cell : cells) places_[cell.first] = -1;
}

void LayoutSolver::addObjective(Symbol symbol, double coefficient) {
    double& cell = symbols_[symbol].objective;
    cell += coefficient;
    if (nearZero(cell)) {
        cell = 0;
        return;
    }
    bool improving = symbols_[symbol].kind == Kind::Variable ? true : restricted(symbol) && cell < 0;
    if (improving) {
        candidates_.push_back(symbol);
        std::push_heap(candidates_.begin(), candidates_.end(), std::greater<>());
    }
}

void LayoutSolver::installRow(Symbol subject, Row&& row) {
    for (const auto& [s, c] : row.cells) symbols_[s].column.add(subject);
    symbols_[subject].row = std::move(row);
    ++epoch_;
}

LayoutSolver::Row LayoutSolver::takeRow(Symbol subject) {
    Row row = std::move(*symbols_[subject].row);
    symbols_[subject].row.reset();
    for (const auto& [s, c] : row.cells) symbols_[s].column.erase(subject);
    ++epoch_;
    return row;
}

// Replaces every basic variable the row refers to by that variable's row, recursively.
void LayoutSolver::expand(Row& row) const {
    bool lazy = std::any_of(row.cells.begin(), row.cells.end(), [&](const auto& cell) {
        return symbols_[cell.first].kind == Kind::Variable && basic(cell.first);
    });
    if (!lazy) return;
    // Scratch kept between calls: expanding is frequent and the lists are short.
    auto& found = expandFound_;
    auto& stack = expandStack_;
    found.clear();
    stack.assign(row.cells.rbegin(), row.cells.rend());
    while (!stack.empty()) {
        auto [s, c] = stack.back();
        stack.pop_back();
        const SymbolData& data = symbols_[s];
        if (data.kind == Kind::Variable && data.row) {
            for (const auto& [t, d] : data.row->cells) stack.emplace_back(t, c * d);
        } else {
            found.emplace_back(s, c);
        }
    }
    // By symbol, each symbol's coefficients summed in the order they were met. A short list is
    // sorted by insertion, which is stable too and needs no buffer.
    auto bySymbol = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (found.size() <= 32) {
        for (std::size_t i = 1; i < found.size(); ++i) {
            auto cell = found[i];
            std::size_t j = i;
            for (; j > 0 && bySymbol(cell, found[j - 1]); --j) found[j] = found[j - 1];
            found[j] = cell;
        }
    } else {
        std::stable_sort(found.begin(), found.end(), bySymbol);
    }
    row.cells.clear();
    for (std::size_t i = 0; i < found.size();) {
        Symbol s = found[i].first;
        double sum = 0;
        for (; i < found.size() && found[i].first == s; ++i) sum += found[i].second;
        if (!nearZero(sum)) row.cells.emplace_back(s, sum);
    }
}

LayoutSolver::Row LayoutSolver::expanded(const Row& row) const {
    Row result = row;
    expand(result);
    return result;
}

void LayoutSolver::queueInfeasible(Symbol symbol) {
    if (restricted(symbol) && value(symbol) < -epsilon) infeasible_.push_back(symbol);
}

// Replaces a symbol that has just become basic in every row that holds it.
void LayoutSolver::substitute(Symbol symbol, const Row& row) {
    // Scratch kept between calls: nothing substitute calls substitutes again.
    auto& owners = substituteOwners_;
    owners.assign(symbols_[symbol].column.begin(), symbols_[symbol].column.end());
    std::sort(owners.begin(), owners.end());
    for (Symbol owner : owners) {
        Row& target = *symbols_[owner].row;
        double factor = target.coefficient(symbol);
        replaceCell(owner, target, symbol, factor, row);
    }
    ++epoch_;
    for (Symbol owner : owners) queueInfeasible(owner);
    if (double factor = symbols_[symbol].objective; factor != 0) {
        symbols_[symbol].objective = 0;
        for (const auto& [s, c] : row.cells) addObjective(s, factor * c);
    }
    if (artificial_) {
        double factor = artificial_->coefficient(symbol);
        if (factor != 0) {
            addCell(0, *artificial_, symbol, -factor);
            for (const auto& [s, c] : row.cells) addCell(0, *artificial_, s, factor * c);
        }
    }
}

void LayoutSolver::pivot(Symbol entering, Symbol leaving) {
    // A variable leaving the basis keeps the value it has.
    if (symbols_[leaving].kind == Kind::Variable) symbols_[leaving].value = value(leaving);
    Row row = takeRow(leaving);
    expand(row);
    // leaving = Σ c·s, solved for the entering symbol.
    row.cells.emplace_back(leaving, -1);
    row.solveFor(entering);
    installRow(entering, std::move(row));
    // The entering symbol's own row holds neither it nor the rows substitute changes.
    substitute(entering, *symbols_[entering].row);
}

bool LayoutSolver::optimize(Row* artificial) {
    std::unordered_set<Symbol> unbounded;
    for (;;) {
        Symbol entering = 0;
        double direction = 1;
        if (artificial) {
            for (const auto& [s, c] : artificial->cells) {
                if (restricted(s) && c < -epsilon && (!entering || s < entering)) entering = s;
            }
        } else {
            while (!candidates_.empty() && !entering) {
                std::pop_heap(candidates_.begin(), candidates_.end(), std::greater<>());
                Symbol s = candidates_.back();
                candidates_.pop_back();
                double weight = symbols_[s].objective;
                if (weight == 0 || basic(s) || unbounded.count(s)) continue;
                if (symbols_[s].kind == Kind::Variable) {
                    entering = s;
                    direction = weight > 0 ? -1 : 1;
                } else if (restricted(s) && weight < -epsilon) {
                    entering = s;
                }
            }
            // Several copies of one symbol may be queued; drop them.
            while (!candidates_.empty() && candidates_.front() == entering) {
                std::pop_heap(candidates_.begin(), candidates_.end(), std::greater<>());
                candidates_.pop_back();
            }
        }
        if (!entering) return true;
        Symbol leaving = 0;
        double best = std::numeric_limits<double>::infinity();
        for (Symbol owner : symbols_[entering].column) {
            if (!restricted(owner)) continue;
            double c = symbols_[owner].row->coefficient(entering) * direction;
            if (c >= -epsilon) continue;
            double ratio = std::max(0.0, value(owner)) / -c;
            if (ratio < best - epsilon || (ratio < best + epsilon && owner < leaving)) {
                best = ratio;
                leaving = owner;
            }
        }
        if (!leaving) {
            // Only a free variable can move without bound; the objective does not depend on it.
            unbounded.insert(entering);
            if (artificial) return false;
            continue;
        }
        pivot(entering, leaving);
    }
}

bool LayoutSolver::dualOptimize() {
    while (!infeasible_.empty()) {
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        if (!basic(leaving) || value(leaving) >= -epsilon) continue;
        const Row& row = *symbols_[leaving].row;
        Symbol entering = 0;
        double best = std::numeric_limits<double>::infinity();
        for (const auto& [s, c] : row.cells) {
            double ratio;
            if (symbols_[s].kind == Kind::Variable && !nearZero(c)) {
                ratio = std::fabs(symbols_[s].objective / c);
            } else if (restricted(s) && c > epsilon) {
                ratio = symbols_[s].objective / c;
            } else {
                continue;
            }
            if (ratio < best - epsilon || (ratio < best + epsilon && s < entering)) {
                best = ratio;
                entering = s;
            }
        }
        if (!entering) {
            infeasible_.clear();
            return false;
        }
        pivot(entering, leaving);
    }
    return true;
}

// Kiwi-style choice: the constraint's own slack or error when it can take the row.
LayoutSolver::Symbol LayoutSolver::chooseSubject(const Row& row, const Constraint& constraint) const {
    for (Symbol s : {constraint.marker, constraint.other}) {
        if (s && restricted(s) && row.coefficient(s) < 0) return s;
    }
    return 0;
}

bool LayoutSolver::addWithArtificialVariable(const Row& row) {
    Symbol art = newSymbol(Kind::Slack);
    installRow(art, Row(row));
    Row objective = row;
    artificial_ = &objective;
    optimize(&objective);
    artificial_ = nullptr;
    bool success = nearZero(value(art));
    if (basic(art) && !symbols_[art].row->cells.empty()) {
        // Pivot the artificial symbol out through any slack or error of its row.
        Symbol entering = 0;
        for (const auto& [s, c] : symbols_[art].row->cells) {
            if (restricted(s) && (!entering || s < entering)) entering = s;
        }
        if (entering) {
            pivot(entering, art);
        } else {
            success = false;
        }
    }
    if (basic(art)) takeRow(art);
    // Drop the artificial symbol from every row (it is parametric at 0 now).
    std::vector<Symbol> owners(symbols_[art].column.begin(), symbols_[art].column.end());
    for (Symbol owner : owners) {
        Row& target = *symbols_[owner].row;
        addCell(owner, target, art, -target.coefficient(art));
    }
    symbols_[art].objective = 0;
    ++epoch_;
    return success;
}

std::optional<LayoutSolver::ConstraintID> LayoutSolver::addConstraint(const std::vector<Term>& terms,
                                                                      double constant, Relation relation,
                                                                      double strength) {
    Constraint constraint{terms, relation, strength};
    bool isRequired = strength < 0;
    double sign = relation == Relation::LessThanOrEqual ? -1 : 1;
    constraint.sign = sign;
    constraint.parameter = addParameter(constant);
    if (!cellsMemory_) cellsMemory_ = std::make_shared<std::pmr::unsynchronized_pool_resource>();
    std::optional<Row> row(std::in_place, cellsMemory_.get());
    row->cells.reserve(terms.size() + 3);
    addTermsAndConstant(*row, constraint);
    if (relation != Relation::Equal) {
        constraint.marker = newSymbol(Kind::Slack);
        addCell(0, *row, constraint.marker, -1);
        if (!isRequired) {
            constraint.other = newSymbol(Kind::Error);
            addCell(0, *row, constraint.other, 1);
            addObjective(constraint.other, strength);
        }
    } else if (isRequired) {
        constraint.marker = constraint.parameter;
    } else {
        constraint.marker = newSymbol(Kind::Error);
        constraint.other = newSymbol(Kind::Error);
        addCell(0, *row, constraint.marker, -1);
        addCell(0, *row, constraint.other, 1);
        addObjective(constraint.marker, strength);
        addObjective(constraint.other, strength);
    }

    // A free variable that no row holds yet can take the row as it is.
    auto freeVariable = [&](const Row& r, bool fresh) {
        Symbol best = 0;
        for (const auto& [s, c] : r.cells) {
            const SymbolData& data = symbols_[s];
            if (data.kind != Kind::Variable || data.row) continue;
            if (fresh && (!data.column.empty() || data.objective != 0)) continue;
            if (!best || data.preference < symbols_[best].preference ||
                (data.preference == symbols_[best].preference && s > best)) {
                best = s;
            }
        }
        return best;
    };
    Symbol subject = 0;
    // An inequality that holds already leaves the variables where they are.
    if (relation != Relation::Equal && rowValue(*row) >= -epsilon) {
        expand(*row);
        subject = constraint.marker;
    }
    if (!subject) subject = freeVariable(*row, true);
    if (!subject) {
        expand(*row);
        subject = freeVariable(*row, false);
    }
    if (!subject) {
        double v = rowValue(*row);
        if (onlyParameters(*row)) {
            if (!nearZero(v)) return std::nullopt;
            constraint.redundant = true;
            ++redundant_;
        } else {
            if (v < 0) {
                for (auto& cell : row->cells) cell.second = -cell.second;
            }
            subject = chooseSubject(*row, constraint);
            if (!subject) {
                if (!addWithArtificialVariable(*row)) {
                    removeObjectiveEffects(constraint.marker, strength);
                    removeObjectiveEffects(constraint.other, strength);
                    optimize(nullptr);
                    return std::nullopt;
                }
            }
        }
    }
    if (subject) {
        row->solveFor(subject);
        installRow(subject, std::move(*row));
        if (!symbols_[subject].column.empty() || symbols_[subject].objective != 0) {
            Row& full = substituteRow_;
            full.cells.assign(symbols_[subject].row->cells.begin(), symbols_[subject].row->cells.end());
            expand(full);
            substitute(subject, full);
        }
    }
    ConstraintID id = newConstraintID();
    constraints_[id] = std::move(constraint);
    // A free variable the row made basic may have moved from the value it kept, and the rows
    // that hold it with it: bring them back to feasible before improving the objective.
    dualOptimize();
    optimize(nullptr);
    return id;
}

LayoutSolver::Renumbering LayoutSolver::absorb(LayoutSolver&& other) {
    // Symbol 0 and constraint 0 of each solver mean none; the other's real ones follow ours.
    Renumbering map{Symbol(symbols_.size() - 1), ConstraintID(constraints_.size() - 1)};
    absorbedMemory_.push_back(std::move(other.cellsMemory_));
    absorbedMemory_.insert(absorbedMemory_.end(), other.absorbedMemory_.begin(), other.absorbedMemory_.end());
    makeRoom(symbols_, other.symbols_.size() - 1);
    for (std::size_t s = 1; s < other.symbols_.size(); ++s) {
        SymbolData data = std::move(other.symbols_[s]);
        if (data.row) {
            for (auto& cell : data.row->cells) cell.first = map.symbol(cell.first);
        }
        for (Symbol& owner : data.column) owner = map.symbol(owner);
        data.memoEpoch = 0;
        symbols_.push_back(std::move(data));
    }
    makeRoom(constraints_, other.constraints_.size() - 1);
    for (std::size_t id = 1; id < other.constraints_.size(); ++id) {
        auto& constraint = other.constraints_[id];
        if (constraint) {
            for (Term& term : constraint->terms) term.symbol = map.symbol(term.symbol);
            constraint->parameter = map.symbol(constraint->parameter);
            constraint->marker = map.symbol(constraint->marker);
            constraint->other = map.symbol(constraint->other);
        }
        constraints_.push_back(std::move(constraint));
    }
    for (ConstraintID id : other.freeIDs_) freeIDs_.push_back(map.constraint(id));
    for (Symbol s : other.candidates_) candidates_.push_back(map.symbol(s));
    std::make_heap(candidates_.begin(), candidates_.end(), std::greater<>());
    for (Symbol s : other.infeasible_) infeasible_.push_back(map.symbol(s));
    redundant_ += other.redundant_;
    ++epoch_;
    other = LayoutSolver();
    return map;
}

LayoutSolver::ConstraintID LayoutSolver::newConstraintID() {
    if (freeIDs_.empty()) {
        constraints_.emplace_back();
        return ConstraintID(constraints_.size() - 1);
    }
    ConstraintID id = freeIDs_.back();
    freeIDs_.pop_back();
    return id;
}

LayoutSolver::Constraint* LayoutSolver::findConstraint(ConstraintID id) {
    return id < constraints_.size() && constraints_[id] ? &*constraints_[id] : nullptr;
}

void LayoutSolver::removeObjectiveEffects(Symbol symbol, double strength) {
    if (!symbol || symbols_[symbol].kind != Kind::Error) return;
    if (basic(symbol)) {
        for (const auto& [s, c] : expanded(*symbols_[symbol].row).cells) addObjective(s, -strength * c);
    } else {
        addObjective(symbol, -strength);
    }
}

void LayoutSolver::removeConstraint(ConstraintID id) {
    Constraint* found = findConstraint(id);
    if (!found) return;
    Constraint constraint = std::move(*found);
    constraints_[id].reset();
    freeIDs_.push_back(id);
    if (constraint.redundant) {
        --redundant_;
        return;
    }
    removeObjectiveEffects(constraint.marker, constraint.strength);
    removeObjectiveEffects(constraint.other, constraint.strength);
    Symbol marker = constraint.marker;
    if (!basic(marker)) {
        // Pivot the marker in through a variable's row, which keeps every value where it is (the
        // variable stays put), else through the row that keeps the others feasible.
        Symbol first = 0, second = 0, third = 0;
        double r1 = std::numeric_limits<double>::infinity(), r2 = r1;
        std::vector<Symbol> owners(symbols_[marker].column.begin(), symbols_[marker].column.end());
        std::sort(owners.begin(), owners.end());
        for (Symbol owner : owners) {
            double c = symbols_[owner].row->coefficient(marker);
            if (c == 0) continue;
            if (!restricted(owner)) {
                // A variable's row may refer to other variables' rows that cancel the marker
                // out: the pivot solves the expanded row, which must still hold it.
                if (!third && !nearZero(expanded(*symbols_[owner].row).coefficient(marker))) third = owner;
            } else if (c < 0) {
                double r = -value(owner) / c;
                if (r < r1) r1 = r, first = owner;
            } else {
                double r = value(owner) / c;
                if (r < r2) r2 = r, second = owner;
            }
        }
        Symbol leaving = third ? third : first ? first : second;
        if (leaving) pivot(marker, leaving);
    }
    if (basic(marker)) takeRow(marker);
    optimize(nullptr);
    // Only required constraints imply an equality: an optional one's row holds its error variables.
    if (redundant_ && constraint.strength == required) reinstateRedundant();
}

// An equality that the others implied when it came was kept out of the tableau; once one of
// those others is gone it may no longer be implied, so each that is not is added again (it
// holds at the current values, so nothing moves) and keeps its ID.
void LayoutSolver::reinstateRedundant() {
    for (ConstraintID id = 0; id < constraints_.size(); ++id) {
        if (!constraints_[id] || !constraints_[id]->redundant) continue;
        // Added again while still implied, it would only be found redundant once more, with a
        // new parameter each time: a subtree of hundreds of constraints leaving one by one made
        // thousands of symbols.
        if (stillImplied(*constraints_[id])) continue;
        Constraint copy = std::move(*constraints_[id]);
        constraints_[id].reset();
        --redundant_;
        auto added = addConstraint(copy.terms, symbols_[copy.parameter].value, copy.relation, copy.strength);
        if (!added) {
            // Cannot happen for an equality that held, but never lose the constraint.
            constraints_[id] = std::move(copy);
            ++redundant_;
            continue;
        }
        constraints_[id] = std::move(constraints_[*added]);
        constraints_[*added].reset();
        freeIDs_.push_back(*added);
    }
}

// An equality kept out as implied still is when its row, the others substituted, holds
// parameters alone and holds at their values, as adding it would find.
bool LayoutSolver::stillImplied(const Constraint& constraint) {
    Row row;
    row.cells.reserve(constraint.terms.size() + 1);
    addTermsAndConstant(row, constraint);
    expand(row);
    return onlyParameters(row) && nearZero(rowValue(row));
}

// A constraint's row before its marker and error symbols: its terms and its parameter, signed
// as the relation says.
void LayoutSolver::addTermsAndConstant(Row& row, const Constraint& constraint) {
    for (const Term& term : constraint.terms)
        addCell(0, row, term.symbol, constraint.sign * term.coefficient);
    addCell(0, row, constraint.parameter, constraint.sign);
}

bool LayoutSolver::onlyParameters(const Row& row) const {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [&](const auto& cell) { return symbols_[cell.first].kind == Kind::Parameter; });
}

bool LayoutSolver::setValue(Symbol symbol, double value) {
    SymbolData& data = symbols_[symbol];
    if (data.row || data.value == value) return true;
    double old = data.value;
    data.value = value;
    ++epoch_;
    auto queueColumn = [&] {
        for (Symbol owner : symbols_[symbol].column) queueInfeasible(owner);
    };
    queueColumn();
    if (dualOptimize()) return true;
    symbols_[symbol].value = old;
    ++epoch_;
    queueColumn();
    dualOptimize();
    return false;
}

bool LayoutSolver::setConstant(ConstraintID id, double constant) {
    Constraint* found = findConstraint(id);
    if (!found) return false;
    Constraint& constraint = *found;
    if (constraint.redundant || basic(constraint.parameter)) {
        Constraint copy = constraint;
        removeConstraint(id);
        auto added = addConstraint(copy.terms, constant, copy.relation, copy.strength);
        if (!added) return false;
        if (*added != id) {
            constraints_[id] = std::move(constraints_[*added]);
            constraints_[*added].reset();
            freeIDs_.push_back(*added);
        }
        return true;
    }
    if (setValue(constraint.parameter, constant)) return true;
    removeConstraint(id);
    return false;
}
