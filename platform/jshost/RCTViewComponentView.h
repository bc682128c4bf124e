#pragma once

#include <memory>

#include "platform/jshost/ViewProps.h"
#include "platform/uikit/UIView.h"

// The host's view of one mounted component. The host hands it new properties with the ones it
// held, and readies it for reuse before it goes back to the recycle pool.
class RCTViewComponentView : public UIView {
public:
    using SharedProps = std::shared_ptr<const ViewProps>;

    RCTViewComponentView() : props_(std::make_shared<const ViewProps>()) {}

    // Made with std::make_shared, then this: set-up that needs the view's shared owner (its
    // subviews). The component view registry calls it.
    virtual void finishInitialization() {}

    const SharedProps& props() const { return props_; }
    // The host's handling: the new properties become the held ones.
    virtual void updateProps(const SharedProps& props, const SharedProps& oldProps) { props_ = props; }
    // The host's handling: the held properties go back to the component's defaults.
    virtual void prepareForRecycle() { props_ = defaultProps(); }
    virtual SharedProps defaultProps() const { return std::make_shared<const ViewProps>(); }

protected:
    SharedProps props_;
};
