#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIApplicationShortcutItem.h"
#include "platform/uikit/UIResponder.h"

class NSURL;
class UIApplicationDelegate;
class UIWindow;

enum class UIApplicationState { Active, Inactive, Background };
enum class UIStatusBarStyle { Default, LightContent, DarkContent };
// The interface's orientation by the platform's raw values (landscape right is 3).
enum class UIInterfaceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4,
};

// The address of the app's own page in the system Settings, which the system always opens.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";
inline constexpr const char* UIApplicationSettingsURLScheme = "app-settings";

// The one application object: its delegate, its windows and its state. It ends the responder
// chain. Events from outside (launch, state changes, touches, the keyboard, quick actions)
// come in through AppDriver.
class UIApplication : public UIResponder {
public:
    static UIApplication& sharedApplication();

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    // Windows that have been shown and still exist, by level, then in the order shown.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    // What has the focus: the key window's first responder, else the first one of any window.
    std::shared_ptr<UIResponder> focusedResponder() const;
    UIApplicationState applicationState() const { return state_; }

    // Runs the action on the target or, with no target, on the key window's first responder,
    // then along the responder chain until a responder answers true.
    bool sendAction(const std::function<bool(UIResponder&)>& action,
                    std::shared_ptr<UIResponder> target = nullptr);

    // The status bar: the strip above the screen's safe area unless the driver moves it.
    CGRect statusBarFrame() const;
    void setStatusBarFrame(const CGRect& frame) { statusBarFrame_ = frame; }
    // The status bar's orientation: portrait unless the host or a test turns it.
    UIInterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
    void setStatusBarOrientation(UIInterfaceOrientation orientation) { statusBarOrientation_ = orientation; }
    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style) { statusBarStyle_ = style; }

    // The delegate, when it is a responder.
    std::shared_ptr<UIResponder> nextResponder() const override;

    // Whether some app takes URLs of this URL's scheme: the schemes the driver declared
    // installed ("http", "https" and the settings scheme always are).
    bool canOpenURL(const std::shared_ptr<NSURL>& url) const;
    void setOpenableURLSchemes(std::set<std::string> schemes) { openableSchemes_ = std::move(schemes); }
    // Hands the URL to the app that takes it; recorded. The completion runs on a later turn.
    void openURL(const std::shared_ptr<NSURL>& url, const Value& options,
                 std::function<void(bool success)> completion = nullptr);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    const std::vector<UIApplicationShortcutItem>& shortcutItems() const { return shortcutItems_; }
    void setShortcutItems(std::vector<UIApplicationShortcutItem> items) { shortcutItems_ = std::move(items); }

    // Page transitions in flight: presentations and dismissals, while which the app takes no
    // touches (the system ignores interaction events until they end), and navigation pushes and
    // pops. Each begin has its end.
    void beginTransition(bool ignoringTouches);
    void endTransition(bool ignoringTouches);
    bool isInTransition() const { return transitions_ > 0; }
    bool isIgnoringInteractionEvents() const { return ignoringTouches_ > 0; }

    // Bookkeeping for UIWindow and AppDriver.
    void registerWindow(const std::shared_ptr<UIWindow>& window);
    void setKeyWindow(const std::shared_ptr<UIWindow>& window);
    void setApplicationState(UIApplicationState state) { state_ = state; }
    // Forgets the delegate, windows and state (tests).
    void reset();

private:
    UIApplication() = default;

    std::shared_ptr<UIApplicationDelegate> delegate_;
    std::vector<std::weak_ptr<UIWindow>> windows_;
    std::weak_ptr<UIWindow> keyWindow_;
    UIApplicationState state_ = UIApplicationState::Inactive;
    std::vector<UIApplicationShortcutItem> shortcutItems_;
    std::optional<CGRect> statusBarFrame_;
    UIInterfaceOrientation statusBarOrientation_ = UIInterfaceOrientation::Portrait;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::Default;
    std::set<std::string> openableSchemes_;
    std::vector<std::string> openedURLs_;
    int transitions_ = 0;
    int ignoringTouches_ = 0;
};
