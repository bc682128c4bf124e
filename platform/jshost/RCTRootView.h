#pragma once

#include <string>

#include "platform/foundation/Value.h"
#include "platform/uikit/UIView.h"

// The view that shows a root component of the new app. Its accessibility identifier is the
// component name, so the view-tree dump and UI drivers find it.
class RCTRootView : public UIView {
public:
    RCTRootView(std::string moduleName, Value initialProperties)
        : moduleName_(std::move(moduleName)), initialProperties_(std::move(initialProperties)) {
        setAccessibilityIdentifier(moduleName_);
    }

    const std::string& moduleName() const { return moduleName_; }
    const Value& initialProperties() const { return initialProperties_; }

private:
    std::string moduleName_;
    Value initialProperties_;
};
