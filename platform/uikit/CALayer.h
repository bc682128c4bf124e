#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/CAAnimation.h"
#include "platform/uikit/CATransform3D.h"

class UIColor;
class UIGraphicsImageContext;
class UIView;

// The recorded look of a view or of a free-standing layer: geometry, corner radius, border,
// shadow, background, mask and sublayers. Headless: nothing is composited, the values are kept
// for whoever reads them. A view's own layer shares the view's geometry (position is the view's
// center, bounds the view's bounds), its clipping flag and its background colour; its anchor point places the
// view's frame around its center. Inside a view animation, shadow-opacity and corner-radius changes of a
// view's layer are recorded like the view's own properties.
//
// Main thread only. Make layers with std::make_shared; a superlayer owns its sublayers.
class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    CALayer() = default;
    virtual ~CALayer();

    // A free label, so that code can find its own sublayers again.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The view this layer backs, if any.
    UIView* delegateView() const { return view_; }

    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    CGPoint position() const;
    void setPosition(CGPoint position);
    // In unit coordinates of the bounds; (0.5, 0.5) is the middle.
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint);

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    bool masksToBounds() const;
    void setMasksToBounds(bool masks);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    std::shared_ptr<UIColor> borderColor() const { return borderColor_; }
    void setBorderColor(std::shared_ptr<UIColor> color) { borderColor_ = std::move(color); }
    // A view's layer shares the view's background colour.
    std::shared_ptr<UIColor> backgroundColor() const;
    void setBackgroundColor(std::shared_ptr<UIColor> color);

    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius) { shadowRadius_ = radius; }
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset) { shadowOffset_ = offset; }
    std::shared_ptr<UIColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(std::shared_ptr<UIColor> color) { shadowColor_ = std::move(color); }

    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterize) { shouldRasterize_ = rasterize; }
    double rasterizationScale() const { return rasterizationScale_; }
    void setRasterizationScale(double scale) { rasterizationScale_ = scale; }

    // Recorded only: a larger z position would draw in front of the layer's siblings.
    double zPosition() const { return zPosition_; }
    void setZPosition(double position) { zPosition_ = position; }
    std::shared_ptr<CALayer> mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask) { mask_ = std::move(mask); }

    // The tree. Adding a layer that has a superlayer moves it.
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayerAtIndex(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void removeFromSuperlayer();

    // Recorded only: whether edges not on pixel boundaries are smoothed.
    bool allowsEdgeAntialiasing() const { return allowsEdgeAntialiasing_; }
    void setAllowsEdgeAntialiasing(bool allows) { allowsEdgeAntialiasing_ = allows; }

    // Recorded only: nothing is drawn through it.
    const CATransform3D& transform() const { return transform_; }
    void setTransform(const CATransform3D& transform) { transform_ = transform; }

    // Animations (key-frame, transition) by key; adding under a key replaces the animation
    // there. Recorded: nothing plays them, drivers and tests read them back, as the kind they
    // expect (nothing when the animation under the key is of another kind).
    void addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key);
    template <class T = CAAnimation>
    std::shared_ptr<T> animationForKey(const std::string& key) const {
        auto found = animations_.find(key);
        return found == animations_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    std::vector<std::string> animationKeys() const;
    void removeAnimationForKey(const std::string& key) { animations_.erase(key); }
    // Drops the animations; a view's layer also interrupts the view's running
    // animations.
    void removeAllAnimations();

    // Draws the layer with its bounds' origin at the context's: the background (its corners
    // rounded), the sublayers and, for a view's layer, the layers of its shown subviews, all
    // inside the bounds when it masks them, then the border on top. Layers keep no other
    // contents to draw.
    void renderInContext(UIGraphicsImageContext& context) const;

private:
    friend class UIView;

    UIView* view_ = nullptr;  // the owning view; cleared when it goes
    std::string name_;
    CGPoint position_;
    CGRect bounds_;
    CGPoint anchorPoint_{0.5, 0.5};
    double cornerRadius_ = 0;
    bool masksToBounds_ = false;
    double borderWidth_ = 0;
    std::shared_ptr<UIColor> borderColor_;
    std::shared_ptr<UIColor> backgroundColor_;
    float shadowOpacity_ = 0;
    double shadowRadius_ = 3;
    CGSize shadowOffset_{0, -3};
    std::shared_ptr<UIColor> shadowColor_;
    bool shouldRasterize_ = false;
    double rasterizationScale_ = 1;
    double zPosition_ = 0;
    std::shared_ptr<CALayer> mask_;
    bool allowsEdgeAntialiasing_ = false;
    CATransform3D transform_;
    std::map<std::string, std::shared_ptr<CAAnimation>> animations_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
};
