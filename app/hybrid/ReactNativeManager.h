#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class UIViewController;

// The classic application's owner of the new app. So far: the page that holds the new app's
// root view, whether the new app is built, and closing it. Main thread only.
class ReactNativeManager : public NSObject {
public:
    static ReactNativeManager& shared();

    bool booted() const { return booted_; }
    void setBooted(bool booted) { booted_ = booted; }
    bool isBooted() const { return booted_; }
    bool isNewHubListeningForURL() const { return isNewHubListeningForURL_; }
    void setIsNewHubListeningForURL(bool listening) { isNewHubListeningForURL_ = listening; }
    const std::optional<std::string>& initialURL() const { return initialURL_; }
    const std::optional<std::string>& hybridAppSettings() const { return hybridAppSettings_; }
    void setHybridAppSettings(std::optional<std::string> settings) {
        hybridAppSettings_ = std::move(settings);
    }

    // A plain view controller made with the manager, never nothing.
    std::shared_ptr<UIViewController> vc() const { return vc_; }
    void setVc(std::shared_ptr<UIViewController> vc) { vc_ = std::move(vc); }

    // Only while booted: forgets the flags and strings, dismisses the new app's page when it is
    // presented and gives the root view controller the light interface style again.
    void close();

private:
    ReactNativeManager();

    bool booted_ = false;
    bool isNewHubListeningForURL_ = false;
    std::optional<std::string> initialURL_;
    std::optional<std::string> hybridAppSettings_;
    std::shared_ptr<UIViewController> vc_;
};
