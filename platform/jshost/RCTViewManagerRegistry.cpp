/*
 * Stores view manager entries by module name and applies property dictionaries to the views they
 * make. makeView looks up an entry, makes a manager for that call, takes its view and sets the
 * properties on it. The mutex guards the map alone: find copies the entry out, so factories and
 * setters run with no registry lock held and may call back into the registry.
 */
#include "platform/jshost/RCTViewManagerRegistry.h"

#include "platform/jshost/RCTViewManager.h"
#include "platform/uikit/UIView.h"

namespace {
// A colour has to arrive as a number, like Type::Number itself.
bool takes(RCTViewManagerProperty::Type type, const Value& value) {
    using Type = RCTViewManagerProperty::Type;
    switch (type) {
        case Type::Boolean:
            return value.isBool();
        case Type::Number:
        case Type::Color:
            return value.isNumber();
        case Type::String:
            return value.isString();
        case Type::Dictionary:
            return value.isDictionary();
        case Type::Array:
            return value.isArray();
    }
    return false;
}
}  // namespace

RCTViewManagerRegistry& RCTViewManagerRegistry::shared() {
    static RCTViewManagerRegistry registry;
    return registry;
}

bool RCTViewManagerRegistry::registerViewManager(Entry entry) {
    if (entry.moduleName.empty()) {
        std::string name = entry.className.starts_with("RCT") ? entry.className.substr(3) : entry.className;
        // 7 is the length of "Manager": "RCTFooManager" first becomes "FooManager", then "Foo".
        if (name.ends_with("Manager")) name.resize(name.size() - 7);
        entry.moduleName = name;
    }
    std::lock_guard lock(mutex_);
    // A later registration under the same name replaces the earlier one.
    entries_[entry.moduleName] = std::move(entry);
    // The constant result lets the registration macro run this as the initialiser of a static.
    return true;
}

std::optional<RCTViewManagerRegistry::Entry> RCTViewManagerRegistry::find(
    const std::string& moduleName) const {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(moduleName);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<UIView> RCTViewManagerRegistry::makeView(const std::string& moduleName,
                                                         const Value& properties) const {
    auto entry = find(moduleName);
    if (!entry || !entry->make) return nullptr;
    auto view = entry->make()->view();
    if (view) setProperties(*entry, *view, properties);
    return view;
}

void RCTViewManagerRegistry::setProperties(const std::string& moduleName, UIView& view,
                                           const Value& properties) const {
    if (auto entry = find(moduleName)) setProperties(*entry, view, properties);
}

void RCTViewManagerRegistry::setProperties(const Entry& entry, UIView& view, const Value& properties) {
    if (!properties.isDictionary()) return;
    for (const auto& [name, value] : properties.asDictionary()) {
        for (const auto& property : entry.properties) {
            // The search goes on after a match, so a name declared twice has both setters called,
            // in the order of declaration.
            if (property.name != name || !property.set) continue;
            if (takes(property.type, value))
                property.set(view, value);
            else if (value.isNull() && !property.defaultValue.isNull())
                property.set(view, property.defaultValue);
        }
    }
}
