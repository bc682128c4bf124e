#pragma once

#include <optional>
#include <string>

// Uniform type identifiers and how they conform to one another: a file URL is a URL, a PNG an
// image, and each of them data. Conformance is reflexive and follows the parents up.
class UTType {
public:
    static const UTType& url();
    static const UTType& fileURL();
    static const UTType& pdf();
    static const UTType& plainText();
    static const UTType& text();
    static const UTType& mp3();
    static const UTType& mpeg4Movie();
    static const UTType& audiovisualContent();
    static const UTType& image();
    static const UTType& png();
    static const UTType& jpeg();
    static const UTType& folder();
    static const UTType& data();

    const std::string& identifier() const { return identifier_; }
    bool conformsToType(const UTType& other) const { return conforms(identifier_, other.identifier_); }
    // For identifiers as item providers hold them; an unknown identifier conforms only to itself.
    static bool conforms(const std::string& identifier, const std::string& toIdentifier);

    // The preferred MIME type of the type a file name extension stands for, as the system's
    // shared MIME database (GLib's content types) maps it; none when the extension is empty or
    // names no known type.
    static std::optional<std::string> preferredMIMETypeForFilenameExtension(const std::string& extension);

    explicit UTType(std::string identifier) : identifier_(std::move(identifier)) {}

private:
    std::string identifier_;
};
