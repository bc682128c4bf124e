/*
 * Checks how fonts are looked up by name, by descriptor and by family, and what metrics they
 * report. The fixture writes a small bundle with a font map and placeholder files, so lookups
 * depend on paths and names rather than on real font data. Registered faces are shared by the
 * whole process, so tests that add or remove them rely on the reset in TearDown. A lookup that
 * finds no exact match gives null instead of a near substitute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/foundation/NSBundle.h"
#include "platform/uikit/UIFont.h"
#include "tests/support/AppHomeFixture.h"

namespace {

// Faces come from the bundle's font map; the files only need to exist for the registry.
class UIFontTest : public AppHomeFixture {
protected:
    void SetUp() override {
        // The bundle path used below comes from the base fixture, so its set-up goes first.
        AppHomeFixture::SetUp();
        writeResource("Fonts/Neue-Regular.ttf", "regular");
        writeResource("Fonts/Neue-Bold.ttf", "bold");
        // The map covers three kinds of entry: a path relative to the bundle, an absolute path,
        // and one whose file is absent.
        writeResource("AppFonts.json",
                      R"({"TallyvaneNeue-Regular": "Fonts/Neue-Regular.ttf",
                          "TallyvaneNeue-Bold": ")" +
                          bundle + R"(/Fonts/Neue-Bold.ttf",
                          "TallyvaneNeue-Italic": "Fonts/missing.ttf"})");
    }
    void TearDown() override {
        // Without this, a face removed or registered by one test would carry over into the next.
        UIFont::resetRegisteredFonts();
        AppHomeFixture::TearDown();
    }
};

TEST_F(UIFontTest, BundleFacesAreAvailableByNameWhenTheirFilesExist) {
    auto bold = UIFont::fontWithName("TallyvaneNeue-Bold", 15);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->fontName(), "TallyvaneNeue-Bold");
    EXPECT_EQ(bold->familyName(), "TallyvaneNeue");
    EXPECT_EQ(bold->pointSize(), 15);
    EXPECT_TRUE(bold->isBold());
    EXPECT_FALSE(bold->isSystemFont());
    // The absolute path from the map is kept as given, not joined to the bundle's path again.
    EXPECT_EQ(bold->fontFile(), std::filesystem::path(bundle + "/Fonts/Neue-Bold.ttf").string());
    auto regular = UIFont::fontWithName("TallyvaneNeue-Regular", 12);
    ASSERT_NE(regular, nullptr);
    EXPECT_FALSE(regular->isBold());

    EXPECT_EQ(UIFont::fontWithName("TallyvaneNeue-Italic", 12), nullptr);  // its file is missing
    EXPECT_EQ(UIFont::fontWithName("NoSuchFont", 12), nullptr);
    auto names = UIFont::availableFontNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "TallyvaneNeue-Bold"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "TallyvaneNeue-Italic"), 0);
}

TEST_F(UIFontTest, TestsCanRemoveAndRegisterFaces) {
    UIFont::removeFont("TallyvaneNeue-Bold");
    EXPECT_EQ(UIFont::fontWithName("TallyvaneNeue-Bold", 15), nullptr);
    EXPECT_NE(UIFont::fontWithName("TallyvaneNeue-Regular", 15), nullptr);

    // Registering reports failure when the file does not exist; the same name is then accepted
    // with a file that does.
    EXPECT_FALSE(UIFont::registerFont("Extra-Regular", bundle + "/Fonts/nothing.ttf"));
    EXPECT_TRUE(UIFont::registerFont("Extra-Regular", bundle + "/Fonts/Neue-Regular.ttf"));
    EXPECT_NE(UIFont::fontWithName("Extra-Regular", 10), nullptr);

    // The reset undoes changes in both directions: the removed bundle face comes back and the
    // added one goes.
    UIFont::resetRegisteredFonts();
    EXPECT_NE(UIFont::fontWithName("TallyvaneNeue-Bold", 15), nullptr);
    EXPECT_EQ(UIFont::fontWithName("Extra-Regular", 10), nullptr);
}

TEST_F(UIFontTest, FacesFollowTheBundle) {
    // The map still lists the face, so it is the missing file that makes the lookup fail.
    std::filesystem::remove(bundle + "/Fonts/Neue-Bold.ttf");
    EXPECT_EQ(UIFont::fontWithName("TallyvaneNeue-Bold", 15), nullptr);

    std::string other = home + "/OtherBundle";
    std::filesystem::create_directories(other);
    // The new folder has no font map, so the old bundle's faces must disappear, and return once
    // the path is set back.
    NSBundle::mainBundle().setResourcePath(other);
    EXPECT_EQ(UIFont::fontWithName("TallyvaneNeue-Regular", 15), nullptr);
    NSBundle::mainBundle().setResourcePath(bundle);
    EXPECT_NE(UIFont::fontWithName("TallyvaneNeue-Regular", 15), nullptr);
}

TEST_F(UIFontTest, SystemFontsAndMetrics) {
    auto font = UIFont::systemFontOfSize(15);
    EXPECT_TRUE(font->isSystemFont());
    EXPECT_FALSE(font->isBold());
    EXPECT_TRUE(UIFont::boldSystemFontOfSize(15)->isBold());
    EXPECT_TRUE(UIFont::italicSystemFontOfSize(15)->isItalic());
    // The metrics scale with the size: 1.2 × 15 = 18 for the line, 0.8 × 15 above the baseline,
    // 0.2 × 15 below it as a negative number, and 0.7 × 15 for capitals.
    EXPECT_EQ(font->lineHeight(), 18);
    EXPECT_DOUBLE_EQ(font->ascender(), 12);
    EXPECT_DOUBLE_EQ(font->descender(), -3);
    EXPECT_DOUBLE_EQ(font->capHeight(), 10.5);
    EXPECT_EQ(UIFont::systemFontOfSize(17)->lineHeight(), 21);  // ceil(20.4)
    // A system font can be found again by its own name, and size counts in equality: 15 and 16
    // differ.
    EXPECT_TRUE(font->isEqual(*UIFont::fontWithName(font->fontName(), 15)));
    EXPECT_FALSE(font->isEqual(*font->fontWithSize(16)));
}

TEST_F(UIFontTest, DescriptorFindsTheFaceWithExactlyTheTraits) {
    auto regular = UIFont::fontWithName("TallyvaneNeue-Regular", 12);
    auto bold = regular->fontDescriptor().fontDescriptorWithSymbolicTraits(UIFontDescriptorTraitBold);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->fontName(), "TallyvaneNeue-Bold");
    // The italic face is in the map but has no file, so the descriptor finds nothing rather than
    // falling back to the regular.
    EXPECT_EQ(regular->fontDescriptor().fontDescriptorWithSymbolicTraits(UIFontDescriptorTraitItalic),
              nullptr);
    auto system = UIFont::systemFontOfSize(12)->fontDescriptor().fontDescriptorWithSymbolicTraits(
        UIFontDescriptorTraitBold | UIFontDescriptorTraitItalic);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->fontName(), "System-BoldItalic");
}

}  // namespace

// The system family needs no bundle, so this runs without the fixture. Traits of 0 ask for the
// regular face.
TEST(UIFontFamilyTest, FacesAreFoundByFamilyAndExactTraits) {
    EXPECT_EQ(UIFont::fontWithFamilyName("System", UIFontDescriptorTraitBold, 10)->fontName(), "System-Bold");
    EXPECT_EQ(UIFont::fontWithFamilyName("System", 0, 10)->fontName(), "System-Regular");
    EXPECT_EQ(UIFont::fontWithFamilyName("System", UIFontDescriptorTraitBold | UIFontDescriptorTraitItalic, 9)
                  ->pointSize(),
              9);
    EXPECT_EQ(UIFont::fontWithFamilyName("Nowhere", 0, 10), nullptr);
}
