/*
 * Checks the fade-in of a row's content and the greyed-out form of an image. The fade test starts
 * the animations, inspects them while they are running, then moves the run loop's clock by hand to
 * their end, so no real time passes. The image test builds a small bitmap with known pixels and
 * compares the result byte by byte. Both helpers are also given null, which they must accept.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/lists/AnimationUtils.h"
#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIImageTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {

class RowAndImageHelpersTest : public ViewLayerTest {};

TEST_F(RowAndImageHelpersTest, ARowsContentFadesInOnTheClock) {
    auto cell = std::make_shared<ListBaseViewCell>();
    auto card = std::make_shared<UIShadowView>(CGRect(0, 0, 300, 60));
    cell->contentView()->addSubview(card);
    // The fade applies to the subviews of the main view, so the card has to be registered as such
    // and not merely added to the content view.
    cell->setMainView(card);
    std::shared_ptr<UIView> parts[3];
    for (auto& part : parts) {
        part = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
        card->addSubview(part);
    }

    AnimationUtils::fadeInCellContent(cell);
    auto running = UIViewAnimator::shared().runningAnimations();
    ASSERT_EQ(running.size(), 3u);
    for (std::size_t i = 0; i < running.size(); ++i) {
        SCOPED_TRACE(i);
        // The animation holds its view weakly, hence the lock. The animations are expected in the
        // order the parts were added.
        EXPECT_EQ(running[i].view.lock(), parts[i]);
        EXPECT_EQ(running[i].property, "alpha");
        EXPECT_EQ(std::get<double>(running[i].from), 0);
        EXPECT_EQ(std::get<double>(running[i].to), 1);
        EXPECT_EQ(running[i].duration, 0.75);
        EXPECT_EQ(running[i].delay, 0);
        EXPECT_EQ(running[i].options, unsigned(UIViewAnimationOptionCurveEaseOut));
    }
    // The card itself does not fade; its parts do.
    EXPECT_EQ(card->alpha(), 1);
    RunLoop::main().advance(0.7);
    EXPECT_EQ(UIViewAnimator::shared().runningAnimations().size(), 3u);
    // 0.7 and 0.05 add up to the duration of 0.75. Just before that point all three animations
    // must still be running.
    RunLoop::main().advance(0.05);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(UIViewAnimator::shared().runningAnimations().empty());
    for (const auto& part : parts) EXPECT_EQ(part->alpha(), 1);
}

TEST_F(RowAndImageHelpersTest, APlainCellIsLeftAlone) {
    auto cell = std::make_shared<UITableViewCell>();
    auto child = std::make_shared<UIView>();
    // An opacity of 0.5 is neither the start nor the end of a fade, so either a begun or a
    // finished fade would show.
    child->setAlpha(0.5);
    cell->contentView()->addSubview(child);
    AnimationUtils::fadeInCellContent(cell);
    EXPECT_EQ(child->alpha(), 0.5);
    AnimationUtils::fadeInCellContent(nullptr);
}

TEST_F(RowAndImageHelpersTest, AGreyedOutImageHasNoSaturationAndFortyPercentOpacity) {
    // Six pixels of four bytes each: channel c of pixel i is at i * 4 + c, so the alpha of pixel 5
    // is byte 23.
    ImageBitmap colours(3, 2);
    const std::uint8_t pixels[6][4] = {{255, 0, 0, 255},    {0, 200, 0, 255},  {20, 40, 250, 255},
                                       {250, 200, 10, 255}, {90, 90, 90, 255}, {255, 0, 255, 100}};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c) colours.rgba[i * 4 + c] = pixels[i][c];
    auto photo = UIImage::imageWithBitmap(colours);

    auto grey = UIImageTallyvane::grayedOut(photo);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->size(), photo->size());
    EXPECT_EQ(grey->scale(), photo->scale());
    EXPECT_EQ(grey->imageOrientation(), photo->imageOrientation());
    auto bitmap = grey->bitmap();
    ASSERT_TRUE(bitmap);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::uint8_t* p = &bitmap->rgba[i * 4];
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        // Opacity is scaled, not replaced: 255 becomes 102, and the already translucent 100
        // becomes 40.
        EXPECT_EQ(p[3], std::lround(pixels[i][3] * 0.4));
    }
    // Luminance is kept: green reads lighter than blue, and a grey stays where it was.
    EXPECT_GT(bitmap->rgba[1 * 4], bitmap->rgba[2 * 4]);
    // The colour bytes are not multiplied by the new opacity, which would have turned 90 into 36.
    EXPECT_EQ(bitmap->rgba[4 * 4], 90);

    EXPECT_FALSE(UIImageTallyvane::grayedOut(nullptr));
}

}  // namespace
