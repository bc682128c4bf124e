#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

class UIViewController;

// Storyboards are sets of scene builders registered by name, each scene under its identifier.
// A controller made from a scene knows its storyboard and has been sent awakeFromNib.
class UIStoryboard : public NSObject, public std::enable_shared_from_this<UIStoryboard> {
public:
    using SceneBuilder = std::function<std::shared_ptr<UIViewController>()>;

    static void registerScene(const std::string& storyboard, const std::string& identifier,
                              SceneBuilder builder, bool isInitial = false);
    // nullptr when no scene of that storyboard is registered.
    static std::shared_ptr<UIStoryboard> storyboardWithName(const std::string& name);
    static void unregisterStoryboard(const std::string& name);

    explicit UIStoryboard(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::shared_ptr<UIViewController> instantiateInitialViewController();
    // nullptr when the storyboard has no scene of that identifier.
    std::shared_ptr<UIViewController> instantiateViewControllerWithIdentifier(const std::string& identifier);

private:
    std::shared_ptr<UIViewController> instantiate(const SceneBuilder& builder);

    std::string name_;
};
