#include "platform/jshost/RCTMountingManager.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/RCTViewComponentView.h"
#include "platform/uikit/UIView.h"

namespace {
int tagOf(const std::vector<Value>& arguments, std::size_t index) {
    return index < arguments.size() && arguments[index].isNumber()
               ? static_cast<int>(arguments[index].asDouble())
               : 0;
}
}  // namespace

void RCTMountingManager::install(JSRuntime& runtime) {
    auto& main = DispatchQueue::main();
    std::weak_ptr<RCTMountingManager> weak = weak_from_this();
    runtime.setGlobal(
        "__createComponent",
        runtime.makeFunction("__createComponent", 3, [weak, &main](const std::vector<Value>& arguments) {
            auto self = weak.lock();
            if (!self) return Value();
            int tag = self->nextTag_++;
            std::string name = !arguments.empty() && arguments[0].isString() ? arguments[0].asString() : "";
            Value props = arguments.size() > 1 ? arguments[1] : Value();
            std::vector<int> children;
            if (arguments.size() > 2 && arguments[2].isArray()) {
                for (const auto& child : arguments[2].asArray())
                    if (child.isNumber()) children.push_back(static_cast<int>(child.asDouble()));
            }
            main.async([weak, tag, name, props, children] {
                if (auto self = weak.lock()) self->create(tag, name, props, children);
            });
            return Value(double(tag));
        }));
    runtime.setGlobal(
        "__updateComponent",
        runtime.makeFunction("__updateComponent", 2, [weak, &main](const std::vector<Value>& arguments) {
            int tag = tagOf(arguments, 0);
            Value props = arguments.size() > 1 ? arguments[1] : Value();
            main.async([weak, tag, props] {
                if (auto self = weak.lock()) self->update(tag, props);
            });
            return Value();
        }));
    runtime.setGlobal(
        "__removeComponent",
        runtime.makeFunction("__removeComponent", 1, [weak, &main](const std::vector<Value>& arguments) {
            int tag = tagOf(arguments, 0);
            main.async([weak, tag] {
                if (auto self = weak.lock()) self->remove(tag);
            });
            return Value();
        }));
    runtime.setGlobal(
        "__setRootComponent",
        runtime.makeFunction("__setRootComponent", 1, [weak, &main](const std::vector<Value>& arguments) {
            int tag = tagOf(arguments, 0);
            main.async([weak, tag] {
                if (auto self = weak.lock()) self->setRoot(tag);
            });
            return Value();
        }));
}

std::shared_ptr<RCTViewComponentView> RCTMountingManager::viewForTag(int tag) const {
    auto found = mounted_.find(tag);
    return found == mounted_.end() ? nullptr : found->second.view;
}

void RCTMountingManager::create(int tag, const std::string& name, const Value& props,
                                const std::vector<int>& children) {
    auto view = views_.dequeueComponentView(name);
    if (!view) {
        Console::print("[host] no component view named " + name);
        return;
    }
    mounted_[tag] = Mounted{name, view};
    update(tag, props);
    for (int child : children) {
        auto childView = viewForTag(child);
        if (childView) view->addSubview(childView);
    }
}

void RCTMountingManager::update(int tag, const Value& props) {
    auto found = mounted_.find(tag);
    if (found == mounted_.end()) {
        Console::print("[host] no component with tag " + std::to_string(tag));
        return;
    }
    auto view = found->second.view;
    auto descriptor = ComponentDescriptorRegistry::shared().find(found->second.name);
    RCTViewComponentView::SharedProps next =
        descriptor
            ? descriptor->cloneProps(view->props(), Dynamic(props))
            : std::make_shared<const ViewProps>(view->props() ? *view->props() : ViewProps(), Dynamic(props));
    // A copy: the view's own properties become the new ones while it takes them.
    RCTViewComponentView::SharedProps held = view->props();
    view->updateProps(next, held);
}

void RCTMountingManager::remove(int tag) {
    auto found = mounted_.find(tag);
    if (found == mounted_.end()) {
        Console::print("[host] no component with tag " + std::to_string(tag));
        return;
    }
    Mounted mounted = found->second;
    mounted_.erase(found);
    views_.enqueueComponentView(mounted.name, mounted.view);
}

void RCTMountingManager::setRoot(int tag) {
    auto view = viewForTag(tag);
    auto root = rootView_.lock();
    if (!view || !root) {
        Console::print("[host] no root for component " + std::to_string(tag));
        return;
    }
    root->addSubview(view);
}
