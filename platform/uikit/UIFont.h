#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engines/text/TextFont.h"

// Symbolic traits of a font face, as bits.
enum UIFontDescriptorSymbolicTraits : std::uint32_t {
    UIFontDescriptorTraitItalic = 1u << 0,
    UIFontDescriptorTraitBold = 1u << 1,
};

// Weights of the system font beyond its regular and bold faces.
enum class UIFontWeight { Light, Regular, Bold };

// Names a face of a family by its traits; fonts are made from it at a size.
class UIFontDescriptor {
public:
    UIFontDescriptor(std::string fontName, std::string familyName, std::uint32_t symbolicTraits,
                     double pointSize)
        : fontName_(std::move(fontName)),
          familyName_(std::move(familyName)),
          symbolicTraits_(symbolicTraits),
          pointSize_(pointSize) {}

    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    std::uint32_t symbolicTraits() const { return symbolicTraits_; }
    double pointSize() const { return pointSize_; }

    // The face of the same family with exactly these traits, or nullptr when the family has none.
    std::shared_ptr<UIFontDescriptor> fontDescriptorWithSymbolicTraits(std::uint32_t traits) const;

private:
    std::string fontName_;
    std::string familyName_;
    std::uint32_t symbolicTraits_;
    double pointSize_;
};

// A face at a point size. Fonts are immutable shared objects and may be used from any thread.
//
// Which named faces exist is settable environment: the system faces always exist; the app's
// faces come from the main bundle's font map "AppFonts.json" (face name → font file, absolute or
// relative to the resources folder), and a face whose file is missing does not exist. Tests can
// register or remove faces.
//
// Text is laid out in its text font: the face, its file, bold and italic and the size, with the
// metrics of the deterministic text model (TextFont).
class UIFont {
public:
    // nullptr when no face of that name is available.
    static std::shared_ptr<UIFont> fontWithName(const std::string& fontName, double pointSize);
    static std::shared_ptr<UIFont> systemFontOfSize(double pointSize);
    static std::shared_ptr<UIFont> boldSystemFontOfSize(double pointSize);
    static std::shared_ptr<UIFont> italicSystemFontOfSize(double pointSize);
    // The system font's face of that weight ("System-Light" for the light one).
    static std::shared_ptr<UIFont> systemFontOfSize(double pointSize, UIFontWeight weight);
    static std::shared_ptr<UIFont> fontWithDescriptor(const UIFontDescriptor& descriptor, double pointSize);
    // The available face of the family with exactly these traits, or nullptr when it has none.
    static std::shared_ptr<UIFont> fontWithFamilyName(const std::string& familyName, std::uint32_t traits,
                                                      double pointSize);

    // Names of the faces available now, sorted.
    static std::vector<std::string> availableFontNames();
    // Adds a face backed by a font file; false when the file does not exist.
    static bool registerFont(const std::string& fontName, const std::string& fontFile);
    // Makes a face unavailable, also when the bundle's font map names it.
    static void removeFont(const std::string& fontName);
    // Drops every registration and removal made through the two calls above.
    static void resetRegisteredFonts();

    UIFont(std::string fontName, std::string familyName, std::string fontFile, std::uint32_t traits,
           double pointSize);

    const std::string& fontName() const { return textFont_.faceName(); }
    const std::string& familyName() const { return familyName_; }
    // The font file behind an app face; empty for the system faces.
    const std::string& fontFile() const { return textFont_.file(); }
    double pointSize() const { return textFont_.pointSize(); }
    bool isBold() const { return textFont_.isBold(); }
    bool isItalic() const { return textFont_.isItalic(); }
    bool isSystemFont() const { return textFont_.file().empty(); }
    // What the text engine lays text out in.
    const TextFont& textFont() const { return textFont_; }

    double lineHeight() const;
    double ascender() const;
    double descender() const;
    double capHeight() const;

    UIFontDescriptor fontDescriptor() const;
    std::shared_ptr<UIFont> fontWithSize(double pointSize) const;

    bool isEqual(const UIFont& other) const;
    // "<name> <size>pt" (view-tree dumps).
    std::string description() const;

private:
    TextFont textFont_;
    std::string familyName_;
    std::uint32_t traits_;
};
