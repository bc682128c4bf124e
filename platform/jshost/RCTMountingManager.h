#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"
#include "platform/jshost/RCTComponentViewRegistry.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

class JSDispatcher;
class JSRuntime;
class RCTRootView;
class RCTViewComponentView;

// How the bundle puts host components on screen and hears from them. On the JS thread it calls
//   __createComponent(name, props, childTags) -> tag
//   __updateComponent(tag, props)
//   __removeComponent(tag)
//   __setRootComponent(tag)
//   __registerEventHandler(handler)
// and the views follow on the main queue, in call order: a component view of that name
// (recycled when one was given back) gets its properties (the descriptor's properties class
// over the ones it held) and then its children as subviews; the root component goes into the
// host's root view; a removed one leaves its parent and goes back to the pool with its children,
// whose tags are then unknown too. An unknown name
// or tag is logged to the console and changes nothing. A mounted component's events (a button's
// "press") reach the last handler registered, on the JS thread, as handler(tag, type, payload);
// what it throws is logged to the console.
//
// The host lays its root components out with its layout engine: each mounted component becomes
// a layout node made by its component descriptor (a plain node when it has none), the root
// components stacked in a column of the root view's size, every node stretched across its parent
// and as tall as its content or its measure function says, and each view gets its node's frame.
// A mounting change, or a text the user changed in an input, lays the tree out again when the
// root view is next laid out.
class RCTMountingManager : public std::enable_shared_from_this<RCTMountingManager> {
public:
    // Main thread, before install: where the components' events are handed to the JS thread.
    void setJSDispatcher(std::shared_ptr<JSDispatcher> jsDispatcher);
    // JS thread: defines the five functions on the runtime's global object.
    void install(JSRuntime& runtime);
    // JS thread, before the runtime goes: drops the handler and the runtime.
    void releaseScriptValues();

    // Main thread.
    void setRootView(const std::shared_ptr<RCTRootView>& rootView);
    std::shared_ptr<RCTViewComponentView> viewForTag(int tag) const;
    // The root view's layout: the root components laid out for its size.
    void layoutRootComponents(CGSize size);

private:
    struct Mounted {
        std::string name;
        std::shared_ptr<RCTViewComponentView> view;
        std::vector<int> children;
    };
    void create(int tag, const std::string& name, const Value& props, const std::vector<int>& children);
    void update(int tag, const Value& props);
    void remove(int tag);
    void setRoot(int tag);
    // A component leaving its place as a child or root, before it takes another or goes.
    void detach(int tag);
    // Forgets the component and its children, giving their views back to the pool.
    void unmount(int tag);
    void setNeedsLayout();
    YogaLayoutableShadowNode::Shared shadowNodeFor(const Mounted& mounted) const;
    void applyLayout(const Mounted& mounted, const YogaLayoutableShadowNode& node);
    // Main thread: hands a component's event to the bundle's handler.
    void dispatchEvent(int tag, const std::string& type, const Value& payload);

    std::atomic<int> nextTag_{1};
    std::shared_ptr<JSDispatcher> jsDispatcher_;  // set before the JS thread uses this
    // JS thread.
    JSRuntime* runtime_ = nullptr;
    Value eventHandler_;
    // Main thread.
    std::weak_ptr<RCTRootView> rootView_;
    std::map<int, Mounted> mounted_;
    std::vector<int> roots_;
    RCTComponentViewRegistry views_;
};
