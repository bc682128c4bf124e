#include "platform/foundation/UTType.h"

#include <map>
#include <vector>

namespace {
// Each identifier with the ones it conforms to directly.
const std::map<std::string, std::vector<std::string>>& parents() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"public.file-url", {"public.url"}},
        {"public.url", {"public.data"}},
        {"public.png", {"public.image"}},
        {"public.jpeg", {"public.image"}},
        {"public.image", {"public.data"}},
        {"com.adobe.pdf", {"public.data"}},
        {"public.plain-text", {"public.text"}},
        {"public.text", {"public.data"}},
        {"public.mp3", {"public.audiovisual-content"}},
        {"public.mpeg-4", {"public.audiovisual-content"}},
        {"public.audiovisual-content", {"public.data"}},
        {"public.folder", {"public.directory"}},
        {"public.directory", {"public.item"}},
        {"public.data", {"public.item"}},
    };
    return table;
}
}  // namespace

const UTType& UTType::url() {
    static const UTType type("public.url");
    return type;
}
const UTType& UTType::fileURL() {
    static const UTType type("public.file-url");
    return type;
}
const UTType& UTType::pdf() {
    static const UTType type("com.adobe.pdf");
    return type;
}
const UTType& UTType::plainText() {
    static const UTType type("public.plain-text");
    return type;
}
const UTType& UTType::text() {
    static const UTType type("public.text");
    return type;
}
const UTType& UTType::mp3() {
    static const UTType type("public.mp3");
    return type;
}
const UTType& UTType::mpeg4Movie() {
    static const UTType type("public.mpeg-4");
    return type;
}
const UTType& UTType::audiovisualContent() {
    static const UTType type("public.audiovisual-content");
    return type;
}
const UTType& UTType::image() {
    static const UTType type("public.image");
    return type;
}
const UTType& UTType::png() {
    static const UTType type("public.png");
    return type;
}
const UTType& UTType::jpeg() {
    static const UTType type("public.jpeg");
    return type;
}
const UTType& UTType::folder() {
    static const UTType type("public.folder");
    return type;
}
const UTType& UTType::data() {
    static const UTType type("public.data");
    return type;
}

bool UTType::conforms(const std::string& identifier, const std::string& toIdentifier) {
    if (identifier == toIdentifier) return true;
    auto found = parents().find(identifier);
    if (found == parents().end()) return false;
    for (const std::string& parent : found->second) {
        if (conforms(parent, toIdentifier)) return true;
    }
    return false;
}
