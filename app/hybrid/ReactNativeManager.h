#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"

class RCTAppDelegate;
class UIViewController;

// The classic application's owner of the new app: builds its root view through the host's root
// view factory and shows it in `vc` over the classic pages, forwards links to the running new
// app or keeps them until it asks, closes it (dropping the host of a shown new app), hands the
// new app the settings string, and holds the nine classic script callbacks the new app's
// requests go to. One instance for the process.
//
// Threads: start, setup, close, clearOldHubAfterSignOut, the callbacks and `vc` belong to the
// main thread. The settings string, the initial URL and the listener flag are also read and
// written from the new app's module queue: one lock guards the three.
class ReactNativeManager : public NSObject {
public:
    static ReactNativeManager& shared();

    static constexpr const char* RNModuleName = "NewTallyvane";

    bool booted() const { return booted_; }
    void setBooted(bool booted) { booted_ = booted; }
    bool isBooted() const { return booted_; }

    bool isNewHubListeningForURL() const;
    void setIsNewHubListeningForURL(bool listening);
    std::optional<std::string> initialURL() const;
    void setInitialURLValue(std::optional<std::string> url);
    std::optional<std::string> hybridAppSettings() const;
    void setHybridAppSettings(std::optional<std::string> settings);

    // The page of the new app's root view (it offers the hardware shortcuts), never nothing.
    std::shared_ptr<UIViewController> vc() const { return vc_; }
    void setVc(std::shared_ptr<UIViewController> vc) { vc_ = std::move(vc); }

#define TALLYVANE_CALLBACK_FIELD(name, setter) \
    const ScriptValue& name() const {          \
        return name##_;                        \
    }                                          \
    void setter(ScriptValue value) {           \
        name##_ = std::move(value);            \
    }
    TALLYVANE_CALLBACK_FIELD(displayClassicCallback, setDisplayClassicCallback)
    TALLYVANE_CALLBACK_FIELD(switchAccountCallback, setSwitchAccountCallback)
    TALLYVANE_CALLBACK_FIELD(shouldSetNVPCallback, setShouldSetNVPCallback)
    TALLYVANE_CALLBACK_FIELD(completeOnboardingCallback, setCompleteOnboardingCallback)
    TALLYVANE_CALLBACK_FIELD(shouldUseStagingCallback, setShouldUseStagingCallback)
    TALLYVANE_CALLBACK_FIELD(sendAuthTokenCallback, setSendAuthTokenCallback)
    TALLYVANE_CALLBACK_FIELD(signOutFromOldHubCallback, setSignOutFromOldHubCallback)
    TALLYVANE_CALLBACK_FIELD(signInToOldHubCallback, setSignInToOldHubCallback)
    TALLYVANE_CALLBACK_FIELD(hideDialogCallback, setHideDialogCallback)
#undef TALLYVANE_CALLBACK_FIELD

    // The first call (or the first after a close) builds the new app and, with the boot splash,
    // presents it on `viewController` and then takes the classic pages down. Later calls hand a
    // link to a listening new app or keep link and settings until it asks.
    void start(const std::shared_ptr<UIViewController>& viewController,
               const std::optional<std::string>& deeplink, const std::string& hybridAppSettings,
               bool withBootsplash);
    // Gives `vc` a new root view of the new app (under the boot splash when asked).
    void setup(const std::optional<std::string>& deeplink, bool withBootsplash);
    // Only while booted: forgets flags and strings, dismisses a shown new app (its host is dropped
    // once the dismissal ends, unless a start came in between), light style, dark status bar.
    void close();
    // Answers the settings string once, then none.
    std::optional<std::string> getHybridAppSettings();
    // An absent URL keeps the stored one.
    void setInitialURL(const std::optional<std::string>& url);
    std::optional<std::string> getInitialURL() const;
    // Shows a built but hidden new app without animation, then takes the classic pages down.
    void clearOldHubAfterSignOut();

    // Back to the state of a new process (tests).
    void reset();

private:
    ReactNativeManager();

    bool booted_ = false;
    mutable std::mutex sharedFieldsMutex_;  // the three fields below
    bool isNewHubListeningForURL_ = false;
    std::optional<std::string> initialURL_;
    std::optional<std::string> hybridAppSettings_;
    std::shared_ptr<UIViewController> vc_;
    ScriptValue displayClassicCallback_;
    ScriptValue switchAccountCallback_;
    ScriptValue shouldSetNVPCallback_;
    ScriptValue completeOnboardingCallback_;
    ScriptValue shouldUseStagingCallback_;
    ScriptValue sendAuthTokenCallback_;
    ScriptValue signOutFromOldHubCallback_;
    ScriptValue signInToOldHubCallback_;
    ScriptValue hideDialogCallback_;
    std::uint64_t starts_ = 0;  // a late dismissal keeps the host of a start made after its close
};
