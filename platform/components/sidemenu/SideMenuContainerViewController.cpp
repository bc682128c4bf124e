/*
 * Hosts a main controller with a left panel that slides in over it. viewDidLoad stacks the main
 * container, a dimming view and the panel's container, then embeds both children. openLeft and
 * closeLeft each set the state, take a new number from move_, tell the delegate and animate to the
 * layout that placePanel defines. That number ties each completion to its own move, so a move
 * overtaken by another neither changes the state nor sends its "did" event.
 */
#include "platform/components/sidemenu/SideMenuContainerViewController.h"

#include "platform/components/sidemenu/SideMenuContainerDelegate.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
void embed(UIViewController& parent, const std::shared_ptr<UIViewController>& child,
           const std::shared_ptr<UIView>& container) {
    if (!child) return;
    auto self = parent.sharedFromThis<UIViewController>();
    // The order is UIKit's containment contract: the child is added to the parent first, its view
    // is placed next, and didMoveToParentViewController closes the sequence.
    self->addChildViewController(child);
    auto view = child->view();
    view->setFrame(container->bounds());
    view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    container->addSubview(view);
    child->didMoveToParentViewController(self);
}
}  // namespace

SideMenuContainerViewController::SideMenuContainerViewController(
    std::shared_ptr<UIViewController> mainViewController,
    std::shared_ptr<UIViewController> leftViewController)
    : mainViewController_(std::move(mainViewController)),
      leftViewController_(std::move(leftViewController)),
      settings_(SideMenuSettings::shared()) {}

SideMenuContainerViewController::~SideMenuContainerViewController() = default;

void SideMenuContainerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto root = view();
    CGRect bounds = root->bounds();
    const unsigned fill = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;

    // The order of the three addSubview calls is the stacking order: the dimming view must cover
    // the centre but lie under the panel, or it would take the panel's taps.
    mainContainerView_ = std::make_shared<UIView>(bounds);
    mainContainerView_->setAutoresizingMask(fill);
    root->addSubview(mainContainerView_);

    // Over the centre while the panel shows: dims it and takes the tap that closes the panel.
    opacityView_ = std::make_shared<UIView>(bounds);
    opacityView_->setAutoresizingMask(fill);
    opacityView_->setBackgroundColor(UIColor::blackColor());
    opacityView_->setAlpha(0);
    opacityView_->setUserInteractionEnabled(false);
    opacityView_->setAccessibilityIdentifier("sideMenu.dimming");
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<SideMenuContainerViewController>(),
                   &SideMenuContainerViewController::onOpacityViewTapped);
    opacityView_->addGestureRecognizer(tap);
    root->addSubview(opacityView_);

    // Placed at its closed position, just beyond the left edge. Only the height is flexible, as
    // the width comes from the settings.
    leftContainerView_ = std::make_shared<UIView>(leftFrame(false));
    leftContainerView_->setAutoresizingMask(UIViewAutoresizingFlexibleHeight);
    leftContainerView_->setAccessibilityIdentifier("sideMenu.left");
    root->addSubview(leftContainerView_);

    embed(*this, mainViewController_, mainContainerView_);
    embed(*this, leftViewController_, leftContainerView_);
}

void SideMenuContainerViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // The panel's resting place follows the container's height and, closed, its left edge.
    if (leftContainerView_) leftContainerView_->setFrame(leftFrame(isLeftOpen()));
}

CGRect SideMenuContainerViewController::leftFrame(bool open) const {
    // Uses viewIfLoaded so that asking for the frame never loads the view; the height is 0 until
    // then.
    double height = viewIfLoaded() ? viewIfLoaded()->bounds().height() : 0;
    double width = settings_.leftViewWidth;
    // With a leftViewWidth of 270 the closed panel spans -270 to 0 and the open one 0 to 270.
    return CGRect(open ? 0 : -width, 0, width, height);
}

void SideMenuContainerViewController::placePanel(bool open) {
    leftContainerView_->setFrame(leftFrame(open));
    opacityView_->setAlpha(open ? settings_.contentViewOpacity : 0);
    double scale = open ? settings_.contentViewScale : 1;
    // Scaling by transform shrinks the centre around its middle without changing its bounds, so
    // the main controller's view is not laid out at a new size.
    mainContainerView_->setTransform(CGAffineTransform::makeScale(scale, scale));
}

void SideMenuContainerViewController::openLeft() {
    // Without a left controller there is nothing to slide in, so the call ends before any event is
    // sent.
    if (isLeftOpen() || !leftViewController_) return;
    // Loads the view if needed, because the containers used below are made in viewDidLoad.
    view();
    state_ = State::Opening;
    // If this move gets number 5 and a close during the slide takes 6, the completion below finds
    // 5 against 6 and returns without leftDidOpen.
    std::uint64_t move = ++move_;
    if (auto listener = delegate()) listener->leftWillOpen();
    // The delegate may have closed the panel again.
    if (move != move_) return;

    auto layer = leftContainerView_->layer();
    // Set at each opening, since the end of a close turns the shadow's opacity to 0.
    layer->setShadowOpacity(settings_.shadowOpacity);
    layer->setShadowRadius(settings_.shadowRadius);
    layer->setShadowOffset(settings_.shadowOffset);
    opacityView_->setUserInteractionEnabled(true);

    std::weak_ptr<SideMenuContainerViewController> weak = sharedFromThis<SideMenuContainerViewController>();
    UIView::animate(
        settings_.animationDuration, 0, UIViewAnimationOptionCurveEaseInOut, [this] { placePanel(true); },
        [weak, move](bool) {
            auto self = weak.lock();
            if (!self || move != self->move_) return;
            self->state_ = State::Open;
            if (auto listener = self->delegate()) listener->leftDidOpen();
        });
}

void SideMenuContainerViewController::closeLeft() {
    if (!isLeftOpen()) return;
    // State and move number change before the delegate hears of it, so a delegate that opens the
    // panel again from leftWillClose starts a newer move and this one stops at the check below.
    state_ = State::Closing;
    std::uint64_t move = ++move_;
    if (auto listener = delegate()) listener->leftWillClose();
    if (move != move_) return;

    // Turned off as the close begins, so the fading view no longer catches taps meant for the
    // centre.
    opacityView_->setUserInteractionEnabled(false);
    std::weak_ptr<SideMenuContainerViewController> weak = sharedFromThis<SideMenuContainerViewController>();
    UIView::animate(
        settings_.animationDuration, 0, UIViewAnimationOptionCurveEaseInOut, [this] { placePanel(false); },
        [weak, move](bool) {
            auto self = weak.lock();
            if (!self || move != self->move_) return;
            self->state_ = State::Closed;
            // The shadow goes only once the panel is off screen. Removed earlier, it would vanish
            // in mid-slide; left on, it could still fall across the left edge of the centre.
            self->leftContainerView_->layer()->setShadowOpacity(0);
            if (auto listener = self->delegate()) listener->leftDidClose();
        });
}

void SideMenuContainerViewController::toggleLeft() {
    if (isLeftOpen()) {
        closeLeft();
    } else {
        openLeft();
    }
}

void SideMenuContainerViewController::onOpacityViewTapped(const std::shared_ptr<UIGestureRecognizer>&) {
    // closeLeft checks the state itself, so a tap that arrives when the panel is not open sends no
    // events.
    closeLeft();
}
