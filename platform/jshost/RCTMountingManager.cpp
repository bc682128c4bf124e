/*
 * Turns the bundle's calls into a tree of component views and lays that tree out. The component
 * functions read their arguments on the JS thread and queue the work on the main queue, where
 * mounted_ maps a tag to its view and child tags, and roots_ lists the top components. Changes
 * mark the root view for layout, which comes back through layoutRootComponents: a layout tree is
 * built from the tags, laid out, and its frames are copied to the views. Events go the other way,
 * from a view's emitter through dispatchEvent to the handler on the JS thread.
 */
#include "platform/jshost/RCTMountingManager.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/JSDispatcher.h"
#include "platform/jshost/JSError.h"
#include "platform/jshost/JSRuntime.h"
#include "platform/jshost/RCTRootView.h"
#include "platform/jshost/RCTTextInputComponentView.h"
#include "platform/jshost/RCTViewComponentView.h"
#include "platform/jshost/TextInputShadowNode.h"

namespace {
// A missing or non-number argument gives 0, which is no component's tag since numbering starts at
// 1, so the queued work logs it as unknown. Fractions are cut: 4.9 gives 4.
int tagOf(const std::vector<Value>& arguments, std::size_t index) {
    return index < arguments.size() && arguments[index].isNumber()
               ? static_cast<int>(arguments[index].asDouble())
               : 0;
}
}  // namespace

void RCTMountingManager::setJSDispatcher(std::shared_ptr<JSDispatcher> jsDispatcher) {
    jsDispatcher_ = std::move(jsDispatcher);
}

