/*
 * Checks the frame an aligned image view computes for its image under several content modes, with
 * top alignment off and on. One view is reused throughout, so each setting lasts until it is
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/uikit/UIImage.h"

TEST(AlignedImageViewTest, ScaledImageSitsAtTheTopOnlyWhenAligned) {
    auto view = std::make_shared<AlignedImageView>(CGRect(0, 0, 60, 100));
    EXPECT_EQ(view->imageFrame(), CGRect());
    view->setImage(UIImage::imageWithBitmap(ImageBitmap(30, 20)));

    struct Case {
        UIViewContentMode mode;
        bool alignTop;
        CGRect frame;
    };
    // The 30x20 image fits 60x100 at scale min(2, 5) = 2, giving 60x40 with (100 - 40) / 2 = 30
    // above. Filling takes scale 5 and leaves no spare height to align.
    const Case cases[] = {
        {UIViewContentMode::ScaleAspectFit, false, CGRect(0, 30, 60, 40)},
        {UIViewContentMode::ScaleAspectFit, true, CGRect(0, 0, 60, 40)},
        {UIViewContentMode::ScaleAspectFill, false, CGRect(-45, 0, 150, 100)},
        {UIViewContentMode::ScaleAspectFill, true, CGRect(-45, 0, 150, 100)},
        {UIViewContentMode::Center, true, CGRect(15, 0, 30, 20)},
        {UIViewContentMode::Center, false, CGRect(15, 40, 30, 20)},
        {UIViewContentMode::ScaleToFill, true, CGRect(0, 0, 60, 100)},
    };
    for (const auto& c : cases) {
        view->setContentMode(c.mode);
        view->setAlignTop(c.alignTop);
        EXPECT_EQ(view->imageFrame(), c.frame) << static_cast<int>(c.mode) << " " << c.alignTop;
    }

    // A wide image fitted into a square keeps the top edge, the spare height below it.
    view->setImage(UIImage::imageWithBitmap(ImageBitmap(100, 50)));
    // Top alignment is still on from the last case; the scale is 40/100.
    view->setFrame(CGRect(0, 0, 40, 40));
    view->setContentMode(UIViewContentMode::ScaleAspectFit);
    EXPECT_EQ(view->imageFrame(), CGRect(0, 0, 40, 20));
}
