/*
 * Keeps a process-wide table of builders by name and turns a builder into live objects. Loading
 * looks the name up under the table's lock, copies the builder into a nib, then runs it with the
 * lock released. Instantiating goes in fixed steps: build, gather the responders, adjust the
 * labels, awaken, and hand back the top-level objects.
 */
#include "platform/uikit/UINib.h"

#include <map>
#include <mutex>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, UINib::Builder> builders;
};

// Made on first use and never deleted, so it also remains usable while static objects are
// destroyed at exit.
Registry& registry() {
    static Registry* r = new Registry();  // builders register from static initialisers
    return *r;
}

// Parents come before their subviews, and so are awoken first. The list shares ownership, so a
// view that an earlier awakening removes still lives until its turn.
void collect(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIResponder>>& out) {
    out.push_back(view);
    for (const auto& subview : view->subviews()) collect(subview, out);
}
}  // namespace

bool UINib::registerNib(const std::string& name, Builder builder) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its builder; nibs already handed out keep their own copy
    // of the old one.
    r.builders[name] = std::move(builder);
    return true;
}

bool UINib::nibExists(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.builders.count(name) > 0;
}

std::shared_ptr<UINib> UINib::nibWithNibName(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.builders.find(name);
    if (it == r.builders.end()) return nullptr;
    return std::make_shared<UINib>(name, it->second);
}

UINib::Objects UINib::loadNibNamed(const std::string& name, const std::shared_ptr<NSObject>& owner) {
    // The lock is free again once this returns. The mutex is not recursive, so this is what lets a
    // builder load other nibs itself.
    auto nib = nibWithNibName(name);
    return nib ? nib->instantiateWithOwner(owner) : Objects();
}

void UINib::unregisterNib(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.builders.erase(name);
}

UINib::Objects UINib::instantiateWithOwner(const std::shared_ptr<NSObject>& owner) const {
    Objects objects = builder_ ? builder_(owner) : Objects();
    // Everything the nib made is awoken once all of it exists and is connected; views the
    // awakening adds are not the nib's.
    std::vector<std::shared_ptr<UIResponder>> awaken;
    // Objects that are not responders are returned to the caller but get no awakeFromNib.
    for (const auto& object : objects) {
        if (auto view = std::dynamic_pointer_cast<UIView>(object)) {
            collect(view, awaken);
        } else if (auto responder = std::dynamic_pointer_cast<UIResponder>(object)) {
            awaken.push_back(responder);
        }
    }
    // Interface Builder gives the labels it makes a content hugging of 251 on both axes.
    for (const auto& responder : awaken) {
        auto label = std::dynamic_pointer_cast<UILabel>(responder);
        if (!label) continue;
        for (auto axis : {UILayoutConstraintAxis::Horizontal, UILayoutConstraintAxis::Vertical}) {
            // Only a label still at the default is raised, so another priority set by the builder
            // stands. Doing this before the awakening lets awakeFromNib have the last word.
            if (label->contentHuggingPriorityForAxis(axis) == UILayoutPriorityDefaultLow)
                label->setContentHuggingPriority(UILayoutPriorityDefaultLow + 1, axis);
        }
    }
    for (const auto& responder : awaken) responder->awakeFromNib();
    return objects;
}
