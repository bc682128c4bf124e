#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/WeakPointer.h"
#include "platform/uikit/NSLayoutItem.h"

class UIView;

// A rectangle that follows its owning view's bounds at insets the view decides; constraints
// can name it like a view. The view's safe area is such a guide.
class UILayoutGuide : public NSObject,
                      public NSLayoutItem,
                      public std::enable_shared_from_this<UILayoutGuide> {
public:
    enum class Kind { SafeArea };

    UILayoutGuide(Kind kind, const std::shared_ptr<UIView>& owningView)
        : kind_(kind), owningView_(owningView) {}

    std::shared_ptr<UIView> owningView() const { return owningView_.lock(); }
    const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    // In the owning view's coordinates.
    CGRect layoutFrame() const;

    std::shared_ptr<UIView> layoutOwningView() const override { return owningView(); }
    UIView* liveOwningView() const override { return owningView_.live(); }
    UIEdgeInsets layoutInsets() const override;

protected:
    std::shared_ptr<NSLayoutItem> layoutItemSelf() const override;

private:
    Kind kind_;
    WeakPointer<UIView> owningView_;
    std::string identifier_;
};
