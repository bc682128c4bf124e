#pragma once

#include <string>

#include "platform/uikit/NSTextAlignment.h"

// Attribute key of a paragraph style; the value is an NSParagraphStyle held by value.
inline const std::string NSParagraphStyleAttributeName = "NSParagraphStyle";

// How the lines of a paragraph are placed, in points; zero means the platform's default.
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::Natural;
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    double lineSpacing = 0;
    double lineHeightMultiple = 0;
    // Bounds of every line's height; zero leaves that side open.
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;

    // Copies are independent (the platform's mutableCopy).
    NSParagraphStyle mutableCopy() const { return *this; }
    static NSParagraphStyle defaultParagraphStyle() { return NSParagraphStyle(); }
    bool operator==(const NSParagraphStyle&) const = default;
};
