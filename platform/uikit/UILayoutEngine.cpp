#include "platform/uikit/UILayoutEngine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutItem.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIView.h"

namespace {
using Relation = LayoutSolver::Relation;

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

// Each step of a hundred in priority weighs ten times more.
double weight(UILayoutPriority priority) {
    return priority >= UILayoutPriorityRequired ? LayoutSolver::required : std::pow(10.0, priority / 100.0);
}

// A view's resistance to compression weighs a hundredth more than a constraint of its priority
// (less than the step to the next priority): in a tie with such a constraint the content keeps
// the size it needs, where the tie could otherwise crush it below zero.
double compressionWeight(UILayoutPriority priority) {
    return 1.01 * weight(priority);
}

// Content that wraps (a label of more than one line) at the width it is laid out at: its height
// there stands in for its intrinsic height (measured on an unbounded width).
std::optional<double> wrappedHeight(const UIView& view, double width) {
    if (!(width > 0)) return std::nullopt;
    return view.intrinsicHeightForWidth(width);
}

// A scroll view's content size follows what it holds; a position gives way before a size.
constexpr int contentPreference = -1;
constexpr int positionPreference = 0;
constexpr int sizePreference = 1;

// A scroll view whose descendants' constraints to its edges address its content area. Tables
// and text views size their content themselves.
UIScrollView* contentSizedScrollView(UIView& view) {
    auto* scroll = dynamic_cast<UIScrollView*>(&view);
    if (!scroll || dynamic_cast<UITableView*>(scroll) || dynamic_cast<UITextView*>(scroll)) return nullptr;
    return scroll;
}
}  // namespace

