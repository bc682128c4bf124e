#include "platform/jshost/RCTComponentViewRegistry.h"

#include <mutex>

#include "platform/jshost/RCTViewComponentView.h"

namespace {
std::mutex classesMutex;
std::map<std::string, RCTComponentViewRegistry::Factory>& classes() {
    static std::map<std::string, RCTComponentViewRegistry::Factory> registered;
    return registered;
}
}  // namespace

bool RCTComponentViewRegistry::registerComponentView(const std::string& componentName, Factory factory) {
    std::lock_guard lock(classesMutex);
    classes()[componentName] = std::move(factory);
    return true;
}

bool RCTComponentViewRegistry::hasComponentView(const std::string& componentName) {
    std::lock_guard lock(classesMutex);
    return classes().count(componentName) > 0;
}

std::shared_ptr<RCTViewComponentView> RCTComponentViewRegistry::dequeueComponentView(
    const std::string& componentName) {
    auto& recycled = pool_[componentName];
    if (!recycled.empty()) {
        auto view = recycled.back();
        recycled.pop_back();
        return view;
    }
    Factory factory;
    {
        std::lock_guard lock(classesMutex);
        auto found = classes().find(componentName);
        if (found != classes().end()) factory = found->second;
    }
    return factory ? factory() : nullptr;
}

void RCTComponentViewRegistry::enqueueComponentView(const std::string& componentName,
                                                    std::shared_ptr<RCTViewComponentView> view) {
    if (!view) return;
    view->removeFromSuperview();
    view->prepareForRecycle();
    pool_[componentName].push_back(std::move(view));
}
