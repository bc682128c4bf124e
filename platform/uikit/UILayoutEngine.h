#pragma once

class UIView;

// Solves the active constraints of a view tree into frames.
//
// Each view a constraint names (and each of its ancestors up to the root) has four unknowns:
// x, y, width and height in the root's coordinates. The root keeps its frame; a view that
// translates its autoresizing mask keeps its frame relative to its superview (required); every
// other view keeps the frame it has as a weakest "stay", so a view its constraints do not fully
// determine keeps what was set by hand. Intrinsic sizes add hugging and compression-resistance
// inequalities at the view's priorities.
//
// The solve is lexicographic by priority: required equalities by elimination, required
// inequalities by an active set (a violated one is made an equality and the system solved
// again), then optional constraints in descending priority, each kept only if consistent with
// everything above it, then the stays (sizes before positions). A required constraint that
// conflicts with those before it is dropped with the system-log line "Unable to simultaneously
// satisfy constraints." Nothing throws.
class UILayoutEngine {
public:
    static void solve(UIView& root);
};
