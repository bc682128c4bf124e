/*
 * Finds or makes the view for a component name, trying three sources in order: views given back to
 * this registry's pool, factories registered for the whole program, then the older view managers.
 * The factory map is shared by all registries and guarded by classesMutex, while the pool belongs
 * to one registry and has no lock.
 */
#include "platform/jshost/RCTComponentViewRegistry.h"

#include <mutex>

#include "platform/jshost/ButtonShadowNode.h"
#include "platform/jshost/ParagraphShadowNode.h"
#include "platform/jshost/RCTButtonComponentView.h"
#include "platform/jshost/RCTLegacyViewManagerInteropComponentView.h"
#include "platform/jshost/RCTParagraphComponentView.h"
#include "platform/jshost/RCTViewComponentView.h"
#include "platform/jshost/RCTViewManagerRegistry.h"

namespace {
std::mutex classesMutex;
std::map<std::string, RCTComponentViewRegistry::Factory>& classes() {
    // Built at first use, since registrations run during static initialization, possibly before
    // this file's own statics.
    static std::map<std::string, RCTComponentViewRegistry::Factory> registered;
    return registered;
}
}  // namespace

bool RCTComponentViewRegistry::registerComponentView(const std::string& componentName, Factory factory) {
    std::lock_guard lock(classesMutex);
    // A second registration under the same name replaces the first.
    classes()[componentName] = std::move(factory);
    return true;
}

bool RCTComponentViewRegistry::hasComponentView(const std::string& componentName) {
    {
        std::lock_guard lock(classesMutex);
        if (classes().count(componentName) > 0) return true;
    }
    return RCTViewManagerRegistry::shared().find(componentName).has_value();
}

std::shared_ptr<RCTViewComponentView> RCTComponentViewRegistry::dequeueComponentView(
    const std::string& componentName) {
    auto& recycled = pool_[componentName];
    if (!recycled.empty()) {
        auto view = recycled.back();
        recycled.pop_back();
        return view;
    }
    // Copied out so that the factory runs without the lock; one that came back to this registry
    // would otherwise block on the mutex.
    Factory factory;
    {
        std::lock_guard lock(classesMutex);
        auto found = classes().find(componentName);
        if (found != classes().end()) factory = found->second;
    }
    if (factory) return factory();
    if (!RCTViewManagerRegistry::shared().find(componentName)) return nullptr;
    auto view = std::make_shared<RCTLegacyViewManagerInteropComponentView>(componentName);
    view->finishInitialization();
    return view;
}

void RCTComponentViewRegistry::enqueueComponentView(const std::string& componentName,
                                                    std::shared_ptr<RCTViewComponentView> view) {
    if (!view) return;
    view->removeFromSuperview();
    // Reset on the way into the pool, so dequeueComponentView can hand the view out as it is.
    view->prepareForRecycle();
    pool_[componentName].push_back(std::move(view));
}

// The host's text and button, which no other code refers to: registered here, so that a program
// linking the platform's archive keeps them.
TALLYVANE_REGISTER_COMPONENT_VIEW(RCTParagraphComponentView, ParagraphShadowNode::kComponentName);
TALLYVANE_REGISTER_COMPONENT_VIEW(RCTButtonComponentView, ButtonShadowNode::kComponentName);
