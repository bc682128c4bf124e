#pragma once

#include <memory>

#include "platform/uikit/UIEdgeInsets.h"

class NSLayoutAnchor;
class NSLayoutDimension;
class UIView;

// Anything a layout constraint can name: a view, or a layout guide that follows a view's
// bounds at fixed insets (the safe area).
class NSLayoutItem {
public:
    virtual ~NSLayoutItem() = default;

    // The view whose geometry the item follows, and the item's insets from that view's bounds.
    virtual std::shared_ptr<UIView> layoutOwningView() const = 0;
    // That view while it lives, with no reference taken: for reads on the main thread.
    virtual UIView* liveOwningView() const = 0;
    virtual UIEdgeInsets layoutInsets() const { return {}; }

    // Made in the source, so that the views' header does not carry the anchor API: code that makes
    // constraints from anchors includes NSLayoutAnchor.h or NSLayoutDimension.h.
    NSLayoutAnchor leadingAnchor() const;
    NSLayoutAnchor trailingAnchor() const;
    NSLayoutAnchor leftAnchor() const;
    NSLayoutAnchor rightAnchor() const;
    NSLayoutAnchor topAnchor() const;
    NSLayoutAnchor bottomAnchor() const;
    NSLayoutAnchor centerXAnchor() const;
    NSLayoutAnchor centerYAnchor() const;
    NSLayoutAnchor firstBaselineAnchor() const;
    NSLayoutAnchor lastBaselineAnchor() const;
    NSLayoutDimension widthAnchor() const;
    NSLayoutDimension heightAnchor() const;

protected:
    virtual std::shared_ptr<NSLayoutItem> layoutItemSelf() const = 0;
};
