/*
 * Covers two kinds of image lookup: a button's images by control state, and bundled images by
 * name, including animated GIFs. Resource files are written by the test itself, with different
 * sizes where two share a name, so the size of the result tells which file was used.
 */
#include <gtest/gtest.h>

#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "tests/support/AppHomeFixture.h"

class ButtonImagesAndNamedGifTest : public AppHomeFixture {};

TEST_F(ButtonImagesAndNamedGifTest, StatesWithoutTheirOwnImageFallBackToTheNormalOne) {
    UIButton button;
    auto normal = UIImage::imageWithBitmap(ImageBitmap(1, 1));
    auto pressed = UIImage::imageWithBitmap(ImageBitmap(2, 2));
    EXPECT_EQ(button.imageForState(UIControlStateHighlighted), nullptr);
    button.setImage(normal, UIControlStateNormal);
    button.setBackgroundImage(pressed, UIControlStateHighlighted);
    EXPECT_EQ(button.imageForState(UIControlStateHighlighted), normal);
    EXPECT_EQ(button.backgroundImageForState(UIControlStateHighlighted), pressed);
    // Falling back goes to the normal state alone. No normal background is set, so the highlighted
    // one is not borrowed.
    EXPECT_EQ(button.backgroundImageForState(UIControlStateSelected), nullptr);
    button.setImageEdgeInsets({0, -15, 0, 0});
    EXPECT_EQ(button.imageEdgeInsets().left, -15);
}

TEST_F(ButtonImagesAndNamedGifTest, ANamedGifResourceGivesItsAnimatedImage) {
    // The lengths, 19 here and 23 for the frame, are given because the bytes contain zeros that
    // would otherwise cut the strings short.
    std::string header("GIF89a\x02\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\xff", 19);
    std::string frame(
        "\x21\xf9\x04\x00\x14\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);
    // The same frame twice gives an animation of two images; the semicolon is the GIF end marker.
    writeResource("spinner.gif", header + frame + frame + ";");
    writeResource("broken.gif", "GIF89a");
    writeResource("both.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 4))));
    // The PNG is 4 by 4 and the GIF 2 by 1, so each lookup below shows its source.
    writeResource("both.gif", header + frame + ";");

    auto animated = UIImage::gifImageNamed("spinner");
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->images().size(), 2u);
    // The named lookup takes a GIF only when no PNG or JPEG has the name.
    auto named = UIImage::imageNamed("spinner");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->images().size(), 2u);
    EXPECT_EQ(UIImage::imageNamed("both")->size(), CGSize(4, 4));
    EXPECT_EQ(UIImage::gifImageNamed("both")->size(), CGSize(2, 1));
    // A file cut off after its signature, a name with no file and an empty name all give null from
    // both lookups.
    for (const char* name : {"broken", "missing", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(UIImage::gifImageNamed(name), nullptr);
        EXPECT_EQ(UIImage::imageNamed(name), nullptr);
    }
}
