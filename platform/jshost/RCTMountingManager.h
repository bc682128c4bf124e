#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/jshost/RCTComponentViewRegistry.h"

class JSRuntime;
class RCTViewComponentView;
class UIView;

// How the bundle puts host components on screen. On the JS thread it calls
//   __createComponent(name, props, childTags) -> tag
//   __updateComponent(tag, props)
//   __removeComponent(tag)
//   __setRootComponent(tag)
// and the views follow on the main queue, in call order: a component view of that name
// (recycled when one was given back) gets its properties (the descriptor's properties class
// over the ones it held) and then its children as subviews; the root component goes into the
// host's root view; a removed one leaves its parent and goes back to the pool. An unknown name
// or tag is logged to the console and changes nothing.
class RCTMountingManager : public std::enable_shared_from_this<RCTMountingManager> {
public:
    // JS thread: defines the four functions on the runtime's global object.
    void install(JSRuntime& runtime);

    // Main thread.
    void setRootView(const std::shared_ptr<UIView>& rootView) { rootView_ = rootView; }
    std::shared_ptr<RCTViewComponentView> viewForTag(int tag) const;

private:
    struct Mounted {
        std::string name;
        std::shared_ptr<RCTViewComponentView> view;
    };
    void create(int tag, const std::string& name, const Value& props, const std::vector<int>& children);
    void update(int tag, const Value& props);
    void remove(int tag);
    void setRoot(int tag);

    std::atomic<int> nextTag_{1};
    // Main thread.
    std::weak_ptr<UIView> rootView_;
    std::map<int, Mounted> mounted_;
    RCTComponentViewRegistry views_;
};
