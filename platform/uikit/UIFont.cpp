/*
 * Turns face names, families and traits into fonts, drawing on a process-wide registry and a fixed
 * list of system faces. A lookup by name tries the system list, then manual overrides, then the
 * bundle's font map, and yields an app face when its backing file exists. Searches by family and
 * traits walk the merged list that the registry builds from the same three sources. The registry's
 * mutable state sits behind one mutex, while finished fonts carry their own copy of the face data.
 */
#include "platform/uikit/UIFont.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/Value.h"

namespace {

constexpr const char* kFontMapResource = "AppFonts.json";

struct Face {
    std::string name;
    std::string family;
    std::string file;  // empty for the system faces
    std::uint32_t traits = 0;
};

// "Family-Style": the style words give the traits ("Regular", "Bold", "Italic", "BoldItalic").
Face faceNamed(const std::string& name, std::string file) {
    // The last dash splits the name: "Acme-Sans-BoldItalic" gives family "Acme-Sans" and traits 2
    // | 1 = 3. Without a dash the whole name is the family and the traits stay 0.
    auto dash = name.rfind('-');
    std::string family = dash == std::string::npos ? name : name.substr(0, dash);
    std::string style = dash == std::string::npos ? "" : name.substr(dash + 1);
    std::uint32_t traits = 0;
    if (style.find("Bold") != std::string::npos) traits |= UIFontDescriptorTraitBold;
    if (style.find("Italic") != std::string::npos || style.find("Oblique") != std::string::npos) {
        traits |= UIFontDescriptorTraitItalic;
    }
    return Face{name, family, std::move(file), traits};
}

// The order matters, since the system font makers below pick faces by index: 0 regular, 1 bold, 2
// italic, 4 light. Light sets no trait bit, so a search for "System" with traits 0 meets Regular
// first and returns it.
const std::vector<Face>& systemFaces() {
    static const std::vector<Face> faces = {
        faceNamed("System-Regular", ""),    faceNamed("System-Bold", ""),  faceNamed("System-Italic", ""),
        faceNamed("System-BoldItalic", ""), faceNamed("System-Light", ""),
    };
    return faces;
}

// The named faces: the system's, the main bundle's font map (read again whenever the bundle's
// resources folder changes) and the registrations and removals made by hand.
class FontRegistry {
public:
    static FontRegistry& shared() {
        // Allocated once and never deleted, so the registry stays usable while other static
        // objects are destroyed at exit.
        static auto* registry = new FontRegistry();
        return *registry;
    }

    // The system list is constant and is read before locking. A system name therefore wins over an
    // override or bundle entry of the same name.
    std::optional<Face> face(const std::string& name) {
        for (const auto& face : systemFaces()) {
            if (face.name == name) return face;
        }
        std::lock_guard lock(mutex_);
        auto file = fileOf(name);
        if (!file || !fileExists(*file)) return std::nullopt;
        return faceNamed(name, *file);
    }

    std::vector<Face> faces() {
        std::vector<Face> all = systemFaces();
        std::lock_guard lock(mutex_);
        reloadBundleFontsIfNeeded();
        // Overrides are applied to a copy, so bundleFaces_ keeps its entries and resetOverrides
        // can bring them back into view.
        std::map<std::string, std::string> files = bundleFaces_;
        for (const auto& [name, file] : overrides_) {
            if (file) {
                files[name] = *file;
            } else {
                files.erase(name);
            }
        }
        for (const auto& [name, file] : files) {
            if (fileExists(file)) all.push_back(faceNamed(name, file));
        }
        return all;
    }

    void setOverride(const std::string& name, std::optional<std::string> file) {
        std::lock_guard lock(mutex_);
        overrides_[name] = std::move(file);
    }

    void resetOverrides() {
        std::lock_guard lock(mutex_);
        overrides_.clear();
    }

private:
    // A font file once found is taken to stay: pages ask for their fonts at every label.
    bool fileExists(const std::string& file) {
        // Callers hold mutex_. Hits alone are remembered, so a file that is missing now is looked
        // for again next time.
        if (existing_.contains(file)) return true;
        if (!FileSystem::exists(file)) return false;
        existing_.insert(file);
        return true;
    }

    std::optional<std::string> fileOf(const std::string& name) {
        // An override ends the search even when it holds nullopt, which is how a removal hides the
        // bundle's entry.
        if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
        reloadBundleFontsIfNeeded();
        if (auto it = bundleFaces_.find(name); it != bundleFaces_.end()) return it->second;
        return std::nullopt;
    }

    void reloadBundleFontsIfNeeded() {
        const std::string& resources = NSBundle::mainBundle().resourcePath();
        if (loaded_ && resources == bundlePath_) return;
        // Set before the map is read, so a missing or malformed map leaves no bundle faces and is
        // not retried until the resource path changes.
        loaded_ = true;
        bundlePath_ = resources;
        bundleFaces_.clear();
        if (resources.empty()) return;
        auto text = FileSystem::readFile(resources + "/" + kFontMapResource);
        if (!text) return;
        auto map = Value::parseJSON(*text);
        if (!map || !map->isDictionary()) return;
        for (const auto& [name, file] : map->asDictionary()) {
            if (!file.isString() || file.asString().empty()) continue;
            const std::string& path = file.asString();
            // With resources at "/app", "Fonts/A.ttf" becomes "/app/Fonts/A.ttf", while "/x/A.ttf"
            // stays as it is.
            bundleFaces_[name] = path.front() == '/' ? path : resources + "/" + path;
        }
    }

