#include "platform/uikit/UILayoutEngine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/foundation/SystemLog.h"
#include "platform/uikit/LayoutLinearSystem.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutItem.h"
#include "platform/uikit/UIView.h"

namespace {

enum Variable { X = 0, Y = 1, W = 2, H = 3 };

struct Expression {
    std::vector<std::pair<std::size_t, double>> terms;
    double constant = 0;

    void add(std::size_t variable, double coefficient) { terms.emplace_back(variable, coefficient); }
};

// One linear relation terms · x (= or ≥) rhs, at a priority.
struct Entry {
    std::vector<std::pair<std::size_t, double>> terms;
    double rhs = 0;
    bool inequality = false;  // terms · x ≥ rhs
    float priority = UILayoutPriorityRequired;
    std::size_t order = 0;
    const NSLayoutConstraint* constraint = nullptr;

    double value(const std::vector<double>& x) const {
        double sum = 0;
        for (const auto& [variable, coefficient] : terms) sum += coefficient * x[variable];
        return sum;
    }
};

// The frame a view has before its transform, in its superview's coordinates.
CGRect untransformedFrame(const UIView& view) {
    CGRect bounds = view.bounds();
    CGPoint center = view.center();
    return CGRect(center.x - bounds.width() / 2, center.y - bounds.height() / 2, bounds.width(),
                  bounds.height());
}

double clean(double value) {
    double rounded = std::round(value * 1e6) / 1e6;
    return rounded == 0 ? 0 : rounded;
}

class Problem {
public:
    explicit Problem(UIView& root) : root_(root) {}

    // False when the tree holds no constraint to solve.
    bool collect();
    void solve();
    // Answers whether a safe area the solve used has moved since, so another solve is due.
    bool writeBack();

private:
    std::size_t var(const UIView* view, Variable v) const { return 4 * index_.at(view) + v; }
    bool inTree(const std::shared_ptr<UIView>& view) const {
        return view && view->isDescendantOfView(&root_);
    }
    Expression expression(const std::shared_ptr<NSLayoutItem>& item, NSLayoutAttribute attribute);
    void addConstraint(const NSLayoutConstraint& constraint);
    void addStructure();
    std::vector<double> coefficients(const Entry& entry) const;

    UIView& root_;
    std::vector<UIView*> views_;
    std::unordered_map<const UIView*, std::size_t> index_;
    std::vector<const NSLayoutConstraint*> constraints_;
    std::unordered_map<const UIView*, UIEdgeInsets> guideInsets_;
    std::vector<Entry> structure_;  // required: the root and translated frames
    std::vector<Entry> entries_;    // constraints and intrinsic sizes, by priority
    std::vector<Entry> sizeStays_, positionStays_;
    std::vector<double> solution_;
    std::size_t order_ = 0;
};

bool Problem::collect() {
    std::unordered_set<const UIView*> involved;
    std::vector<UIView*> preorder;
    std::vector<UIView*> stack{&root_};
    while (!stack.empty()) {
        UIView* view = stack.back();
        stack.pop_back();
        preorder.push_back(view);
        for (const auto& constraint : view->constraints()) {
            if (!constraint->hasLiveItems()) continue;
            auto first = constraint->firstItem()->layoutOwningView();
            auto second = constraint->secondItem();
            auto secondView = second ? second->layoutOwningView() : nullptr;
            if (!inTree(first) || (second && !inTree(secondView))) continue;
            constraints_.push_back(constraint.get());
            for (auto v = first; v && v.get() != &root_; v = v->superview()) involved.insert(v.get());
            for (auto v = secondView; v && v.get() != &root_; v = v->superview()) involved.insert(v.get());
        }
        const auto& subviews = view->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) stack.push_back(it->get());
    }
    if (constraints_.empty()) return false;
    involved.insert(&root_);
    for (UIView* view : preorder) {
        if (!involved.count(view)) continue;
        index_[view] = views_.size();
        views_.push_back(view);
    }
    addStructure();
    for (const NSLayoutConstraint* constraint : constraints_) addConstraint(*constraint);
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
    return true;
}

