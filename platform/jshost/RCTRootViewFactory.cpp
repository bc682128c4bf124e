/*
 * Records the request, makes sure a host is kept, then attaches a fresh root view to that host and
 * returns it.
 */
#include "platform/jshost/RCTRootViewFactory.h"

#include "platform/jshost/RCTHost.h"
#include "platform/jshost/RCTRootView.h"

std::shared_ptr<UIView> RCTRootViewFactory::viewWithModuleName(const std::string& moduleName,
                                                               const Value& initialProperties,
                                                               const Value& launchOptions) {
    requests_.push_back(Request{moduleName, initialProperties, launchOptions});
    // The URL provider is asked only when a host has to be started; without a provider the host
    // starts with no URL.
    if (!reactHost_) reactHost_ = RCTHost::start(bundleURL_ ? bundleURL_() : std::nullopt);
    auto rootView = std::make_shared<RCTRootView>(moduleName, initialProperties);
    reactHost_->setRootView(rootView);
    return rootView;
}