struct UILayoutEngine::ViewState {
    UIView* view;
    bool isRoot;
    bool translates;
    Symbol dx, dy, w, h;  // relative to the superview; parameters while the frame is fixed
    CGRect known;         // the frame last read or written
    bool solved = false;
    double last[4] = {0, 0, 0, 0};
    double intrinsic[2] = {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    UILayoutPriority priorities[4] = {0, 0, 0, 0};  // compression, hugging per axis
    std::optional<LayoutSolver::ConstraintID> intrinsicRows[4];
    ViewState* parent;  // nullptr for the root
    // A scroll view whose content area its descendants' constraints address: the content's
    // width and height, made when a constraint first names that edge.
    UIScrollView* scroll = nullptr;
    const UIStackView* stack = nullptr;  // when the view is one
    std::optional<Symbol> content[2];
    CGSize knownContent;                  // the content size last read or written
    std::optional<CGSize> solvedContent;  // last solved
    // The constraints naming this view, each once, found again when it leaves the tree. The
    // root never leaves its own tree and keeps none: it would hold nearly every constraint.
    std::vector<const NSLayoutConstraint*> users;

    void addUser(const NSLayoutConstraint* constraint) {
        if (std::find(users.begin(), users.end(), constraint) == users.end()) users.push_back(constraint);
    }
    void removeUser(const NSLayoutConstraint* constraint) {
        auto found = std::find(users.begin(), users.end(), constraint);
        if (found == users.end()) return;
        *found = users.back();
        users.pop_back();
    }
};

struct UILayoutEngine::ConstraintState {
    std::shared_ptr<NSLayoutConstraint> constraint;
    // Its items' views. A constraint goes before the views it names leave the engine.
    ViewState* items[2] = {nullptr, nullptr};
    std::optional<LayoutSolver::ConstraintID> id;
    double constant = 0;  // of the solver's row
    UILayoutPriority priority = 0;
    // Safe-area guides whose insets the row holds, and those insets.
    std::vector<std::pair<UIView*, UIEdgeInsets>> guides;
    // Whether the row holds the root's position, which a difference of two positions cancels.
    bool anchored = false;
};

namespace {
std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

UILayoutEngine::UILayoutEngine(UIView& root) : root_(root), stamp_(newStamp()) {}

UILayoutEngine::~UILayoutEngine() = default;

void UILayoutEngine::solve(UIView& root) {
    if (!root.layoutEngine_) root.layoutEngine_ = std::make_unique<UILayoutEngine>(root);
    UILayoutEngine& engine = *root.layoutEngine_;
    UIView::isSolving_ = true;
    // Safe areas and the heights of wrapping text follow the frames being solved; another
    // round settles them.
    for (int round = 0; round < 4; ++round) {
        engine.update();
        if (!engine.writeBack()) break;
    }
    UIView::isSolving_ = false;
}

CGSize UILayoutEngine::fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                                   UILayoutPriority vertical) {
    UILayoutEngine engine(view);
    engine.fitting_ = true;
    engine.rebuild();
    ViewState& root = engine.involve(view);
    engine.solver_.addConstraint({{root.w, 1}}, -target.width, Relation::Equal, weight(horizontal));
    engine.solver_.addConstraint({{root.h, 1}}, -target.height, Relation::Equal, weight(vertical));
    bool solving = UIView::isSolving_;
    UIView::isSolving_ = true;
    for (int round = 0; round < 4; ++round) {
        engine.update();
        if (!engine.readBack()) break;
    }
    UIView::isSolving_ = solving;
    return {std::max(0.0, clean(engine.solver_.value(root.w))),
            std::max(0.0, clean(engine.solver_.value(root.h)))};
}

bool UILayoutEngine::readBack() {
    bool rewrapped = false;
    for (ViewState* state : order_) {
        double values[4] = {clean(solver_.value(state->dx)), clean(solver_.value(state->dy)),
                            clean(solver_.value(state->w)), clean(solver_.value(state->h))};
        std::copy(values, values + 4, state->last);
        state->solved = true;
        if (state->translates && !state->isRoot) continue;
        auto wrapped = wrappedHeight(*state->view, values[2]);
        rewrapped = rewrapped || (wrapped && *wrapped != state->intrinsic[1]);
    }
    return rewrapped;
}

bool UILayoutEngine::movable() const {
    if (!built_ || fitting_) return false;
    auto found = views_.find(&root_);
    if (found == views_.end() || !root_.translatesAutoresizingMaskIntoConstraints() ||
        !found->second.translates)
        return false;
    // A dropped constraint is tried again from scratch, where it may hold.
    return std::none_of(constraints_.begin(), constraints_.end(),
                        [](const auto& entry) { return entry.second.anchored || !entry.second.id; });
}

std::unique_ptr<UILayoutEngine> UILayoutEngine::adopt(std::unique_ptr<UILayoutEngine> engine, UIView& root) {
    if (!engine || !engine->root_.isDescendantOfView(&root) || &engine->root_ == &root || !engine->movable())
        return nullptr;
    UIView& oldRoot = engine->root_;
    auto adopted = std::make_unique<UILayoutEngine>(root);
    UILayoutEngine& next = *adopted;
    next.solver_ = std::move(engine->solver_);
    next.views_ = std::move(engine->views_);
    next.order_ = std::move(engine->order_);
    next.constraints_ = std::move(engine->constraints_);
    next.guided_ = std::move(engine->guided_);
    next.dirty_ = std::move(engine->dirty_);
    next.built_ = true;
    engine.reset();
    next.demoteFormerRoot(oldRoot);
    next.queueNewConstraints(root);
    return adopted;
}

void UILayoutEngine::demoteFormerRoot(UIView& oldRoot) {
    // The old root becomes one view among others: its position is that of its frame, read at the
    // next pass (a frame never equals one of NaN), and it keeps the constraints naming it.
    ViewState& former = views_.at(&oldRoot);
    former.isRoot = false;
    double nan = std::numeric_limits<double>::quiet_NaN();
    former.known = CGRect(nan, nan, nan, nan);
    for (auto& [key, state] : constraints_) {
        for (const ViewState* item : state.items) {
            if (item == &former) former.addUser(key);
        }
    }
    // Its new ancestors come before the views that were already here, as if they had joined
    // first.
    auto at = std::find(order_.begin(), order_.end(), &former) - order_.begin();
    std::size_t before = order_.size();
    former.parent = &involve(*oldRoot.superview());
    std::rotate(order_.begin() + at, order_.begin() + std::ptrdiff_t(before), order_.end());
}

void UILayoutEngine::queueNewConstraints(UIView& subtree) {
    // What the new tree holds comes in at the next pass; what the engine holds already stays.
    std::vector<UIView*> stack{&subtree};
    while (!stack.empty()) {
        UIView* view = stack.back();
        stack.pop_back();
        for (const auto& constraint : view->constraints()) {
            if (!constraints_.count(constraint.get())) dirty_.push_back(constraint);
        }
        const auto& subviews = view->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) stack.push_back(it->get());
    }
}

