#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/engines/layout/LayoutSolver.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIEdgeInsets.h"

class NSLayoutConstraint;
class NSLayoutItem;
class UIView;

// Solves the active constraints of a view tree into frames, on the layout engine's solver
// (LayoutSolver), which knows rows and symbols, not views.
//
// Each view a constraint names (and each of its ancestors up to the root) has four unknowns:
// its position in its superview, width and height. The root keeps its frame; a view that
// translates its autoresizing mask keeps its frame relative to its superview (required); every
// other view keeps the frame it has as a weakest "stay", so a view its constraints do not fully
// determine keeps what was set by hand (its position gives way before its size). Intrinsic
// sizes add hugging and compression-resistance inequalities at the view's priorities; a label
// of more than one line counts the height of its text wrapped at its solved width, another
// round following when that width changes.
//
// Constraints from a scroll view's own descendants to its right, trailing or bottom edge
// address the edge of its content (tables and text views aside, which size their content
// themselves): the content's width and height are unknowns of their own, starting from the
// content size, read again when code sets it and written back as the content size. Its left,
// leading and top edges are the content's origin, since frames inside a scroll view ignore its
// offset; its width, height and centre are those of its frame.
//
// One engine lives on the root of each tree (the window) and is kept up to date as constraints
// are activated, deactivated or change constant or priority and as views join and leave the
// tree; a layout pass only feeds it what changed. Optional constraints weigh by priority. A
// required constraint that conflicts with those before it is dropped with the system-log line
// "Unable to simultaneously satisfy constraints." A view's frame is written only when its
// solved values change, so a frame set by hand stays until the constraints it depends on change.
// Nothing throws.
//
// Fitting (systemLayoutSizeFittingSize) solves a view's subtree on an engine of its own, made for
// the one question: the view's width and height are free, held to the target at the fitting
// priorities, and no frame is written.
class UILayoutEngine {
public:
    explicit UILayoutEngine(UIView& root);
    ~UILayoutEngine();

    static void solve(UIView& root);
    static CGSize fittingSize(UIView& view, CGSize target, UILayoutPriority horizontal,
                              UILayoutPriority vertical);

    // A tree whose engine was built joins a tree that has none: the engine goes on as the new
    // root's, with what it has solved, when nothing it holds depends on where its old root sits
    // (every row names the old root's position, if at all, only to take it away again) and its
    // old root keeps the frame it is given. Answers nothing otherwise; the new root's engine is
    // then made from scratch at its first layout pass.
    static std::unique_ptr<UILayoutEngine> adopt(std::unique_ptr<UILayoutEngine> engine, UIView& root);

    // An installed constraint was added, removed, or changed constant or priority.
    void constraintChanged(const std::shared_ptr<NSLayoutConstraint>& constraint);
    // The subtree's own engine, when it was a tree of its own, is taken in with what it has
    // solved on the terms adopt sets (a cell laid out alone before its table places it);
    // otherwise what the subtree holds comes in at the next pass.
    void subtreeJoined(UIView& subtree, std::unique_ptr<UILayoutEngine> own = nullptr);
    // Called once the subtree is out of the tree.
    void subtreeLeft(UIView& subtree);

private:
    using Symbol = LayoutSolver::Symbol;
    struct ViewState;
    struct ConstraintState;

    void update();
    void rebuild();
    // Whether this engine, built for a tree of its own, can go on in another tree as it is.
    bool movable() const;
    bool absorb(UILayoutEngine& other);
    // The engine's former root, now below the superview it joined, keeps its constraints and
    // has its frame read again at the next pass.
    void demoteFormerRoot(UIView& former);
    // Queues the constraints of the subtree this engine does not hold yet.
    void queueNewConstraints(UIView& subtree);
    bool syncViews();
    void reconcile(const std::shared_ptr<NSLayoutConstraint>& constraint);
    bool wanted(const NSLayoutConstraint& constraint) const;
    ViewState& involve(UIView& view);
    // The view's record, or nullptr when it has none.
    ViewState* record(const UIView& view);
    void noteRecord(const UIView& view, ViewState& state) const;
    // Appends scale × the item's attribute, as seen from the constraint's other item, to terms
    // (when given); answers the attribute's constant.
    double expression(const NSLayoutItem* item, int attribute, const NSLayoutItem* other, double scale,
                      std::vector<LayoutSolver::Term>* terms, ConstraintState& state);
    double rowConstant(ConstraintState& state, std::vector<LayoutSolver::Term>* terms);
    void positionTerms(std::vector<LayoutSolver::Term>& terms);
    static bool guidesMoved(const ConstraintState& state);
    void addConstraint(ConstraintState& state, bool log);
    void removeConstraint(const NSLayoutConstraint* constraint);
    // Whether the view's size is the solver's to choose, so its intrinsic size counts.
    bool sizedByConstraints(const ViewState& state) const;
    void syncIntrinsic(ViewState& state);
    void syncContent(ViewState& state);
    Symbol contentSymbol(ViewState& state, int axis);
    void writeContent(ViewState& state);
    void forgetView(UIView* view);
    // Answers whether a safe area the solve used has moved since, so another round is due.
    bool writeBack();
    // Takes the solved values without writing frames; answers whether a wrapped height moved.
    bool readBack();

    UIView& root_;
    LayoutSolver solver_;
    bool built_ = false;
    // Stamps the records views note; renewed when the records go all at once.
    std::uint64_t stamp_;
    std::size_t forgotten_ = 0;  // counts views taken out, one by one or all at once
    bool fitting_ = false;       // the root's size is free (fittingSize)
    // Node-based maps: states are referred to by address.
    std::unordered_map<const UIView*, ViewState> views_;
    ViewState* rootState_ = nullptr;  // in views_ once the root is involved
    std::vector<ViewState*> order_;   // in the order views joined, ancestors first
    std::unordered_map<const NSLayoutConstraint*, ConstraintState> constraints_;
    std::vector<ConstraintState*> guided_;   // those whose rows hold safe-area insets
    std::vector<LayoutSolver::Term> terms_;  // scratch for the row being added
    // Scratch: the positions the row's items name, each with its coefficient on an axis.
    struct Position {
        const ViewState* view;
        int axis;
        double coefficient;
    };
    std::vector<Position> positions_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> dirty_;
    // The views involved while a pass takes in its constraints, whose intrinsic sizes follow.
    bool deferIntrinsic_ = false;
    std::vector<ViewState*> pendingIntrinsic_;
};