void Problem::addStructure() {
    auto fixed = [&](std::vector<std::pair<std::size_t, double>> terms, double rhs) {
        Entry entry;
        entry.terms = std::move(terms);
        entry.rhs = rhs;
        structure_.push_back(std::move(entry));
    };
    auto stay = [&](std::vector<Entry>& list, std::vector<std::pair<std::size_t, double>> terms, double rhs) {
        Entry entry;
        entry.terms = std::move(terms);
        entry.rhs = rhs;
        list.push_back(std::move(entry));
    };
    const UIView* root = &root_;
    fixed({{var(root, X), 1}}, 0);
    fixed({{var(root, Y), 1}}, 0);
    CGRect rootBounds = root_.bounds();
    if (root_.translatesAutoresizingMaskIntoConstraints()) {
        fixed({{var(root, W), 1}}, rootBounds.width());
        fixed({{var(root, H), 1}}, rootBounds.height());
    } else {
        stay(sizeStays_, {{var(root, W), 1}}, rootBounds.width());
        stay(sizeStays_, {{var(root, H), 1}}, rootBounds.height());
    }
    for (const UIView* view : views_) {
        if (view == root) continue;
        const UIView* parent = view->superview().get();
        CGRect frame = untransformedFrame(*view);
        std::vector<std::pair<std::size_t, double>> dx{{var(view, X), 1}, {var(parent, X), -1}};
        std::vector<std::pair<std::size_t, double>> dy{{var(view, Y), 1}, {var(parent, Y), -1}};
        if (view->translatesAutoresizingMaskIntoConstraints()) {
            fixed(dx, frame.minX());
            fixed(dy, frame.minY());
            fixed({{var(view, W), 1}}, frame.width());
            fixed({{var(view, H), 1}}, frame.height());
            continue;
        }
        stay(sizeStays_, {{var(view, W), 1}}, frame.width());
        stay(sizeStays_, {{var(view, H), 1}}, frame.height());
        stay(positionStays_, dx, frame.minX());
        stay(positionStays_, dy, frame.minY());
        CGSize intrinsic = view->intrinsicContentSize();
        auto intrinsicPair = [&](Variable v, double size, UILayoutConstraintAxis axis) {
            if (size < 0) return;
            Entry compression;
            compression.terms = {{var(view, v), 1}};
            compression.rhs = size;
            compression.inequality = true;
            compression.priority = view->contentCompressionResistancePriorityForAxis(axis);
            compression.order = order_++;
            entries_.push_back(compression);
            Entry hugging;
            hugging.terms = {{var(view, v), -1}};
            hugging.rhs = -size;
            hugging.inequality = true;
            hugging.priority = view->contentHuggingPriorityForAxis(axis);
            hugging.order = order_++;
            entries_.push_back(hugging);
        };
        intrinsicPair(W, intrinsic.width, UILayoutConstraintAxis::Horizontal);
        intrinsicPair(H, intrinsic.height, UILayoutConstraintAxis::Vertical);
    }
}

Expression Problem::expression(const std::shared_ptr<NSLayoutItem>& item, NSLayoutAttribute attribute) {
    Expression e;
    if (!item) return e;
    auto view = item->layoutOwningView();
    UIEdgeInsets insets = item->layoutInsets();
    if (item != std::static_pointer_cast<NSLayoutItem>(view)) guideInsets_[view.get()] = insets;
    const UIView* v = view.get();
    switch (attribute) {
        case NSLayoutAttribute::Left:
        case NSLayoutAttribute::Leading:
            e.add(var(v, X), 1);
            e.constant = insets.left;
            break;
        case NSLayoutAttribute::Right:
        case NSLayoutAttribute::Trailing:
            e.add(var(v, X), 1);
            e.add(var(v, W), 1);
            e.constant = -insets.right;
            break;
        case NSLayoutAttribute::Top:
        case NSLayoutAttribute::FirstBaseline:
            e.add(var(v, Y), 1);
            e.constant = insets.top;
            break;
        case NSLayoutAttribute::Bottom:
        case NSLayoutAttribute::LastBaseline:
            e.add(var(v, Y), 1);
            e.add(var(v, H), 1);
            e.constant = -insets.bottom;
            break;
        case NSLayoutAttribute::Width:
            e.add(var(v, W), 1);
            e.constant = -insets.left - insets.right;
            break;
        case NSLayoutAttribute::Height:
            e.add(var(v, H), 1);
            e.constant = -insets.top - insets.bottom;
            break;
        case NSLayoutAttribute::CenterX:
            e.add(var(v, X), 1);
            e.add(var(v, W), 0.5);
            e.constant = (insets.left - insets.right) / 2;
            break;
        case NSLayoutAttribute::CenterY:
            e.add(var(v, Y), 1);
            e.add(var(v, H), 0.5);
            e.constant = (insets.top - insets.bottom) / 2;
            break;
        case NSLayoutAttribute::NotAnAttribute:
            break;
    }
    return e;
}