bool UILayoutEngine::absorb(UILayoutEngine& other) {
    if (!built_ || !other.movable() || !other.root_.isDescendantOfView(&root_)) return false;
    for (const auto& [view, state] : other.views_) {
        if (views_.count(view)) return false;
    }
    for (const auto& [constraint, state] : other.constraints_) {
        if (constraints_.count(constraint)) return false;
    }
    LayoutSolver::Renumbering map = solver_.absorb(std::move(other.solver_));
    auto renumbered = [&](std::optional<LayoutSolver::ConstraintID>& id) {
        if (id) id = map.constraint(*id);
    };
    for (auto& [view, state] : other.views_) {
        for (Symbol* symbol : {&state.dx, &state.dy, &state.w, &state.h}) *symbol = map.symbol(*symbol);
        for (auto& symbol : state.content) {
            if (symbol) symbol = map.symbol(*symbol);
        }
        for (auto& row : state.intrinsicRows) renumbered(row);
    }
    for (auto& [key, state] : other.constraints_) renumbered(state.id);
    // Node-based maps move their nodes: the states keep their addresses.
    views_.merge(other.views_);
    constraints_.merge(other.constraints_);
    order_.insert(order_.end(), other.order_.begin(), other.order_.end());
    guided_.insert(guided_.end(), other.guided_.begin(), other.guided_.end());
    dirty_.insert(dirty_.end(), other.dirty_.begin(), other.dirty_.end());
    demoteFormerRoot(other.root_);
    other.views_.clear();
    other.order_.clear();
    other.constraints_.clear();
    other.guided_.clear();
    other.dirty_.clear();
    other.built_ = false;
    other.stamp_ = newStamp();  // its views' notes lead to records this engine has now
    return true;
}

void UILayoutEngine::constraintChanged(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (built_) dirty_.push_back(constraint);
}

void UILayoutEngine::subtreeJoined(UIView& subtree, std::unique_ptr<UILayoutEngine> own) {
    if (!built_) return;
    if (own && &own->root_ == &subtree && absorb(*own)) {
        queueNewConstraints(subtree);
        return;
    }
    std::vector<UIView*> stack{&subtree};
    std::size_t count = 0;
    while (!stack.empty()) {
        UIView* view = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& constraint : view->constraints()) dirty_.push_back(constraint);
        const auto& subviews = view->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) stack.push_back(it->get());
    }
    // At most every view of the subtree comes in: room for them at once when a whole tree comes
    // in, grown geometrically when subtrees join one by one.
    std::size_t wanted = views_.size() + count;
    if (wanted > order_.capacity()) {
        views_.reserve(std::max(wanted, 2 * views_.size()));
        order_.reserve(std::max(wanted, 2 * order_.capacity()));
    }
}

void UILayoutEngine::subtreeLeft(UIView& subtree) {
    if (!built_) return;
    std::vector<UIView*> leaving;
    std::vector<UIView*> stack{&subtree};
    while (!stack.empty()) {
        UIView* view = stack.back();
        stack.pop_back();
        if (views_.count(view)) leaving.push_back(view);
        for (const auto& subview : view->subviews()) stack.push_back(subview.get());
    }
    // Each constraint taken out re-solves what stays, so a subtree holding most of the engine
    // (a page's content rebuilt from scratch) would cost far more to take out one by one than
    // what stays costs to bring in again: the engine then starts over from the tree as it is
    // now, every view where it was, at the next pass. Not while solving: the pass under way
    // writes the frames of the views it holds.
    if (!fitting_ && !UIView::isSolving_ && 2 * leaving.size() >= views_.size()) {
        rebuild();
        return;
    }
    for (UIView* view : leaving) forgetView(view);
}

void UILayoutEngine::forgetView(UIView* view) {
    auto found = views_.find(view);
    if (found == views_.end()) return;
    ViewState* state = &found->second;
    // Removing a constraint takes it out of this list too.
    std::vector<const NSLayoutConstraint*> users = state->users;
    for (const NSLayoutConstraint* constraint : users) removeConstraint(constraint);
    for (auto& row : state->intrinsicRows) {
        if (row) solver_.removeConstraint(*row);
    }
    order_.erase(std::find(order_.begin(), order_.end(), state));
    if (view->layoutRecordStamp_ == stamp_) {
        view->layoutRecord_ = nullptr;
        view->layoutRecordStamp_ = 0;
    }
    views_.erase(found);
    ++forgotten_;
}

