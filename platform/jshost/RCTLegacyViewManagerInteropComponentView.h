#pragma once

#include <memory>
#include <string>

#include "platform/jshost/RCTViewComponentView.h"

// A view manager's view mounted as a component, so that the bundle places the older registry's
// views by name as it places component views: the manager's view is its one subview, and each
// property the bundle sends goes to the manager's setter for it (a null sets the property's
// default). Given back for reuse, it takes a fresh view from the manager.
class RCTLegacyViewManagerInteropComponentView : public RCTViewComponentView {
public:
    explicit RCTLegacyViewManagerInteropComponentView(std::string moduleName)
        : moduleName_(std::move(moduleName)) {}

    // Makes the manager's view.
    void finishInitialization() override;
    const std::shared_ptr<UIView>& managedView() const { return managedView_; }

    void updateProps(const SharedProps& props, const SharedProps& oldProps) override;
    void prepareForRecycle() override;

private:
    std::string moduleName_;
    std::shared_ptr<UIView> managedView_;
};
