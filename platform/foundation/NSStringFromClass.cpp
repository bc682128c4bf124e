#include "platform/foundation/NSStringFromClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace {
std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // The class's own name, without namespaces, as the platform names classes.
    if (text.find('<') == std::string::npos) {
        auto colons = text.rfind("::");
        if (colons != std::string::npos) text.erase(0, colons + 2);
    }
    return text;
}
}  // namespace

std::string NSStringFromClass(const std::type_info& type) {
    // Demangling is slow and a program has few classes: each one's name is made once. Never
    // destroyed: names are asked for until the process ends.
    static std::mutex mutex;
    static auto* names = new std::unordered_map<std::type_index, std::string>();
    std::lock_guard lock(mutex);
    auto [found, added] = names->try_emplace(std::type_index(type));
    if (added) found->second = demangled(type);
    return found->second;
}
