#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UIResponder.h"

class RCTAppDependencyProvider;
class RCTRootViewFactory;

// The host's application-delegate base. Its launch handling makes the root view factory and,
// when loadReactNativeWindow answers true, a window showing the component moduleName(). The
// app answers where the bundle is through bundleURL() and sourceURLForBridge(). Main thread.
class RCTAppDelegate : public UIResponder, public UIApplicationDelegate {
public:
    bool applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                  const Value& launchOptions) override;

    virtual bool loadReactNativeWindow(const Value& launchOptions) const { return true; }
    virtual std::optional<std::string> bundleURL() const { return std::nullopt; }
    virtual std::optional<std::string> sourceURLForBridge() const { return bundleURL(); }
    virtual std::string moduleName() const { return ""; }

    // Made by the launch handling; nullptr before it.
    std::shared_ptr<RCTRootViewFactory> rootViewFactory() const { return rootViewFactory_; }
    std::shared_ptr<RCTAppDependencyProvider> dependencyProvider() const { return dependencyProvider_; }
    void setDependencyProvider(std::shared_ptr<RCTAppDependencyProvider> provider) {
        dependencyProvider_ = std::move(provider);
    }

    std::shared_ptr<UIWindow> window() const override { return hostWindow_; }

private:
    std::shared_ptr<RCTRootViewFactory> rootViewFactory_;
    std::shared_ptr<RCTAppDependencyProvider> dependencyProvider_;
    std::shared_ptr<UIWindow> hostWindow_;
};
