/*
 * Builds a card whose progress bar sits above a page area, and swaps step views in that area with
 * a sideways slide. The constructor makes and styles the parts, and setUpLayout then nests and
 * constrains them. transition works purely on constraints: it finds the ones that hold the old
 * step, places the new step off to the right, and animates both sets of constants together. The
 * page area's subviews are the only record of which steps are present, so each transition tidies
 * them before adding the next.
 */
#include "app/uikit/StepPageContainerView.h"

#include "app/uikit/StepPageView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/steppedprogressbar/SteppedProgressBar.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScrollView.h"

namespace {
// The first constraint of `holder` that places `view` by that attribute. Matching on the view,
// not only on the attribute, keeps a slide from moving another step view that is still in the
// page area (an earlier slide that has not ended yet).
std::shared_ptr<NSLayoutConstraint> constraintOf(const UIView& holder, const std::shared_ptr<UIView>& view,
                                                 NSLayoutAttribute attribute) {
    for (const auto& constraint : holder.constraints()) {
        if (constraint->firstAttribute() == attribute && constraint->firstItem() == view) return constraint;
    }
    // Null means the view is not placed by that attribute here; transition then leaves that edge
    // alone.
    return nullptr;
}
}  // namespace

std::shared_ptr<StepPageContainerView> StepPageContainerView::make(
    const std::shared_ptr<SteppedProgressBarDelegate>& progressBarDelegate) {
    auto card = std::make_shared<StepPageContainerView>(progressBarDelegate);
    // Cannot move into the constructor: setUpLayout calls sharedFromThis, which needs a shared
    // pointer to own the card already.
    card->setUpLayout();
    return card;
}

StepPageContainerView::StepPageContainerView(
    const std::shared_ptr<SteppedProgressBarDelegate>& progressBarDelegate)
    : UIView(CGRect()),
      progressBar_(std::make_shared<SteppedProgressBar>(CGRect())),
      pageHoldingView_(std::make_shared<UIView>()),
      scrollView_(std::make_shared<UIScrollView>()) {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(8);
    layer()->setShadowColor(UIColor::blackColor());
    layer()->setShadowOffset({0, 1});
    layer()->setShadowOpacity(0.1f);
    layer()->setShadowRadius(4);
    // The shadow falls outside the card.
    layer()->setMasksToBounds(false);

    scrollView_->setDirectionalLockEnabled(true);
    // The indicator runs in the card's side margin.
    scrollView_->setScrollIndicatorInsets({0, 0, 0, -marginFromEdge_});
    // The scroll view is as wide as the wrapper, which starts 15 in from each side of the card.
    // Clipping to it would cut off whatever is drawn in that margin, the indicator included.
    scrollView_->setClipsToBounds(false);

    progressBar_->setDelegate(progressBarDelegate);
    // Called from the constructor, so this class's version runs even when a subclass overrides it.
    // It must follow setBackgroundColor, whose colour it reads.
    configureProgressBar();
}

void StepPageContainerView::configureProgressBar() {
    // With the default 0.5 seconds this gives 0.55, so the bar's step animation ends just after
    // the slide.
    progressBar_->setStepAnimationDuration(animationDuration_ * 1.1);
    progressBar_->setCurrentSelectedCenterColor(UIColor::blackColor());
    progressBar_->setSelectedOuterCircleStrokeColor(UIColorTallyvane::brandGreen());
    progressBar_->setCurrentSelectedTextColor(UIColorTallyvane::brandDarkGreen());
    progressBar_->setStepTextColor(UIColorTallyvane::textSupporting());
    progressBar_->setStepTextFont(UIFontTallyvane::appFontBoldOfSize(12));
    if (auto color = backgroundColor()) progressBar_->setBackgroundColor(color);
    progressBar_->setProgressColor(UIColorTallyvane::brandGreen());
    progressBar_->setBackgroundShapeColor(UIColorTallyvane::background());
    progressBar_->setLineHeight(5);
    progressBar_->setProgressLineHeight(5);
    progressBar_->setCircleRadius(5);
    progressBar_->setProgressRadius(8);
}

