#pragma once

#include <cmath>
#include <string>
#include <utility>

// A face at a point size, as text is laid out in it: the face's name, the font file behind it
// (empty for the system faces), its bold and italic traits, and the metrics of the
// deterministic text model: line height ceil(1.2 × size), ascender 0.8 × size, descender
// −0.2 × size, cap height 0.7 × size.
class TextFont {
public:
    TextFont(std::string faceName, std::string file, bool bold, bool italic, double pointSize)
        : faceName_(std::move(faceName)),
          file_(std::move(file)),
          bold_(bold),
          italic_(italic),
          pointSize_(pointSize) {}

    const std::string& faceName() const { return faceName_; }
    const std::string& file() const { return file_; }
    bool isBold() const { return bold_; }
    bool isItalic() const { return italic_; }
    double pointSize() const { return pointSize_; }

    double lineHeight() const { return std::ceil(1.2 * pointSize_); }
    double ascender() const { return 0.8 * pointSize_; }
    double descender() const { return -0.2 * pointSize_; }
    double capHeight() const { return 0.7 * pointSize_; }

private:
    std::string faceName_;
    std::string file_;
    bool bold_;
    bool italic_;
    double pointSize_;
};
