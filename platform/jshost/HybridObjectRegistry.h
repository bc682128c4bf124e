#pragma once

#include <functional>
#include <memory>
#include <string>

class HybridObject;

// The constructors of hybrid objects by name, registered at program load. The scripts make an
// object by name through HybridObjectRuntime's global; each creation calls the constructor
// anew. Any thread.
class HybridObjectRegistry {
public:
    using Constructor = std::function<std::shared_ptr<HybridObject>()>;

    // A later registration of a name replaces the earlier one.
    static void registerHybridObjectConstructor(const std::string& name, Constructor constructor);
    static bool hasHybridObject(const std::string& name);
    // Throws std::invalid_argument for a name without a constructor, or when it makes nothing.
    static std::shared_ptr<HybridObject> createHybridObject(const std::string& name);
};