    // Guards the fields below. The private helpers expect it to be held already, as one thread
    // must not lock a std::mutex twice.
    std::mutex mutex_;
    bool loaded_ = false;
    std::string bundlePath_;
    std::map<std::string, std::string> bundleFaces_;
    std::map<std::string, std::optional<std::string>> overrides_;  // nullopt: removed
    std::set<std::string> existing_;
};

std::shared_ptr<UIFont> makeFont(const Face& face, double pointSize) {
    return std::make_shared<UIFont>(face.name, face.family, face.file, face.traits, pointSize);
}

}  // namespace

std::shared_ptr<UIFontDescriptor> UIFontDescriptor::fontDescriptorWithSymbolicTraits(
    std::uint32_t traits) const {
    for (const auto& face : FontRegistry::shared().faces()) {
        // Traits must match as a whole, so asking for bold (2) does not return a bold italic face
        // (3).
        if (face.family == familyName_ && face.traits == traits) {
            return std::make_shared<UIFontDescriptor>(face.name, face.family, face.traits, pointSize_);
        }
    }
    return nullptr;
}

std::shared_ptr<UIFont> UIFont::fontWithName(const std::string& fontName, double pointSize) {
    auto face = FontRegistry::shared().face(fontName);
    if (!face) return nullptr;
    return makeFont(*face, pointSize);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(double pointSize) {
    return makeFont(systemFaces()[0], pointSize);
}

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(double pointSize) {
    return makeFont(systemFaces()[1], pointSize);
}

std::shared_ptr<UIFont> UIFont::italicSystemFontOfSize(double pointSize) {
    return makeFont(systemFaces()[2], pointSize);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(double pointSize, UIFontWeight weight) {
    switch (weight) {
        case UIFontWeight::Light:
            return makeFont(systemFaces()[4], pointSize);
        case UIFontWeight::Bold:
            return boldSystemFontOfSize(pointSize);
        case UIFontWeight::Regular:
            break;
    }
    return systemFontOfSize(pointSize);
}

std::shared_ptr<UIFont> UIFont::fontWithDescriptor(const UIFontDescriptor& descriptor, double pointSize) {
    return fontWithName(descriptor.fontName(), pointSize);
}

std::shared_ptr<UIFont> UIFont::fontWithFamilyName(const std::string& familyName, std::uint32_t traits,
                                                   double pointSize) {
    for (const auto& face : systemFaces()) {
        if (face.family == familyName && face.traits == traits) return makeFont(face, pointSize);
    }
    for (const auto& face : FontRegistry::shared().faces()) {
        if (face.family == familyName && face.traits == traits) return makeFont(face, pointSize);
    }
    return nullptr;
}

std::vector<std::string> UIFont::availableFontNames() {
    std::vector<std::string> names;
    for (const auto& face : FontRegistry::shared().faces()) names.push_back(face.name);
    std::sort(names.begin(), names.end());
    return names;
}

bool UIFont::registerFont(const std::string& fontName, const std::string& fontFile) {
    // Checked before storing, so a refused registration leaves any earlier override in place.
    if (fontName.empty() || !FileSystem::exists(fontFile) || FileSystem::isDirectory(fontFile)) return false;
    FontRegistry::shared().setOverride(fontName, fontFile);
    return true;
}

void UIFont::removeFont(const std::string& fontName) {
    // Stores an empty override instead of erasing the entry, because erasing would let the
    // bundle's face show again. System faces are unaffected.
    FontRegistry::shared().setOverride(fontName, std::nullopt);
}

void UIFont::resetRegisteredFonts() {
    FontRegistry::shared().resetOverrides();
}

// The name and file move into textFont_, which fontName() and fontFile() read from. The full trait
// mask is kept beside it so that fontDescriptor() can hand back the same bits.
UIFont::UIFont(std::string fontName, std::string familyName, std::string fontFile, std::uint32_t traits,
               double pointSize)
    : textFont_(std::move(fontName), std::move(fontFile), (traits & UIFontDescriptorTraitBold) != 0,
                (traits & UIFontDescriptorTraitItalic) != 0, pointSize),
      familyName_(std::move(familyName)),
      traits_(traits) {}

double UIFont::lineHeight() const {
    return textFont_.lineHeight();
}
double UIFont::ascender() const {
    return textFont_.ascender();
}
double UIFont::descender() const {
    return textFont_.descender();
}
double UIFont::capHeight() const {
    return textFont_.capHeight();
}

UIFontDescriptor UIFont::fontDescriptor() const {
    return UIFontDescriptor(fontName(), familyName_, traits_, pointSize());
}

// Copies the face data without asking the registry, so resizing works even after the face was
// removed.
std::shared_ptr<UIFont> UIFont::fontWithSize(double pointSize) const {
    return std::make_shared<UIFont>(fontName(), familyName_, fontFile(), traits_, pointSize);
}

bool UIFont::isEqual(const UIFont& other) const {
    return fontName() == other.fontName() && pointSize() == other.pointSize();
}

std::string UIFont::description() const {
    char size[32];
    // %g drops trailing zeros: 17.0 prints as 17 and 12.5 as 12.5.
    std::snprintf(size, sizeof size, "%g", pointSize());
    return fontName() + " " + size + "pt";
}
