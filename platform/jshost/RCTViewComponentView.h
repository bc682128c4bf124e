#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/jshost/ViewProps.h"
#include "platform/uikit/UIView.h"

// The host's view of one mounted component. The host hands it new properties with the ones it
// held and the emitter of its component's events, and readies it for reuse before it goes back
// to the recycle pool.
class RCTViewComponentView : public UIView {
public:
    using SharedProps = std::shared_ptr<const ViewProps>;
    // Sends one of the component's events (a type such as "press", and its payload) to the bundle.
    using EventEmitter = std::function<void(const std::string& type, const Value& payload)>;

    RCTViewComponentView() : props_(std::make_shared<const ViewProps>()) {}

    // Made with std::make_shared, then this: set-up that needs the view's shared owner (its
    // subviews). The component view registry calls it.
    virtual void finishInitialization() {}

    const SharedProps& props() const { return props_; }
    // The host's handling: the new properties become the held ones.
    virtual void updateProps(const SharedProps& props, const SharedProps& oldProps) { props_ = props; }
    void updateEventEmitter(EventEmitter eventEmitter) { eventEmitter_ = std::move(eventEmitter); }
    // The host's handling: the held properties go back to the component's defaults, and the view
    // sends no events until it is mounted again.
    virtual void prepareForRecycle() {
        props_ = defaultProps();
        eventEmitter_ = nullptr;
    }
    virtual SharedProps defaultProps() const { return std::make_shared<const ViewProps>(); }

protected:
    void emitEvent(const std::string& type, const Value& payload) const {
        if (eventEmitter_) eventEmitter_(type, payload);
    }

    SharedProps props_;

private:
    EventEmitter eventEmitter_;
};