void UILayoutEngine::rebuild() {
    solver_ = LayoutSolver();
    stamp_ = newStamp();
    ++forgotten_;  // every view at once
    rootState_ = nullptr;
    views_.clear();
    order_.clear();
    constraints_.clear();
    guided_.clear();
    dirty_.clear();
    built_ = true;
    subtreeJoined(root_);
}

void UILayoutEngine::update() {
    // A fitting engine answers one question and writes no frame: it never starts over.
    if (!built_ || (!syncViews() && !fitting_)) {
        rebuild();
        syncViews();
    }
    // Constraints first activated, last deactivated: each settles to where it should be.
    auto dirty = std::move(dirty_);
    dirty_.clear();
    // Grown once rather than step by step while a whole tree comes in.
    constraints_.reserve(constraints_.size() + dirty.size());
    solver_.reserve(dirty.size());
    // The views they bring in have their intrinsic sizes added after them (see involve).
    deferIntrinsic_ = true;
    for (const auto& constraint : dirty) reconcile(constraint);
    deferIntrinsic_ = false;
    for (ViewState* state : pendingIntrinsic_) syncIntrinsic(*state);
    pendingIntrinsic_.clear();
    // Safe-area insets move with the frames around them.
    std::vector<std::shared_ptr<NSLayoutConstraint>> moved;
    for (const ConstraintState* state : guided_) {
        if (guidesMoved(*state)) moved.push_back(state->constraint);
    }
    for (const auto& constraint : moved) reconcile(constraint);
}

// Reads what was set by hand since the last pass. Answers false when the engine must start over.
bool UILayoutEngine::syncViews() {
    for (ViewState* state : order_) {
        UIView& view = *state->view;
        bool translates = view.translatesAutoresizingMaskIntoConstraints();
        if (translates != state->translates) return false;
        CGRect frame = untransformedFrame(view);
        if (frame != state->known) {
            state->known = frame;
            // A frame set by hand on a view its constraints place stands until its superview
            // lays out again, which puts the view back where they say.
            UIView* superview = view.liveSuperview();
            if (!translates && superview && superview->needsLayout()) state->solved = false;
            bool kept = true;
            if (state->isRoot) {
                kept =
                    solver_.setValue(state->w, frame.width()) && solver_.setValue(state->h, frame.height());
            } else {
                kept =
                    solver_.setValue(state->dx, frame.minX()) && solver_.setValue(state->dy, frame.minY()) &&
                    solver_.setValue(state->w, frame.width()) && solver_.setValue(state->h, frame.height());
            }
            // A fixed frame that breaks a required constraint: solve again from scratch, where
            // the frames come first and the constraint is dropped.
            if (!kept) return false;
        }
        if (sizedByConstraints(*state)) syncIntrinsic(*state);
        if (state->scroll) syncContent(*state);
    }
    return true;
}

bool UILayoutEngine::sizedByConstraints(const ViewState& state) const {
    return state.isRoot ? fitting_ : !state.translates;
}

// A content size set by hand moves the content's edges where constraints do not fix them.
void UILayoutEngine::syncContent(ViewState& state) {
    CGSize size = state.scroll->contentSize();
    if (size == state.knownContent) return;
    state.knownContent = size;
    if (state.content[0]) solver_.setValue(*state.content[0], size.width);
    if (state.content[1]) solver_.setValue(*state.content[1], size.height);
}

LayoutSolver::Symbol UILayoutEngine::contentSymbol(ViewState& state, int axis) {
    auto& symbol = state.content[axis];
    if (!symbol) {
        double value = axis == 0 ? state.knownContent.width : state.knownContent.height;
        symbol = solver_.addVariable(value, contentPreference);
    }
    return *symbol;
}

