/*
 * Holds a layer's look and its tree, and draws both into an image context. When a view owns the
 * layer, geometry, clipping and background go through view_, and the matching fields here serve
 * only free-standing layers. Corner radius, border, shadow and anchor stay in the layer either
 * way. Code in the class must therefore read the shared values through the accessors, as
 * renderInContext does while it recurses into sublayers and subviews.
 */
#include "platform/uikit/CALayer.h"

#include <algorithm>

#include "platform/uikit/CAKeyframeAnimation.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIGraphicsImageContext.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"

CALayer::~CALayer() = default;

CGRect CALayer::frame() const {
    if (view_) return view_->frame();
    // A free layer stores no frame. Position (60, 40), anchor (0.5, 0.5) and size 100 x 40 give
    // the origin (10, 20); setFrame does the reverse.
    return {position_.x - anchorPoint_.x * bounds_.size.width,
            position_.y - anchorPoint_.y * bounds_.size.height, bounds_.size.width, bounds_.size.height};
}

void CALayer::setFrame(const CGRect& frame) {
    if (view_) {
        view_->setFrame(frame);
        return;
    }
    // Only the size is taken from the frame; the bounds' origin, which shifts the children when
    // drawn, is kept.
    bounds_ = CGRect(bounds_.origin, frame.size);
    position_ = {frame.origin.x + anchorPoint_.x * frame.size.width,
                 frame.origin.y + anchorPoint_.y * frame.size.height};
}

void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    if (anchorPoint == anchorPoint_) return;
    anchorPoint_ = anchorPoint;
    // A view's frame stands on its layer's anchor, and its subviews' safe areas on its frame.
    if (view_) UIView::safeAreaInputsChanged();
}

CGRect CALayer::bounds() const {
    return view_ ? view_->bounds() : bounds_;
}

void CALayer::setBounds(const CGRect& bounds) {
    if (view_)
        view_->setBounds(bounds);
    else
        bounds_ = bounds;
}

CGPoint CALayer::position() const {
    return view_ ? view_->center() : position_;
}

void CALayer::setPosition(CGPoint position) {
    if (view_)
        view_->setCenter(position);
    else
        position_ = position;
}

void CALayer::setCornerRadius(double radius) {
    // Recorded before the field is overwritten, because the old value is read from it; an
    // unchanged radius records nothing.
    if (view_ && radius != cornerRadius_ && UIViewAnimator::shared().isRecording()) {
        UIViewAnimator::shared().recordChange(*view_, "cornerRadius", cornerRadius_, radius);
    }
    cornerRadius_ = radius;
}

bool CALayer::masksToBounds() const {
    return view_ ? view_->clipsToBounds() : masksToBounds_;
}

void CALayer::setMasksToBounds(bool masks) {
    if (view_)
        view_->setClipsToBounds(masks);
    else
        masksToBounds_ = masks;
}

std::shared_ptr<UIColor> CALayer::backgroundColor() const {
    return view_ ? view_->backgroundColor() : backgroundColor_;
}

void CALayer::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (view_)
        view_->setBackgroundColor(std::move(color));
    else
        backgroundColor_ = std::move(color);
}

void CALayer::setShadowOpacity(float opacity) {
    if (view_ && opacity != shadowOpacity_ && UIViewAnimator::shared().isRecording()) {
        UIViewAnimator::shared().recordChange(*view_, "shadowOpacity", double(shadowOpacity_),
                                              double(opacity));
    }
    shadowOpacity_ = opacity;
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    insertSublayerAtIndex(layer, sublayers_.size());
}

void CALayer::insertSublayerAtIndex(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    // The argument may refer to the very entry that removeFromSuperlayer erases, so this copy
    // holds the layer through the move.
    auto keep = layer;
    keep->removeFromSuperlayer();
    // Clamped after the removal, since a move within one parent has just shortened the list:
    // re-adding the first of three sublayers asks for index 3 and lands at 2, the end.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = weak_from_this();
}

// Erasing the parent's entry can drop the last reference, so a caller that goes on using the layer
// must hold one of its own.
void CALayer::removeFromSuperlayer() {
    auto parent = superlayer_.lock();
    superlayer_.reset();
    if (!parent) return;
    std::erase_if(parent->sublayers_, [this](const auto& sublayer) { return sublayer.get() == this; });
}

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key) {
    if (!animation) return;
    animations_[key] = std::move(animation);
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    keys.reserve(animations_.size());
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}

void CALayer::removeAllAnimations() {
    animations_.clear();
    if (view_) UIViewAnimator::shared().removeAllAnimations(*view_);
}

void CALayer::renderInContext(UIGraphicsImageContext& context) const {
    CGRect bounds = this->bounds();
    CGRect local(0, 0, bounds.width(), bounds.height());
    context.saveGState();
    // Puts the bounds' origin at the context's: with bounds starting at y 30, a child whose frame
    // starts at y 50 is drawn at y 20.
    context.translate(-bounds.minX(), -bounds.minY());
    if (auto background = backgroundColor()) context.fillRect(bounds, *background, cornerRadius_);
    if (masksToBounds()) context.clipToRect(bounds, cornerRadius_);
    auto renderChild = [&context](const CALayer& child) {
        CGRect frame = child.frame();
        context.saveGState();
        context.translate(frame.minX(), frame.minY());
        child.renderInContext(context);
        context.restoreGState();
    };
    for (const auto& sublayer : sublayers_) renderChild(*sublayer);
    if (view_) {
        for (const auto& subview : view_->subviews()) {
            if (!subview->isHidden()) renderChild(*subview->layer());
        }
    }
    // Undoes the shift before the border is drawn, which is why the border uses a rectangle at (0,
    // 0) and not the bounds.
    context.restoreGState();
    if (borderWidth_ > 0 && borderColor_) {
        context.saveGState();
        context.strokeRect(local, *borderColor_, borderWidth_, cornerRadius_);
        context.restoreGState();
    }
}
