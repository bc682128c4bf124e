#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/uikit/UIView.h"

class RCTMountingManager;

// The view that shows a root component of the new app. Its accessibility identifier is the
// component name, so the view-tree dump and UI drivers find it. Whenever it is laid out, the
// host lays out the components mounted in it for its size.
class RCTRootView : public UIView {
public:
    RCTRootView(std::string moduleName, Value initialProperties)
        : moduleName_(std::move(moduleName)), initialProperties_(std::move(initialProperties)) {
        setAccessibilityIdentifier(moduleName_);
    }

    const std::string& moduleName() const { return moduleName_; }
    const Value& initialProperties() const { return initialProperties_; }

    // The host's mounting of the components shown here (weak).
    void setMountingManager(const std::shared_ptr<RCTMountingManager>& mountingManager) {
        mountingManager_ = mountingManager;
    }
    void layoutSubviews() override;

private:
    std::string moduleName_;
    Value initialProperties_;
    std::weak_ptr<RCTMountingManager> mountingManager_;
};