void Problem::addConstraint(const NSLayoutConstraint& constraint) {
    // first (relation) multiplier × second + constant, as terms · x (= or ≥) rhs.
    Expression first = expression(constraint.firstItem(), constraint.firstAttribute());
    Expression second = expression(constraint.secondItem(), constraint.secondAttribute());
    Entry entry;
    entry.terms = first.terms;
    for (const auto& [variable, coefficient] : second.terms) {
        entry.terms.emplace_back(variable, -constraint.multiplier() * coefficient);
    }
    entry.rhs = constraint.multiplier() * second.constant + constraint.constant() - first.constant;
    if (constraint.relation() != NSLayoutRelation::Equal) {
        entry.inequality = true;
        if (constraint.relation() == NSLayoutRelation::LessThanOrEqual) {
            for (auto& term : entry.terms) term.second = -term.second;
            entry.rhs = -entry.rhs;
        }
    }
    entry.priority = constraint.priority();
    entry.order = order_++;
    entry.constraint = &constraint;
    entries_.push_back(std::move(entry));
}

std::vector<double> Problem::coefficients(const Entry& entry) const {
    std::vector<double> row(4 * views_.size(), 0);
    for (const auto& [variable, coefficient] : entry.terms) row[variable] += coefficient;
    return row;
}

void Problem::solve() {
    std::size_t n = 4 * views_.size();
    std::vector<bool> active(entries_.size(), false), dropped(entries_.size(), false);
    std::size_t inequalities =
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inequality; });
    for (std::size_t round = 0; round <= inequalities; ++round) {
        LayoutLinearSystem system(n);
        for (const Entry& entry : structure_) system.add(coefficients(entry), entry.rhs);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (dropped[i] || (entry.inequality && !active[i])) continue;
            if (system.add(coefficients(entry), entry.rhs) != LayoutLinearSystem::Result::Inconsistent)
                continue;
            dropped[i] = true;
            if (entry.priority >= UILayoutPriorityRequired && entry.constraint) {
                SystemLog::write(
                    "Unable to simultaneously satisfy constraints. Will attempt to recover by breaking " +
                    entry.constraint->description());
            }
        }
        for (const Entry& entry : sizeStays_) system.add(coefficients(entry), entry.rhs);
        for (const Entry& entry : positionStays_) system.add(coefficients(entry), entry.rhs);
        solution_ = system.solution();
        // The highest-priority inequality the solution breaks becomes an equality.
        std::size_t violated = entries_.size();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (!entry.inequality || active[i] || dropped[i]) continue;
            if (entry.value(solution_) < entry.rhs - 1e-6) {
                violated = i;
                break;
            }
        }
        if (violated == entries_.size()) return;
        active[violated] = true;
    }
}

bool Problem::writeBack() {
    for (UIView* view : views_) {
        std::size_t i = index_.at(view);
        double w = clean(solution_[4 * i + W]), h = clean(solution_[4 * i + H]);
        if (view == &root_) {
            if (!view->translatesAutoresizingMaskIntoConstraints()) {
                CGRect bounds = view->bounds();
                view->setBounds(CGRect(bounds.origin, CGSize{w, h}));
            }
            continue;
        }
        if (view->translatesAutoresizingMaskIntoConstraints()) continue;
        std::size_t p = index_.at(view->superview().get());
        double x = clean(solution_[4 * i + X] - solution_[4 * p + X]);
        double y = clean(solution_[4 * i + Y] - solution_[4 * p + Y]);
        CGRect bounds = view->bounds();
        view->setBounds(CGRect(bounds.origin, CGSize{w, h}));
        view->setCenter(CGPoint{x + w / 2, y + h / 2});
    }
    for (const auto& [view, insets] : guideInsets_) {
        if (view->safeAreaInsets() != insets) return true;
    }
    return false;
}

}  // namespace

void UILayoutEngine::solve(UIView& root) {
    UIView::isSolving_ = true;
    // Safe areas follow the frames being solved; another round settles them.
    for (int round = 0; round < 3; ++round) {
        Problem problem(root);
        if (!problem.collect()) break;
        problem.solve();
        if (!problem.writeBack()) break;
    }
    UIView::isSolving_ = false;
}
