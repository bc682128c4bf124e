/*
 * Checks how the app's regular and bold fonts are found through the bundle's AppFonts.json, what
 * replaces a missing one, and how bold and italic variants are derived. SetUp writes the map
 * before a test asks for a font, and the tests of a missing face then remove it from UIFont by
 * name. Alerts are read from the log that the script fixture collects.
 */
#include <gtest/gtest.h>

#include "app/elements/ElementStyle.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/UIFont.h"
#include "tests/support/ScriptFixture.h"

namespace {

// The app's two faces, mapped by the bundle to the fonts the bootstrap installs.
class AppFontTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Maps each face name to a font file. The tests rely on these files being installed at
        // these paths.
        writeResource("AppFonts.json", R"({
            "TallyvaneNeue-Regular": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "TallyvaneNeue-Bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})");
    }
    void TearDown() override {
        // Registered fonts belong to UIFont and not to the fixture, so a face removed by one test
        // could stay missing in the next without this.
        UIFont::resetRegisteredFonts();
        ScriptFixture::TearDown();
    }
};

TEST_F(AppFontTest, AppFontsComeFromTheBundleWithoutAnAlert) {
    auto regular = UIFontTallyvane::appFontRegularOfSize(13);
    auto bold = UIFontTallyvane::appFontBoldOfSize(15);
    EXPECT_EQ(regular->fontName(), "TallyvaneNeue-Regular");
    EXPECT_EQ(regular->pointSize(), 13);
    EXPECT_EQ(bold->fontName(), "TallyvaneNeue-Bold");
    EXPECT_EQ(bold->pointSize(), 15);
    EXPECT_FALSE(logged("Unable to load"));
}

// The elements below the UI kit reach the app fonts and the ruler's grey through their shared style.
TEST_F(AppFontTest, TheElementsGetTheAppFontsAndTheRulerGrey) {
    const auto* style = ElementStyle::shared();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->appFontRegularOfSize(13)->fontName(), "TallyvaneNeue-Regular");
    EXPECT_EQ(style->appFontBoldOfSize(15)->fontName(), "TallyvaneNeue-Bold");
    EXPECT_EQ(style->appFontBoldOfSize(15)->pointSize(), 15);
    // Compares pointers: the shared style must hand out the very colour object that
    // UIColorTallyvane does.
    EXPECT_EQ(style->rulerGray(), UIColorTallyvane::rulerGray());
}

TEST_F(AppFontTest, MissingBoldFaceAlertsOnEveryCallAndFallsBackToTheBoldSystemFont) {
    UIFont::removeFont("TallyvaneNeue-Bold");
    auto first = UIFontTallyvane::appFontBoldOfSize(15);
    auto second = UIFontTallyvane::appFontBoldOfSize(15);
    // Two calls give two alerts, so the failure is not remembered after the first.
    EXPECT_EQ(countLogged("[alrt] Unable to load TallyvaneNeue-Bold font file."), 2);
    for (const auto& font : {first, second}) {
        EXPECT_TRUE(font->isEqual(*UIFont::boldSystemFontOfSize(15)));
        EXPECT_TRUE(font->isBold());
    }
    // Losing the bold face must leave the regular one in use and without an alert.
    EXPECT_EQ(UIFontTallyvane::appFontRegularOfSize(15)->fontName(), "TallyvaneNeue-Regular");
    EXPECT_FALSE(logged("TallyvaneNeue-Regular font file"));
}

TEST_F(AppFontTest, MissingRegularFaceFallsBackToTheSystemFont) {
    UIFont::removeFont("TallyvaneNeue-Regular");
    auto font = UIFontTallyvane::appFontRegularOfSize(11);
    EXPECT_TRUE(font->isEqual(*UIFont::systemFontOfSize(11)));
    EXPECT_EQ(countLogged("[alrt] Unable to load TallyvaneNeue-Regular font file."), 1);
}

TEST_F(AppFontTest, TraitVariantsKeepTheSizeOrTheFontWhenTheFamilyLacksThem) {
    auto regular = UIFontTallyvane::appFontRegularOfSize(12);
    auto bold = UIFontTallyvane::bold(regular);
    EXPECT_EQ(bold->fontName(), "TallyvaneNeue-Bold");
    EXPECT_EQ(bold->pointSize(), 12);
    // The family has no italic face, so the very font passed in comes back, not a copy.
    EXPECT_EQ(UIFontTallyvane::italic(regular), regular);
    // No traits at all takes the bold away again and leads to the family's regular face.
    EXPECT_EQ(UIFontTallyvane::withTraits(bold, 0)->fontName(), "TallyvaneNeue-Regular");
    EXPECT_EQ(UIFontTallyvane::italic(UIFont::systemFontOfSize(9))->fontName(), "System-Italic");
}

}  // namespace
