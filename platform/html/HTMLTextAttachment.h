#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/coregraphics/CGGeometry.h"

// An image of rendered HTML, beside the placeholder picture on its attachment character: what
// its element said (the content address "src" as written and every attribute, names in lower
// case) and the size it was laid out at.
struct HTMLTextAttachment {
    std::string tagName;
    std::string contentURL;
    std::map<std::string, std::string> attributes;
    CGSize displaySize;

    std::optional<std::string> attribute(const std::string& name) const {
        auto found = attributes.find(name);
        if (found == attributes.end()) return std::nullopt;
        return found->second;
    }
};