void UILayoutEngine::syncIntrinsic(ViewState& state) {
    UIView& view = *state.view;
    CGSize size = view.intrinsicContentSize();
    if (state.solved) {
        if (auto wrapped = wrappedHeight(view, state.last[2])) size.height = *wrapped;
    }
    double intrinsic[2] = {size.width, size.height};
    for (int axis = 0; axis < 2; ++axis) {
        auto axisName = axis == 0 ? UILayoutConstraintAxis::Horizontal : UILayoutConstraintAxis::Vertical;
        UILayoutPriority compression = view.contentCompressionResistancePriorityForAxis(axisName);
        UILayoutPriority hugging = view.contentHuggingPriorityForAxis(axisName);
        // A stack with a flexible view grows before any neighbour that hugs its content.
        const UIStackView* stack = state.stack;
        if (stack && stack->axis() == axisName && stack->hasFlexibleArrangedSubview()) {
            hugging = std::min(hugging, UILayoutPriorityFittingSizeLevel);
        }
        bool samePriorities =
            state.priorities[2 * axis] == compression && state.priorities[2 * axis + 1] == hugging;
        if (intrinsic[axis] == state.intrinsic[axis] && samePriorities) continue;
        Symbol size = axis == 0 ? state.w : state.h;
        auto& compressionRow = state.intrinsicRows[2 * axis];
        auto& huggingRow = state.intrinsicRows[2 * axis + 1];
        bool had = state.intrinsic[axis] >= 0;
        bool has = intrinsic[axis] >= 0;
        if (had && has && samePriorities && compressionRow && huggingRow &&
            solver_.setConstant(*compressionRow, -intrinsic[axis]) &&
            solver_.setConstant(*huggingRow, -intrinsic[axis])) {
            state.intrinsic[axis] = intrinsic[axis];
            continue;
        }
        for (auto* row : {&compressionRow, &huggingRow}) {
            if (*row) solver_.removeConstraint(**row);
            row->reset();
        }
        state.intrinsic[axis] = intrinsic[axis];
        state.priorities[2 * axis] = compression;
        state.priorities[2 * axis + 1] = hugging;
        if (!has) continue;
        compressionRow =
            solver_.addConstraint({{size, 1}}, -intrinsic[axis], Relation::GreaterThanOrEqual,
                                  compressionWeight(std::min(compression, UILayoutPriorityRequired - 1)));
        huggingRow = solver_.addConstraint({{size, 1}}, -intrinsic[axis], Relation::LessThanOrEqual,
                                           weight(std::min(hugging, UILayoutPriorityRequired - 1)));
    }
}

UILayoutEngine::ViewState* UILayoutEngine::record(const UIView& view) {
    if (view.layoutRecordStamp_ == stamp_) return static_cast<ViewState*>(view.layoutRecord_);
    auto found = views_.find(&view);
    if (found == views_.end()) return nullptr;
    noteRecord(view, found->second);
    return &found->second;
}

void UILayoutEngine::noteRecord(const UIView& view, ViewState& state) const {
    view.layoutRecord_ = &state;
    view.layoutRecordStamp_ = stamp_;
}

UILayoutEngine::ViewState& UILayoutEngine::involve(UIView& view) {
    if (ViewState* known = record(view)) return *known;
    ViewState* parent = &view == &root_ ? nullptr : &involve(*view.liveSuperview());
    ViewState* state = &views_[&view];
    noteRecord(view, *state);
    state->view = &view;
    state->parent = parent;
    state->isRoot = parent == nullptr;
    if (state->isRoot) rootState_ = state;
    state->translates = view.translatesAutoresizingMaskIntoConstraints();
    CGRect frame = state->isRoot ? CGRect(CGPoint{0, 0}, view.bounds().size) : untransformedFrame(view);
    state->known = untransformedFrame(view);
    bool fixed = state->isRoot && fitting_ ? false : state->translates;
    auto symbol = [&](double value, int preference) {
        return fixed ? solver_.addParameter(value) : solver_.addVariable(value, preference);
    };
    if (state->isRoot) {
        state->dx = solver_.addParameter(0);
        state->dy = solver_.addParameter(0);
    } else {
        state->dx = symbol(frame.minX(), positionPreference);
        state->dy = symbol(frame.minY(), positionPreference);
    }
    state->w = symbol(frame.width(), sizePreference);
    state->h = symbol(frame.height(), sizePreference);
    state->scroll = contentSizedScrollView(view);
    state->stack = dynamic_cast<const UIStackView*>(&view);
    if (state->scroll) state->knownContent = state->scroll->contentSize();
    ViewState& result = *state;
    order_.push_back(state);
    // While a pass takes in constraints, a new view's intrinsic size comes after them: a width or
    // height one of them fixes is then still a free variable that its row can take as it is. Added
    // first, the size would be basic in the hugging and compression rows and the constraint would
    // have to be brought in through their error terms, with an artificial variable and pivots.
    if (sizedByConstraints(result)) {
        if (deferIntrinsic_) {
            pendingIntrinsic_.push_back(&result);
        } else {
            syncIntrinsic(result);
        }
    }
    return result;
}

