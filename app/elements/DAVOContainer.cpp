/*
 * Builds a container's views, puts child elements into them and keeps the scrollable height in
 * step with what they hold. Initialisation picks one of two view arrangements; in both,
 * contentView_ receives the children, while containerType_ and scrollView_ tell later calls which
 * arrangement they have. A frame change, whether of the container or of a child, leads to
 * propagateContentViewFrameUpdate, so initialisation has to come before layout or adding elements.
 */
#include "app/elements/DAVOContainer.h"

#include <algorithm>

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIScrollView.h"

TALLYVANE_REGISTER_CLASS(DAVOContainer);

bool DAVOContainer::initWithContainerType(int containerType) {
    containerType_ = containerType;
    if (containerType != 0) {
        scrollView_ = std::make_shared<UIScrollView>();
        scrollView_->setAlwaysBounceVertical(false);
        scrollView_->setScrollsToTop(false);
        contentView_ = std::make_shared<UIView>();
        scrollView_->addSubview(contentView_);
        setView(scrollView_);
    } else {
        contentView_ = std::make_shared<UIView>();
        setView(contentView_);
    }
    // Children are cut off at the container's edge, which also lets a corner radius round them
    // off.
    view()->setClipsToBounds(true);
    return true;
}

void DAVOContainer::setLayoutWithX(double x, double y, double width, double height) {
    if (!view()) return;
    view()->setFrame(CGRect(x, y, width, height));
    propagateContentViewFrameUpdate();
}

void DAVOContainer::addElement(const std::shared_ptr<DAVOElement>& element) {
    if (!element) return;
    // The view goes in before the update at the end, because the new height is measured from the
    // content view's subviews. An element without a view still gets its links.
    if (element->view() && contentView_) contentView_->addSubview(element->view());
    // Needs the container to be owned by a shared_ptr already; otherwise shared_from_this throws.
    auto self = std::static_pointer_cast<DAVOContainer>(shared_from_this());
    element->setParentElement(self);
    element->setRootContainer(self);
    propagateContentViewFrameUpdate();
}

void DAVOContainer::propagateContentViewFrameUpdate() {
    updateContentViewFrame();
    // Calls the outer container's update, not its propagation, which is what ends the chain after
    // one level.
    if (auto outer = rootContainer()) outer->updateContentViewFrame();
}

void DAVOContainer::updateContentViewFrame() {
    if (containerType_ == 0 || !scrollView_ || !contentView_) return;
    double bottom = 0;
    for (const auto& subview : contentView_->subviews()) bottom = std::max(bottom, subview->frame().maxY());
    CGRect frame = scrollView_->frame();
    double visible = frame.height() - padding_.top - padding_.bottom;
    // With a frame 300 high and padding of 10 above and below, visible is 280: a lowest edge at
    // 480 gives 480, one at 120 gives 280.
    double height = bottom >= visible ? bottom : visible;
    contentView_->setFrame(CGRect(0, 0, frame.width(), height));
    scrollView_->setContentSize(CGSize{frame.width() - padding_.left - padding_.right, height});
    scrollView_->flashScrollIndicators();
}

bool DAVOContainer::answers(DAVOElementOperation operation) const {
    return operation == DAVOElementOperation::SetBackgroundColor ||
           operation == DAVOElementOperation::SetEnabled || DAVOElement::answers(operation);
}

void DAVOContainer::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (view()) view()->setBackgroundColor(color);
    if (contentView_) contentView_->setBackgroundColor(color);
}

void DAVOContainer::setEnabled(bool enabled) {
    if (contentView_) contentView_->setUserInteractionEnabled(enabled);
}

CGRect DAVOContainer::drawableFrame() const {
    CGRect frame = DAVOElement::drawableFrame();
    return CGRect(frame.origin.x, frame.origin.y, frame.width() - padding_.left - padding_.right,
                  frame.height() - padding_.top - padding_.bottom);
}

void DAVOContainer::setPaddingTop(float top, float right, float bottom, float left) {
    // The parameters run clockwise but the insets are stored top, left, bottom, right: (1, 2, 3,
    // 4) becomes {1, 4, 3, 2}.
    padding_ = UIEdgeInsets{top, left, bottom, right};
    if (!scrollView_) return;
    scrollView_->setContentInset(padding_);
    // An inset makes the resting offset negative: left 8 and top 12 need (-8, -12) to show the
    // content's corner just inside the padding.
    scrollView_->setContentOffset(CGPoint{-padding_.left, -padding_.top});
}

void DAVOContainer::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    if (!view()) return;
    view()->layer()->setBorderWidth(width);
    view()->layer()->setBorderColor(std::move(color));
}

void DAVOContainer::setBorderRadius(float radius) {
    if (view()) view()->layer()->setCornerRadius(radius);
}
