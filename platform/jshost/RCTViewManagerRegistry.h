#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/jshost/RCTViewManagerProperty.h"

class RCTViewManager;
class UIView;

// The host's older registry of view managers by the name the bundle uses, filled at program
// load: how to make the manager and the properties its views take. Thread-safe.
class RCTViewManagerRegistry {
public:
    struct Entry {
        std::string className;
        std::string moduleName;
        std::function<std::shared_ptr<RCTViewManager>()> make;
        std::vector<RCTViewManagerProperty> properties;
        bool requiresMainQueueSetup = false;
    };

    static RCTViewManagerRegistry& shared();

    // An empty name is the class name less a leading "RCT" and a trailing "Manager"
    // ("RNAddToWalletButtonManager" is "RNAddToWalletButton").
    bool registerViewManager(Entry entry);
    template <class Manager>
    bool registerViewManager(const std::string& className, const std::string& moduleName) {
        return registerViewManager(
            Entry{className, moduleName,
                  [] { return std::static_pointer_cast<RCTViewManager>(std::make_shared<Manager>()); },
                  Manager::propConfig(), Manager::requiresMainQueueSetup()});
    }
    // Nothing for an unknown name.
    std::optional<Entry> find(const std::string& moduleName) const;

    // A view of the named manager with the given properties set (unknown names and values of
    // another kind are skipped, a null sets the property's default); nullptr for an unknown
    // manager.
    std::shared_ptr<UIView> makeView(const std::string& moduleName, const Value& properties) const;
    // Sets the properties on a view of the named manager as makeView does.
    void setProperties(const std::string& moduleName, UIView& view, const Value& properties) const;

private:
    static void setProperties(const Entry& entry, UIView& view, const Value& properties);

    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

// One line beside a view manager class registers it under the bundle's name.
#define TALLYVANE_REGISTER_VIEW_MANAGER(Type, name)           \
    [[maybe_unused]] static const bool Type##_isViewManager = \
        ::RCTViewManagerRegistry::shared().registerViewManager<Type>(#Type, name)
