/*
 * Checks how chips flow into rows inside a container 100 points wide, and how a chip's width
 * follows from its title, font and image. The expected frames rest on chips 28 high with gaps of 5
 * both across and down. The row test fixes widths through a measure callback, while the width test
 * sets none, so that the font decides. Frames are read straight after a change, with no layout
 * call in between, so adding, removing and resizing must leave them current.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/components/tagchips/TagChipView.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/AppHomeFixture.h"

class TagChipViewTest : public AppHomeFixture {
protected:
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& chip : chips->chips()) out.push_back(chip->titleForState(UIControlStateNormal));
        return out;
    }

    std::shared_ptr<TagChipView> chips = std::make_shared<TagChipView>(CGRect(0, 0, 100, 0));
};

TEST_F(TagChipViewTest, ChipsWrapInTheOrderAddedAndKeepTheirFramesCurrent) {
    std::map<std::string, double> widths = {{"a", 40}, {"b", 50}, {"c", 60}, {"d", 30}};
    chips->setWidthMeasure(
        [&widths](const UIButton& chip) { return widths[chip.titleForState(UIControlStateNormal)]; });
    for (const char* title : {"a", "b", "c", "d"}) chips->addChip(title);
    // a and b share the first row (40 + 5 + 50 fits in 100); c starts the second, d joins it.
    const auto& list = chips->chips();
    EXPECT_EQ(list[0]->frame(), CGRect(0, 0, 40, 28));
    EXPECT_EQ(list[1]->frame(), CGRect(45, 0, 50, 28));
    // c would end at 95 + 5 + 60 = 160, so it drops to y = 28 + 5 = 33; d then starts at 60 + 5 =
    // 65 and ends at 95.
    EXPECT_EQ(list[2]->frame(), CGRect(0, 33, 60, 28));
    EXPECT_EQ(list[3]->frame(), CGRect(65, 33, 30, 28));
    EXPECT_EQ(chips->rowCount(), 2u);
    EXPECT_EQ(chips->intrinsicContentSize().height, 61);

    // list is read again after the removals, so it has to refer to the view's live chips: index 1
    // is b before this call and c after it.
    chips->removeChip("b");
    EXPECT_EQ(titles(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(list[1]->frame(), CGRect(0, 33, 60, 28));  // c no longer fits after a
    chips->removeChipView(list[0]);
    EXPECT_EQ(list[0]->frame(), CGRect(0, 0, 60, 28));
    EXPECT_EQ(chips->rowCount(), 1u);
    chips->removeAllChips();
    EXPECT_TRUE(chips->chips().empty());
    EXPECT_TRUE(chips->subviews().empty());
    EXPECT_EQ(chips->intrinsicContentSize().height, 0);
}

TEST_F(TagChipViewTest, RemovingByTitleTakesEveryChipOfThatTitle) {
    chips->addChip("Sam");
    chips->addChip("Ann");
    chips->addChip("Sam");
    chips->removeChip("Sam");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Ann"}));
    chips->removeChip("nobody");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Ann"}));
}

TEST_F(TagChipViewTest, MeasuredWidthsFollowTheTextTheFontAndTheImage) {
    chips->setTextFont(UIFont::systemFontOfSize(10));
    auto plain = chips->addChip("abcd");
    // Four graphemes at 0.5 × 10 points, plus 10 points of padding on either side.
    EXPECT_EQ(plain->frame().width(), 40);
    EXPECT_EQ(plain->titleLabel()->font()->pointSize(), 10);

    writeResource("face.png", *ImageCodec::encodePNG(ImageBitmap(64, 64)));
    auto withImage = chips->addChip("abcd", UIImage::imageNamed("face"));
    // The image adds its side of 20 and a gap of 5 before the title.
    EXPECT_EQ(withImage->frame().width(), 40 + 20 + 5);
    // The image is a square of its own side at the left, whatever the picture's size.
    EXPECT_EQ(withImage->imageView()->frame(), CGRect(10, 4, 20, 20));
    // A wider container lays the same chips out again.
    chips->setFrame(CGRect(0, 0, 300, 0));
    // Side by side the chips need 40 + 5 + 65 = 110, too much for 100 but not for 300, so the
    // second moves up.
    EXPECT_EQ(withImage->frame().minY(), 0);
}
