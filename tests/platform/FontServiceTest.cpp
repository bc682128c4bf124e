/*
 * Checks that a font derived from a base takes over only the size, weight, style or family that
 * was passed and keeps the base's other aspects.
 */
#include <gtest/gtest.h>

#include "platform/jshost/RCTFont.h"
#include "platform/uikit/UIFont.h"

TEST(FontServiceTest, DerivedFontsChangeOnlyTheAspectsGiven) {
    using Text = std::optional<std::string>;
    auto base = UIFont::systemFontOfSize(15);
    struct Case {
        Text family;
        std::optional<double> size;
        Text weight, style;
        double scale;
        const char* expected;
    };
    // An absent value keeps what the base has. The last column but one multiplies the size, so 10
    // with scale 2 gives 20pt, while scale 0 leaves 25 at 25pt. An unknown family falls back to
    // System.
    const Case cases[] = {
        {Text(), std::nullopt, "bold", Text(), 0, "System-Bold 15pt"},
        {Text(), std::nullopt, Text(), "italic", 0, "System-Italic 15pt"},
        {"", 25.0, "bold", Text(), 0, "System-Bold 25pt"},
        {"System", 13.0, Text(), Text(), 0, "System-Regular 13pt"},
        {"NoSuchFamily", 13.0, Text(), "italic", 0, "System-Italic 13pt"},
        {Text(), 10.0, Text(), Text(), 2, "System-Regular 20pt"},
    };
    for (const Case& c : cases) {
        auto font = RCTFont::updateFont(base, c.family, c.size, c.weight, c.style, Text(), c.scale);
        EXPECT_EQ(font->description(), c.expected);
    }
    // The second call passes no weight, so bold must survive it; a later "normal" weight removes
    // bold but not italic.
    auto boldItalic =
        RCTFont::updateFont(RCTFont::updateFont(base, Text(), std::nullopt, "bold", Text(), Text(), 0),
                            Text(), std::nullopt, Text(), "italic", Text(), 0);
    EXPECT_EQ(boldItalic->fontName(), "System-BoldItalic");
    EXPECT_EQ(RCTFont::updateFont(boldItalic, Text(), std::nullopt, "normal", Text(), Text(), 0)->fontName(),
              "System-Italic");
}
