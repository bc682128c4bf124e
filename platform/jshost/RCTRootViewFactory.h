#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class RCTHost;
class UIView;

// Makes root views of the new app. It keeps the host that runs the bundle: the first request
// starts one, later requests reuse it until it is cleared (setReactHost(nullptr)), after which
// the next request starts a new host that loads the bundle again. Main thread only.
class RCTRootViewFactory {
public:
    using BundleURLProvider = std::function<std::optional<std::string>()>;
    struct Request {
        std::string moduleName;
        Value initialProperties;
        Value launchOptions;
    };

    explicit RCTRootViewFactory(BundleURLProvider bundleURL) : bundleURL_(std::move(bundleURL)) {}

    std::shared_ptr<UIView> viewWithModuleName(const std::string& moduleName, const Value& initialProperties,
                                               const Value& launchOptions);

    std::shared_ptr<RCTHost> reactHost() const { return reactHost_; }
    void setReactHost(std::shared_ptr<RCTHost> host) { reactHost_ = std::move(host); }

    // Every request so far, in order (tests).
    const std::vector<Request>& requests() const { return requests_; }

private:
    BundleURLProvider bundleURL_;
    std::shared_ptr<RCTHost> reactHost_;
    std::vector<Request> requests_;
};
