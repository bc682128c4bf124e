#pragma once

#include <memory>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditablePadding.h"
#include "platform/uikit/UIEdgeInsets.h"

class UIScrollView;

// The element that holds other elements (type "container"). A scrolling container's view is a
// scroll view whose one subview, the content view, takes the elements; its scrollable height
// follows the lowest element inside. A plain container's one view is both.
//
// Main thread only. Every element page has one as its root; nested containers update their own
// content and the next container out, no further.
class DAVOContainer : public DAVOElement, public EditablePadding, public EditableBorder {
public:
    // 0 plain, 1 scrolling.
    bool initWithContainerType(int containerType);
    bool init() override { return initWithContainerType(0); }

    int containerType() const { return containerType_; }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // Top, left, bottom, right.
    const UIEdgeInsets& padding() const { return padding_; }

    // The frame exactly as given (no rounding), then the content is recomputed.
    void setLayoutWithX(double x, double y, double width, double height) override;
    // The element's view goes last into the content view; this container becomes its parent and
    // root container.
    void addElement(const std::shared_ptr<DAVOElement>& element);
    // Recomputes this container and the one enclosing it.
    void propagateContentViewFrameUpdate();
    // Scrolling containers only: the content view reaches down to the lowest element, at least
    // to the visible height inside the padding.
    void updateContentViewFrame();

    bool answers(DAVOElementOperation operation) const override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    // Only the content view stops taking touches: a scrolling container still scrolls.
    void setEnabled(bool enabled) override;
    // The frame less the padding.
    CGRect drawableFrame() const override;

    // Stored as (top, left, bottom, right); a scrolling container insets its content by it and
    // scrolls to its top left corner. The content size is not recomputed.
    void setPaddingTop(float top, float right, float bottom, float left) override;
    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;

private:
    int containerType_ = 0;
    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<UIView> contentView_;
    UIEdgeInsets padding_;
};
