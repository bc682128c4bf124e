#pragma once

#include <memory>

#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIEdgeInsets.h"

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

    NSLayoutAnchor leadingAnchor() const { return anchor(NSLayoutAttribute::Leading); }
    NSLayoutAnchor trailingAnchor() const { return anchor(NSLayoutAttribute::Trailing); }
    NSLayoutAnchor leftAnchor() const { return anchor(NSLayoutAttribute::Left); }
    NSLayoutAnchor rightAnchor() const { return anchor(NSLayoutAttribute::Right); }
    NSLayoutAnchor topAnchor() const { return anchor(NSLayoutAttribute::Top); }
    NSLayoutAnchor bottomAnchor() const { return anchor(NSLayoutAttribute::Bottom); }
    NSLayoutAnchor centerXAnchor() const { return anchor(NSLayoutAttribute::CenterX); }
    NSLayoutAnchor centerYAnchor() const { return anchor(NSLayoutAttribute::CenterY); }
    NSLayoutAnchor firstBaselineAnchor() const { return anchor(NSLayoutAttribute::FirstBaseline); }
    NSLayoutAnchor lastBaselineAnchor() const { return anchor(NSLayoutAttribute::LastBaseline); }
    NSLayoutDimension widthAnchor() const {
        return NSLayoutDimension(layoutItemSelf(), NSLayoutAttribute::Width);
    }
    NSLayoutDimension heightAnchor() const {
        return NSLayoutDimension(layoutItemSelf(), NSLayoutAttribute::Height);
    }

protected:
    virtual std::shared_ptr<NSLayoutItem> layoutItemSelf() const = 0;

private:
    NSLayoutAnchor anchor(NSLayoutAttribute attribute) const {
        return NSLayoutAnchor(layoutItemSelf(), attribute);
    }
};