void RCTMountingManager::install(JSRuntime& runtime) {
    auto& main = DispatchQueue::main();
    // Weak, so that neither the script functions nor work still waiting on the main queue keep the
    // manager alive.
    std::weak_ptr<RCTMountingManager> weak = weak_from_this();
    runtime_ = &runtime;
    runtime.setGlobal(
        "__registerEventHandler",
        runtime.makeFunction("__registerEventHandler", 1, [weak](const std::vector<Value>& arguments) {
            auto self = weak.lock();
            if (!self) return Value();
            if (arguments.empty() || !self->runtime_->isFunction(arguments[0]))
                throw JSError("__registerEventHandler expects a function");
            self->eventHandler_ = arguments[0];
            return Value();
        }));
    runtime.setGlobal(
        "__createComponent",
        runtime.makeFunction("__createComponent", 3, [weak, &main](const std::vector<Value>& arguments) {
            auto self = weak.lock();
            if (!self) return Value();
            // The tag is given out here, before any view exists, so the bundle can use it at once.
            // Later calls naming it are queued behind this create and find the component mounted.
            // The bundle gets a tag even when create() then finds no view for the name.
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

// Event tasks that run after this find no runtime and return without calling anything. The handler
// is a script value, so it has to be dropped while its runtime still exists.
void RCTMountingManager::releaseScriptValues() {
    eventHandler_ = Value();
    runtime_ = nullptr;
}

void RCTMountingManager::dispatchEvent(int tag, const std::string& type, const Value& payload) {
    if (!jsDispatcher_) return;
    // The runtime and the handler belong to the JS thread, so they are checked inside the task,
    // not here. An event therefore goes to the handler registered when the task runs, not the one
    // in place when the event happened.
    jsDispatcher_->runAsync([weak = weak_from_this(), tag, type, payload] {
        auto self = weak.lock();
        if (!self || !self->runtime_ || !self->runtime_->isFunction(self->eventHandler_)) return;
        std::string error;
        self->runtime_->call(self->eventHandler_, {Value(double(tag)), Value(type), payload}, &error);
        if (!error.empty()) Console::print("[host] the event handler threw on " + type + ": " + error);
    });
}

void RCTMountingManager::setRootView(const std::shared_ptr<RCTRootView>& rootView) {
    rootView_ = rootView;
    // Both sides hold each other weakly, so neither the root view nor the manager keeps the other
    // alive.
    if (rootView) rootView->setMountingManager(shared_from_this());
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
    // Mounted before update() is called below, because update() finds the view by its tag.
    mounted_[tag] = Mounted{name, view, {}};
    // The manager owns the view through mounted_, so an emitter with a strong reference back would
    // form a cycle and neither would be freed.
    std::weak_ptr<RCTMountingManager> weak = weak_from_this();
    view->updateEventEmitter([weak, tag](const std::string& type, const Value& payload) {
        if (auto self = weak.lock()) self->dispatchEvent(tag, type, payload);
    });
    update(tag, props);
    for (int child : children) {
        auto childView = viewForTag(child);
        if (!childView) continue;
        // Leaving the old place first keeps a tag in one list at a time. A tag given twice ends up
        // once, at its last position: children 2, 3, 2 become 3, 2. Tags that are not mounted are
        // skipped.
        detach(child);
        mounted_[tag].children.push_back(child);
        view->addSubview(childView);
    }
    setNeedsLayout();
}

void RCTMountingManager::update(int tag, const Value& props) {
    auto found = mounted_.find(tag);
    if (found == mounted_.end()) {
        Console::print("[host] no component with tag " + std::to_string(tag));
        return;
    }
    auto view = found->second.view;
    auto descriptor = ComponentDescriptorRegistry::shared().find(found->second.name);
    // The new properties start from those the view holds, so a property missing from this update
    // keeps its earlier value. Without a descriptor, plain ViewProps are built the same way.
    RCTViewComponentView::SharedProps next =
        descriptor
            ? descriptor->cloneProps(view->props(), Dynamic(props))
            : std::make_shared<const ViewProps>(view->props() ? *view->props() : ViewProps(), Dynamic(props));
    // A copy: the view's own properties become the new ones while it takes them.
    RCTViewComponentView::SharedProps held = view->props();
    view->updateProps(next, held);
    setNeedsLayout();
}

void RCTMountingManager::remove(int tag) {
    auto found = mounted_.find(tag);
    if (found == mounted_.end()) {
        Console::print("[host] no component with tag " + std::to_string(tag));
        return;
    }
    unmount(tag);
    setNeedsLayout();
}

void RCTMountingManager::unmount(int tag) {
    detach(tag);
    // The entry is moved out of the map before the children are visited. Each child's unmount
    // calls detach(), which erases from the child lists still in mounted_; erasing from the list
    // being looped over here would invalidate the loop.
    Mounted mounted = std::move(mounted_.at(tag));
    mounted_.erase(tag);
    // Its children go with it, so that no recycled view comes back holding them.
    for (int child : mounted.children) unmount(child);
    views_.enqueueComponentView(mounted.name, mounted.view);
}

void RCTMountingManager::setRoot(int tag) {
    auto view = viewForTag(tag);
    auto root = rootView_.lock();
    if (!view || !root) {
        Console::print("[host] no root for component " + std::to_string(tag));
        return;
    }
    // A component that was a child leaves its parent's list, and one that was already a root moves
    // to the end: with roots 1, 2, setting 1 again gives 2, 1, so it is laid out last.
    detach(tag);
    roots_.push_back(tag);
    root->addSubview(view);
    setNeedsLayout();
}

// Changes the tag lists only, not the view tree. Parents are not recorded, so every mounted
// component's list is searched.
void RCTMountingManager::detach(int tag) {
    std::erase(roots_, tag);
    for (auto& [parent, mounted] : mounted_) std::erase(mounted.children, tag);
}

void RCTMountingManager::setNeedsLayout() {
    if (auto root = rootView_.lock()) root->setNeedsLayout();
}

// Builds a new layout tree on each pass, children first. Nodes come out in the order of the child
// tags, which applyLayout relies on. The at() lookup would throw on an unknown tag; create() adds
// only mounted children and unmount() detaches a tag before erasing it, so the lists hold none.
YogaLayoutableShadowNode::Shared RCTMountingManager::shadowNodeFor(const Mounted& mounted) const {
    std::vector<YogaLayoutableShadowNode::Shared> children;
    for (int child : mounted.children) children.push_back(shadowNodeFor(mounted_.at(child)));
    auto descriptor = ComponentDescriptorRegistry::shared().find(mounted.name);
    if (!descriptor)
        return YogaLayoutableShadowNode::make<YogaLayoutableShadowNode>(mounted.name, mounted.view->props(),
                                                                        std::move(children));
    auto node = descriptor->createShadowNode(mounted.view->props(), std::move(children));
    // The text an input shows since it last changed is its node's state, which the node measures.
    auto input = std::dynamic_pointer_cast<TextInputShadowNode>(node);
    auto inputView = std::dynamic_pointer_cast<RCTTextInputComponentView>(mounted.view);
    if (input && inputView && inputView->state()) input->setStateData(*inputView->state());
    return node;
}

void RCTMountingManager::applyLayout(const Mounted& mounted, const YogaLayoutableShadowNode& node) {
    mounted.view->setFrame(node.getLayoutMetrics().frame);
    const auto& nodes = node.getChildren();
    // Views and nodes are paired by position, the second child tag with the second child node, and
    // so on down the tree.
    for (std::size_t i = 0; i < mounted.children.size() && i < nodes.size(); ++i)
        applyLayout(mounted_.at(mounted.children[i]), *nodes[i]);
}

void RCTMountingManager::layoutRootComponents(CGSize size) {
    std::vector<YogaLayoutableShadowNode::Shared> nodes;
    for (int tag : roots_) nodes.push_back(shadowNodeFor(mounted_.at(tag)));
    // With no root components there is nothing to place, so no surface is made.
    if (nodes.empty()) return;
    auto surface = YogaLayoutableShadowNode::make<YogaLayoutableShadowNode>(
        std::string("RootView"), YogaLayoutableShadowNode::SharedProps(), std::move(nodes));
    // The root view's size is given as both limits, which holds the surface to exactly that size.
    surface->layoutTree(LayoutContext{}, LayoutConstraints{size, size});
    const auto& laidOut = surface->getChildren();
    // The surface's children were made from roots_ in order, so index i is the same component in
    // both.
    for (std::size_t i = 0; i < roots_.size(); ++i) applyLayout(mounted_.at(roots_[i]), *laidOut[i]);
}
