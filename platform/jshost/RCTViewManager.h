#pragma once

#include <memory>
#include <vector>

#include "platform/jshost/RCTBridgeModule.h"
#include "platform/jshost/RCTViewManagerProperty.h"

class UIView;

// Base of the view managers of the host's older view registry: a module that makes one view per
// component instance and declares the view's typed properties. A class may hide the static
// propConfig with its own; the default view is a plain host view.
class RCTViewManager : public RCTBridgeModule {
public:
    static std::vector<RCTViewManagerProperty> propConfig() { return {}; }
    virtual std::shared_ptr<UIView> view();
};
