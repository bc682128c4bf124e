#include "platform/foundation/NSStringFromClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string NSStringFromClass(const std::type_info& type) {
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
