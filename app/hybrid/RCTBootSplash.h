#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/jshost/RCTBridgeModule.h"

class UIView;

// The boot splash: the launch picture over a root view until the application behind it is
// ready. All state is class-level and lives for the process. Main thread only. The new app
// reaches it as the module "BootSplash", on the main queue.
class RCTBootSplash : public RCTBridgeModule {
public:
    using Resolve = std::function<void(const Value& result)>;

    static std::vector<RCTMethod> methodsToExport();
    DispatchQueue* methodQueue() const override;
    // "darkModeEnabled": the key window's interface style, read on the main thread.
    Value constantsToExport() override;

    // Script method hide(): resolves true once the splash is gone; never rejects.
    Value hide(const RCTMethodCall& call);
    void hideImpl(bool fade, Resolve resolve);

    // Shows the initial scene of the named storyboard over the root view. Does nothing while a
    // splash is shown; without a root view only the safety timer is started.
    static void initWithStoryboard(const std::string& storyboardName,
                                   const std::shared_ptr<UIView>& rootView);
    // Hides the splash, cross-fading it out when `fade` is true; with no splash shown only the
    // pending promises are resolved.
    static void hide(bool fade);
    // Removes the splash now, or cross-fades it out when the last hide asked for a fade, and
    // resolves the pending promises.
    static void hideAndClearPromiseQueue();
    // Resolves every pending promise with true, first in, first out.
    static void clearResolveQueue();
    // Keeps the splash in front of views added to the root view later.
    static void bringSubviewToFrontIfInitialized();

    // The host's bundle notifications, observed from a start until the first of them.
    static void onJavaScriptDidLoad();
    static void onJavaScriptDidFailToLoad();

    static bool isInitialized();
    static bool isLoadingViewVisible();
    static bool hasResolveQueue();
    static std::shared_ptr<UIView> splashView();
};