bool UILayoutEngine::wanted(const NSLayoutConstraint& constraint) const {
    const UIView* holder = constraint.liveHolder();
    if (!holder || !holder->isDescendantOfView(&root_) || !constraint.hasLiveItems()) return false;
    auto inTree = [&](const NSLayoutItem* item) {
        const UIView* view = item ? item->liveOwningView() : nullptr;
        return view && view->isDescendantOfView(&root_);
    };
    const NSLayoutItem* second = constraint.liveSecondItem();
    return inTree(constraint.liveFirstItem()) && (!second || inTree(second));
}

double UILayoutEngine::expression(const NSLayoutItem* item, int attribute, const NSLayoutItem* other,
                                  double scale, std::vector<LayoutSolver::Term>* terms,
                                  ConstraintState& state) {
    if (!item) return 0;
    // A constraint taken in names views in this tree, which the tree keeps while it is laid out.
    UIView* view = item->liveOwningView();
    UIEdgeInsets insets = item->layoutInsets();
    bool isView = item == static_cast<const NSLayoutItem*>(view);
    if (!isView) state.guides.emplace_back(view, insets);
    ViewState& v = involve(*view);
    // Seen from its own descendants, a scroll view's edges are those of its content, which
    // starts at the content's origin (frames inside it ignore the offset) and is as large as
    // the content size; its width, height and centre stay those of its frame.
    auto inContent = [&] {
        if (!terms || !v.scroll || !isView || !other) return false;
        const UIView* otherView = other->liveOwningView();
        return otherView && otherView != view && otherView->isDescendantOfView(view);
    };
    state.items[state.items[0] ? 1 : 0] = &v;
    auto term = [&](Symbol symbol, double c) {
        if (terms) terms->push_back({symbol, scale * c});
    };
    // A position is the sum of the offsets up to the root: rowConstant lists them once both
    // items are known, since the offsets their views share cancel.
    auto x = [&](double c) {
        if (terms) positions_.push_back({&v, 0, scale * c});
    };
    auto y = [&](double c) {
        if (terms) positions_.push_back({&v, 1, scale * c});
    };
    switch (NSLayoutAttribute(attribute)) {
        case NSLayoutAttribute::Left:
        case NSLayoutAttribute::Leading:
            x(1);
            return insets.left;
        case NSLayoutAttribute::Right:
        case NSLayoutAttribute::Trailing:
            x(1);
            term(inContent() ? contentSymbol(v, 0) : v.w, 1);
            return -insets.right;
        case NSLayoutAttribute::Top:
        case NSLayoutAttribute::FirstBaseline:
            y(1);
            return insets.top;
        case NSLayoutAttribute::Bottom:
            y(1);
            term(inContent() ? contentSymbol(v, 1) : v.h, 1);
            return -insets.bottom;
        case NSLayoutAttribute::LastBaseline:
            y(1);
            term(v.h, 1);
            return -insets.bottom;
        case NSLayoutAttribute::Width:
            term(v.w, 1);
            return -insets.left - insets.right;
        case NSLayoutAttribute::Height:
            term(v.h, 1);
            return -insets.top - insets.bottom;
        case NSLayoutAttribute::CenterX:
            x(1);
            term(v.w, 0.5);
            return (insets.left - insets.right) / 2;
        case NSLayoutAttribute::CenterY:
            y(1);
            term(v.h, 0.5);
            return (insets.top - insets.bottom) / 2;
        case NSLayoutAttribute::NotAnAttribute:
            break;
    }
    return 0;
}

