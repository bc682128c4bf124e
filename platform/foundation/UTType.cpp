/*
 * Decides conformance by walking a fixed table from an identifier up through its parents, and maps
 * file name extensions to MIME types through GLib. The named types are function-local statics,
 * built on first use and returned by reference; each holds just its identifier, and the table is
 * consulted when conformance is asked. The MIME lookup does not use the table, so a row added
 * there changes conformance alone.
 */
#include "platform/foundation/UTType.h"

#include <gio/gio.h>

#include <map>
#include <memory>
#include <vector>

namespace {
// Each identifier with the ones it conforms to directly.
const std::map<std::string, std::vector<std::string>>& parents() {
    // A parent needs no row of its own: public.item has none, and the walk ends there. The rows
    // must not form a cycle, since the walk does not remember where it has been.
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

// Searches depth first. From public.png to public.data it passes public.image and then matches on
// equality; from public.data to public.png it reaches public.item, finds no row and answers false.
bool UTType::conforms(const std::string& identifier, const std::string& toIdentifier) {
    if (identifier == toIdentifier) return true;
    auto found = parents().find(identifier);
    if (found == parents().end()) return false;
    for (const std::string& parent : found->second) {
        if (conforms(parent, toIdentifier)) return true;
    }
    return false;
}

namespace {
constexpr const char* kUnknownType = "application/octet-stream";

// GLib gives these strings to the caller, who must release them with g_free, not delete.
struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;
}  // namespace

std::optional<std::string> UTType::preferredMIMETypeForFilenameExtension(const std::string& extension) {
    if (extension.empty()) return std::nullopt;
    // Guessed from the name alone: the type an extension stands for, as the database maps it.
    std::string name = "file." + extension;
    GText contentType(g_content_type_guess(name.c_str(), nullptr, 0, nullptr));
    if (!contentType || g_content_type_is_unknown(contentType.get())) return std::nullopt;
    GText mimeType(g_content_type_get_mime_type(contentType.get()));
    // A content type can be known and still map to the generic MIME type, which says nothing about
    // the file, so it counts as no answer.
    if (!mimeType || std::string(mimeType.get()) == kUnknownType) return std::nullopt;
    return std::string(mimeType.get());
}