void StepPageContainerView::setUpLayout() {
    auto wrapper = std::make_shared<UIView>();
    auto content = std::make_shared<UIView>();
    addSubview(wrapper);
    wrapper->addSubview(scrollView_);
    scrollView_->addSubview(content);
    content->addSubview(progressBar_);
    content->addSubview(pageHoldingView_);

    // The card itself is in the list, so whoever adds it must place it with constraints too.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             sharedFromThis<UIView>(), wrapper, scrollView_, content, progressBar_, pageHoldingView_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }

    // The content is pinned to the scroll view's edges and also to the wrapper's size, which fixes
    // its width and height. For a card of 360 by 600 the wrapper is 330 wide, the progress bar 280
    // wide (25 off each side) and 85 high, and the page area starts at 100 (85 plus the margin of
    // 15) and is 500 high.
    NSLayoutConstraint::activateConstraints({
        wrapper->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), marginFromEdge_),
        wrapper->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -marginFromEdge_),
        wrapper->topAnchor().constraintEqualToAnchor(topAnchor()),
        wrapper->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        scrollView_->widthAnchor().constraintEqualToAnchor(wrapper->widthAnchor()),
        scrollView_->leadingAnchor().constraintEqualToAnchor(wrapper->leadingAnchor()),
        scrollView_->trailingAnchor().constraintEqualToAnchor(wrapper->trailingAnchor()),
        scrollView_->topAnchor().constraintEqualToAnchor(wrapper->topAnchor()),
        scrollView_->bottomAnchor().constraintEqualToAnchor(wrapper->bottomAnchor()),
        content->leadingAnchor().constraintEqualToAnchor(scrollView_->leadingAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(scrollView_->trailingAnchor()),
        content->topAnchor().constraintEqualToAnchor(scrollView_->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(scrollView_->bottomAnchor()),
        content->widthAnchor().constraintEqualToAnchor(wrapper->widthAnchor()),
        content->heightAnchor().constraintEqualToAnchor(wrapper->heightAnchor()),
        progressBar_->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 25),
        progressBar_->heightAnchor().constraintEqualToConstant(85),
        progressBar_->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -25),
        pageHoldingView_->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        pageHoldingView_->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor()),
        progressBar_->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        pageHoldingView_->topAnchor().constraintEqualToAnchor(progressBar_->bottomAnchor(), marginFromEdge_),
        pageHoldingView_->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor()),
    });
}

void StepPageContainerView::transition(const std::shared_ptr<UIView>& from, const std::shared_ptr<UIView>& to,
                                       int index) {
    // Without an arriving view nothing changes: the current step and the progress bar stay as they
    // are.
    if (!to) return;
    std::shared_ptr<NSLayoutConstraint> oldLeading;
    std::shared_ptr<NSLayoutConstraint> oldTrailing;
    if (from) {
        // The card keeps no reference to the constraints of earlier slides, so they are looked up
        // in the view that holds the old step. Without a superview both stay null.
        if (auto holder = from->superview()) {
            oldLeading = constraintOf(*holder, from, NSLayoutAttribute::Leading);
            oldTrailing = constraintOf(*holder, from, NSLayoutAttribute::Trailing);
        }
    }

    // A slide that has not ended yet leaves its view behind; only the leaving and the arriving
    // step stay, so the page area never keeps a hidden step that would count as the current one.
    auto held = pageHoldingView_->subviews();
    // Walks a copy of the list, because removeFromSuperview changes the page area's own subviews
    // during the loop.
    for (const auto& view : held) {
        if (view != from && view != to && std::dynamic_pointer_cast<StepPageView>(view))
            view->removeFromSuperview();
    }

    UIViewTallyvane::addSubviewsForAutoLayout(pageHoldingView_, {to});
    // The extra 20 is the gap between the two steps. In a page area 330 wide the offset is 350:
    // the new step starts at 350 and ends at 0 while the old one goes from 0 to -350. Leading and
    // trailing move by the same amount, so neither step changes width on the way.
    double offset = pageHoldingView_->frame().width() + 20;
    auto newLeading = to->leadingAnchor().constraintEqualToAnchor(pageHoldingView_->leadingAnchor(), offset);
    auto newTrailing =
        to->trailingAnchor().constraintEqualToAnchor(pageHoldingView_->trailingAnchor(), offset);
    NSLayoutConstraint::activateConstraints({
        newLeading,
        newTrailing,
        to->topAnchor().constraintEqualToAnchor(pageHoldingView_->topAnchor()),
        to->bottomAnchor().constraintEqualToAnchor(pageHoldingView_->bottomAnchor()),
    });
    // Settles the new step at its starting place outside the animation. Left out, its first layout
    // would happen inside the animation block, and it would not slide in from the right.
    pageHoldingView_->layoutIfNeeded();

    // A small rectangle at the top left corner is enough to bring a scrolled card back to its top,
    // where the progress bar is.
    scrollView_->scrollRectToVisible(CGRect(0, 0, 5, 5), true);
    progressBar_->setCurrentIndex(index);
    progressBar_->setCompletedTillIndex(index);

    double duration = index != 0 ? animationDuration_ : 0;
    std::weak_ptr<UIView> holding = pageHoldingView_;
    std::weak_ptr<UIView> leaving = from;
    UIView::animate(
        duration, 0, 0,
        [=] {
            // These are null when there was no old step or no matching constraint was found; then
            // only the new step moves.
            if (oldLeading) oldLeading->setConstant(-offset);
            if (oldTrailing) oldTrailing->setConstant(-offset);
            newLeading->setConstant(0);
            newTrailing->setConstant(0);
            // Changing constants only marks the layout as outdated. Laying out inside the block is
            // what makes the frame changes animate.
            if (auto view = holding.lock()) view->layoutIfNeeded();
        },
        [leaving](bool) {
            // The flag that tells whether the animation finished is ignored, so an interrupted
            // slide removes the old step as well.
            if (auto view = leaving.lock()) view->removeFromSuperview();
        });
}
