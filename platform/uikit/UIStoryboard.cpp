/*
 * Keeps a process-wide table of scene builders under storyboard names and makes view controllers
 * from it. A UIStoryboard object holds just its name, so each instantiation looks the builder up
 * again and sees later changes to the table. A mutex guards the table, but builders run outside
 * it.
 */
#include "platform/uikit/UIStoryboard.h"

#include <mutex>

#include "platform/uikit/UIViewController.h"

namespace {
struct Storyboard {
    std::map<std::string, UIStoryboard::SceneBuilder> scenes;
    std::string initial;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Storyboard> storyboards;
};

Registry& registry() {
    // Never deleted, so it also stays valid while other static objects are destroyed.
    static Registry* r = new Registry();  // scenes register from static initialisers
    return *r;
}

// Returns a copy of the builder, so the lock is released before it runs and a builder may itself
// use storyboards. A null identifier selects the initial scene.
UIStoryboard::SceneBuilder find(const std::string& storyboard, const std::string* identifier) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.storyboards.find(storyboard);
    if (it == r.storyboards.end()) return nullptr;
    const std::string& key = identifier ? *identifier : it->second.initial;
    auto scene = it->second.scenes.find(key);
    return scene == it->second.scenes.end() ? nullptr : scene->second;
}
}  // namespace

void UIStoryboard::registerScene(const std::string& storyboard, const std::string& identifier,
                                 SceneBuilder builder, bool isInitial) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Storyboard& entry = r.storyboards[storyboard];
    entry.scenes[identifier] = std::move(builder);
    // The first scene registered is initial until one is flagged: A, then B flagged, then C leaves
    // B.
    if (isInitial || entry.initial.empty()) entry.initial = identifier;
}

std::shared_ptr<UIStoryboard> UIStoryboard::storyboardWithName(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.storyboards.count(name)) return nullptr;
    return std::make_shared<UIStoryboard>(name);
}

void UIStoryboard::unregisterStoryboard(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Existing UIStoryboard objects then find no scene and return nullptr.
    r.storyboards.erase(name);
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() {
    return instantiate(find(name_, nullptr));
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateViewControllerWithIdentifier(
    const std::string& identifier) {
    return instantiate(find(name_, &identifier));
}

std::shared_ptr<UIViewController> UIStoryboard::instantiate(const SceneBuilder& builder) {
    if (!builder) return nullptr;
    auto controller = builder();
    if (!controller) return nullptr;
    // Set before awakeFromNib so that the controller can already reach its storyboard there. The
    // storyboard must be owned by a shared_ptr.
    controller->storyboard_ = shared_from_this();
    controller->awakeFromNib();
    return controller;
}
