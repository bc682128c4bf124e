#pragma once

#include <memory>
#include <vector>

#include "platform/uikit/UIViewController.h"

class UISplitViewControllerDelegate;

// How the columns of an expanded split view are shown.
enum class UISplitViewControllerDisplayMode {
    Automatic,           // as the width allows: side by side
    SecondaryOnly,       // the secondary column fills the view
    OneBesideSecondary,  // both columns side by side
    OneOverSecondary,    // the primary column lies over the secondary one
};

// Two columns side by side: the primary (column 0) and, while the width is regular, the
// secondary (column 1). When the horizontal size class turns compact the split view collapses:
// its delegate, else the primary controller, takes in the secondary column, which then leaves
// the split view, and the primary column fills the view. When it turns regular again the
// delegate, else the primary controller, gives the new secondary column. A split view first
// made or shown in a compact width collapses when it appears.
//
// Main thread only. Make it with std::make_shared.
class UISplitViewController : public UIViewController {
public:
    // Width of the primary column beside the secondary one, in points.
    static constexpr double kPrimaryColumnWidth = 320;

    UISplitViewController();
    ~UISplitViewController() override;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return childViewControllers();
    }
    // The columns, primary first; at most two are kept.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers);

    std::shared_ptr<UISplitViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UISplitViewControllerDelegate>& delegate) { delegate_ = delegate; }

    UISplitViewControllerDisplayMode preferredDisplayMode() const { return preferredDisplayMode_; }
    void setPreferredDisplayMode(UISplitViewControllerDisplayMode mode);
    // The mode in force: the preferred one, Automatic standing for side by side.
    UISplitViewControllerDisplayMode displayMode() const;

    // One column: the width is compact.
    bool isCollapsed() const { return collapsed_; }

    // Expanded: the controller replaces the secondary column. Collapsed: the primary column
    // shows it (a navigation controller pushes it).
    void showDetailViewController(const std::shared_ptr<UIViewController>& controller,
                                  const std::shared_ptr<UIResponder>& sender = nullptr);

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void traitCollectionDidChange(const UITraitCollection& previous) override;

private:
    // Collapses or expands to match the width size class.
    void updateForSizeClass();
    void collapse();
    void expand();
    void setSecondary(const std::shared_ptr<UIViewController>& secondary);
    void layoutColumns();

    std::weak_ptr<UISplitViewControllerDelegate> delegate_;
    UISplitViewControllerDisplayMode preferredDisplayMode_ = UISplitViewControllerDisplayMode::Automatic;
    bool collapsed_ = false;
};