// first (relation) multiplier × second + constant, as first − multiplier × second − constant.
double UILayoutEngine::rowConstant(ConstraintState& state, std::vector<LayoutSolver::Term>* terms) {
    const NSLayoutConstraint& constraint = *state.constraint;
    const NSLayoutItem* firstItem = constraint.liveFirstItem();
    const NSLayoutItem* secondItem = constraint.liveSecondItem();
    double first = expression(firstItem, int(constraint.firstAttribute()), secondItem, 1, terms, state);
    double second = expression(secondItem, int(constraint.secondAttribute()), firstItem,
                               -constraint.multiplier(), terms, state);
    if (terms) positionTerms(*terms);
    return first - constraint.multiplier() * second - constraint.constant();
}

// Two positions on one axis share the offsets from their views' nearest common ancestor up to
// the root: those come once, with both coefficients summed, and not at all when they cancel.
void UILayoutEngine::positionTerms(std::vector<LayoutSolver::Term>& terms) {
    auto offset = [](const ViewState* s, int axis) { return axis == 0 ? s->dx : s->dy; };
    auto list = [&](const ViewState* from, const ViewState* to, int axis, double coefficient) {
        for (const ViewState* s = from; s != to; s = s->parent)
            terms.push_back({offset(s, axis), coefficient});
    };
    if (positions_.size() == 2 && positions_[0].axis == positions_[1].axis) {
        const Position& a = positions_[0];
        const Position& b = positions_[1];
        auto depth = [](const ViewState* s) {
            int d = 0;
            for (; s->parent; s = s->parent) ++d;
            return d;
        };
        const ViewState* p = a.view;
        const ViewState* q = b.view;
        for (int dp = depth(p), dq = depth(q); dp != dq;) {
            if (dp > dq) {
                p = p->parent, --dp;
            } else {
                q = q->parent, --dq;
            }
        }
        while (p != q) p = p->parent, q = q->parent;
        list(a.view, p, a.axis, a.coefficient);
        list(b.view, p, b.axis, b.coefficient);
        double shared = a.coefficient + b.coefficient;
        if (std::fabs(shared) >= 1e-8) list(p, nullptr, a.axis, shared);
    } else {
        for (const Position& position : positions_)
            list(position.view, nullptr, position.axis, position.coefficient);
    }
    positions_.clear();
}

void UILayoutEngine::addConstraint(ConstraintState& state, bool log) {
    const NSLayoutConstraint& constraint = *state.constraint;
    std::fill(std::begin(state.items), std::end(state.items), nullptr);
    state.guides.clear();
    terms_.clear();
    state.constant = rowConstant(state, &terms_);
    state.priority = constraint.priority();
    Relation relation = constraint.relation() == NSLayoutRelation::Equal ? Relation::Equal
                        : constraint.relation() == NSLayoutRelation::GreaterThanOrEqual
                            ? Relation::GreaterThanOrEqual
                            : Relation::LessThanOrEqual;
    state.anchored = false;
    if (const ViewState* root = rootState_) {
        double x = 0, y = 0;
        for (const LayoutSolver::Term& term : terms_) {
            if (term.symbol == root->dx) x += term.coefficient;
            if (term.symbol == root->dy) y += term.coefficient;
        }
        state.anchored = std::fabs(x) > 1e-8 || std::fabs(y) > 1e-8;
    }
    state.id = solver_.addConstraint(terms_, state.constant, relation, weight(state.priority));
    // A fitting engine lives for one question, during which no view leaves it.
    for (ViewState* item : state.items) {
        if (item && item != rootState_ && !fitting_) item->addUser(&constraint);
    }
    if (!state.guides.empty() && std::find(guided_.begin(), guided_.end(), &state) == guided_.end())
        guided_.push_back(&state);
    if (!state.id && log) {
        SystemLog::write(
            "Unable to simultaneously satisfy constraints. Will attempt to recover by breaking " +
            constraint.description());
    }
}

void UILayoutEngine::removeConstraint(const NSLayoutConstraint* constraint) {
    auto found = constraints_.find(constraint);
    if (found == constraints_.end()) return;
    ConstraintState& state = found->second;
    if (state.id) solver_.removeConstraint(*state.id);
    for (ViewState* item : state.items) {
        if (item && item != rootState_) item->removeUser(constraint);
    }
    if (!state.guides.empty())
        guided_.erase(std::remove(guided_.begin(), guided_.end(), &state), guided_.end());
    constraints_.erase(found);
}

