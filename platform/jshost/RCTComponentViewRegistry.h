#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RCTViewComponentView;

// The host's one way to find a native view by its component name: component view classes
// (filled at program load), else a view of the older view manager registry's, mounted through
// RCTLegacyViewManagerInteropComponentView. One host's pool keeps views for reuse: a view given
// back is readied for recycling and handed out again for its component before a new one is
// made. The pool is main thread only.
class RCTComponentViewRegistry {
public:
    using Factory = std::function<std::shared_ptr<RCTViewComponentView>()>;

    static bool registerComponentView(const std::string& componentName, Factory factory);
    static bool hasComponentView(const std::string& componentName);

    // A recycled or new view; nullptr for a name neither registry knows.
    std::shared_ptr<RCTViewComponentView> dequeueComponentView(const std::string& componentName);
    void enqueueComponentView(const std::string& componentName, std::shared_ptr<RCTViewComponentView> view);

private:
    std::map<std::string, std::vector<std::shared_ptr<RCTViewComponentView>>> pool_;
};

// One line beside a component view class registers it.
#define TALLYVANE_REGISTER_COMPONENT_VIEW(View, name)                      \
    [[maybe_unused]] static const bool View##_isComponentView =            \
        ::RCTComponentViewRegistry::registerComponentView(name, [] {       \
            auto view = std::make_shared<View>();                          \
            view->finishInitialization();                                  \
            return std::static_pointer_cast<::RCTViewComponentView>(view); \
        })
