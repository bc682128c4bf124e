#pragma once

#include <memory>

#include "platform/uikit/UIView.h"

class SteppedProgressBar;
class SteppedProgressBarDelegate;
class UIScrollView;

// The white card of a step page: a stepped progress bar over the area that holds the current
// step's view, both in a scroll view, and the slide from one step view to the next. Made only
// through make(delegate), which builds the view tree once the card is shared.
// Main thread only.
class StepPageContainerView : public UIView {
public:
    // The progress bar holds the delegate weakly, so a page and its card form no cycle.
    static std::shared_ptr<StepPageContainerView> make(
        const std::shared_ptr<SteppedProgressBarDelegate>& progressBarDelegate);
    explicit StepPageContainerView(const std::shared_ptr<SteppedProgressBarDelegate>& progressBarDelegate);

    double animationDuration() const { return animationDuration_; }
    double marginFromEdge() const { return marginFromEdge_; }
    const std::shared_ptr<SteppedProgressBar>& progressBar() const { return progressBar_; }
    const std::shared_ptr<UIView>& pageHoldingView() const { return pageHoldingView_; }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }

    virtual void configureProgressBar();
    virtual void setUpLayout();
    // Slides `to` in from the right while `from` (when given) leaves to the left, then removes
    // `from`; the first step (index 0) shows at once. Any other step view still in the page
    // area (from a slide not yet ended) goes at once.
    virtual void transition(const std::shared_ptr<UIView>& from, const std::shared_ptr<UIView>& to,
                            int index);

private:
    double animationDuration_ = 0.5;
    double marginFromEdge_ = 15;
    std::shared_ptr<SteppedProgressBar> progressBar_;
    std::shared_ptr<UIView> pageHoldingView_;
    std::shared_ptr<UIScrollView> scrollView_;
};