void UILayoutEngine::reconcile(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (!wanted(*constraint)) {
        removeConstraint(constraint.get());
        return;
    }
    auto [found, added] = constraints_.try_emplace(constraint.get());
    ConstraintState& state = found->second;
    if (added) {
        state.constraint = constraint;
        addConstraint(state, true);
        return;
    }
    double constant = state.constant;
    bool samePriority = state.priority == constraint->priority();
    // The row's constant, from the constraint and the guides' insets as they are now.
    double now = constant;
    {
        ConstraintState probe;
        probe.constraint = constraint;
        now = rowConstant(probe, nullptr);
        if (probe.guides != state.guides) state.guides = probe.guides;
    }
    if (samePriority && now == constant && state.id) return;
    if (samePriority && state.id) {
        state.constant = now;
        if (!solver_.setConstant(*state.id, now)) {
            state.id.reset();
            SystemLog::write(
                "Unable to simultaneously satisfy constraints. Will attempt to recover by breaking " +
                constraint->description());
        }
        return;
    }
    if (state.id) solver_.removeConstraint(*state.id);
    state.id.reset();
    addConstraint(state, true);
}

bool UILayoutEngine::guidesMoved(const ConstraintState& state) {
    return std::any_of(state.guides.begin(), state.guides.end(),
                       [](const auto& guide) { return guide.first->safeAreaInsets() != guide.second; });
}

// Like a frame, a content size set by hand stays until the constraints it depends on change.
void UILayoutEngine::writeContent(ViewState& state) {
    CGSize size = state.knownContent;
    if (state.content[0]) size.width = clean(solver_.value(*state.content[0]));
    if (state.content[1]) size.height = clean(solver_.value(*state.content[1]));
    if (state.solvedContent == size) return;
    state.solvedContent = size;
    if (size == state.knownContent) return;
    state.knownContent = size;
    state.scroll->setContentSize(size);
}

bool UILayoutEngine::writeBack() {
    bool rewrapped = false;
    // Writing a frame runs the view's own code, which may take views out of the tree and so out
    // of the engine: walk a copy of the order, find each view's state again before using it, and
    // keep the view alive while its frame is written. While no view has left the engine, every
    // one in the copy is alive and its own note leads to its state; after that, only the map
    // is asked, which never reads a view that may be gone.
    std::vector<UIView*> views;
    views.reserve(order_.size());
    for (ViewState* state : order_) views.push_back(state->view);
    std::size_t forgotten = forgotten_;
    auto stateOf = [&](UIView* key) -> ViewState* {
        if (forgotten == forgotten_) return record(*key);
        auto found = views_.find(key);
        return found == views_.end() ? nullptr : &found->second;
    };
    for (UIView* key : views) {
        ViewState* state = stateOf(key);
        if (!state) continue;
        double values[4] = {clean(solver_.value(state->dx)), clean(solver_.value(state->dy)),
                            clean(solver_.value(state->w)), clean(solver_.value(state->h))};
        bool changed = !state->solved || !std::equal(values, values + 4, state->last);
        std::copy(values, values + 4, state->last);
        state->solved = true;
        bool content = state->content[0] || state->content[1];
        bool moves = changed && !state->translates;
        // Only what is written runs the view's own code; most views of a pass are where they were.
        if (!content && !moves) continue;
        auto keep = key->weak_from_this().lock();
        UIView& view = *key;
        if (content) writeContent(*state);
        if (!moves) continue;
        if (!state->isRoot) {
            auto wrapped = wrappedHeight(view, values[2]);
            rewrapped = rewrapped || (wrapped && *wrapped != state->intrinsic[1]);
        }
        double w = values[2], h = values[3];
        bool isRoot = state->isRoot;
        CGRect bounds = view.bounds();
        view.setBounds(CGRect(bounds.origin, CGSize{w, h}));
        if (!isRoot) view.setCenter(CGPoint{values[0] + w / 2, values[1] + h / 2});
        if (ViewState* now = stateOf(key)) now->known = untransformedFrame(view);
    }
    return rewrapped || std::any_of(guided_.begin(), guided_.end(),
                                    [](const ConstraintState* state) { return guidesMoved(*state); });
}
