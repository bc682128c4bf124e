/*
 * Checks the static styling helpers for list pages against plain views, buttons, image views and
 * rows loaded from nibs. Each test builds a view, calls a helper and reads back frames, layer
 * values or constraint constants. Several helpers derive their result from the view's size when
 * they are called, so the order of sizing and styling decides the outcome. The last test follows
 * the card shadow, which is stored in different places depending on the type of view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/runtime/AppUtils.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/SectionHeaderViewCell.h"
#include "app/uikit/TwoChoicePanel.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/components/alignedimageview/AlignedImageView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/uikit/StylerImageNames.h"

class ListPagesStylerTest : public AppHomeFixture {};

TEST_F(ListPagesStylerTest, ViewsAndImageViewsTakeTheirSizeAtTheTimeOfTheCall) {
    auto preview = std::make_shared<UIImageView>(CGRect(4, 5, 10, 80));
    // The requested width is capped: 300 becomes 175, while 120 in the next call is taken as it
    // is. Origin and height stay as they were, and calling again replaces the earlier width.
    ListPagesStyler::styleReceiptPreviewImage(preview, 300);
    EXPECT_EQ(preview->frame(), CGRect(4, 5, 175, 80));
    ListPagesStyler::styleReceiptPreviewImage(preview, 120);
    EXPECT_EQ(preview->frame(), CGRect(4, 5, 120, 80));
    EXPECT_EQ(preview->layer()->cornerRadius(), 8);

    // Created without a frame, so a radius taken from its size comes out as 0. A caller that wants
    // a round avatar has to size it before styling it.
    auto avatar = std::make_shared<UIImageView>();
    ListPagesStyler::styleRoundAvatar(avatar);
    EXPECT_EQ(avatar->layer()->cornerRadius(), 0);
    EXPECT_TRUE(avatar->layer()->masksToBounds());
    auto circle = std::make_shared<UIView>();
    ListPagesStyler::styleCircularView(circle);
    // The run loop is drained before the mask is read, so work that the helper may have put off is
    // done by then. The view still has no size, hence radii of 0.
    RunLoop::main().runUntilIdle();
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(circle->layer()->mask());
    ASSERT_TRUE(mask && mask->path());
    for (const auto& element : mask->path()->elements()) EXPECT_EQ(element.radius, 0);

    auto outlined = std::make_shared<UIButton>();
    ListPagesStyler::styleOutlineButton(outlined);
    EXPECT_EQ(outlined->layer()->cornerRadius(), 0);
    // With a height of 30 the radius becomes 30 / 2 = 15, whereas the call before it found no size
    // and set 0.
    outlined->setFrame(CGRect(0, 0, 100, 30));
    ListPagesStyler::styleCardActionButton(outlined);
    EXPECT_EQ(outlined->layer()->cornerRadius(), 15);

    auto thumbnail = std::make_shared<AlignedImageView>();
    // Starts with a picture so that the null checks below prove that styling clears it.
    thumbnail->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    ListPagesStyler::styleReceiptThumbnail(thumbnail, true);
    EXPECT_EQ(thumbnail->image(), nullptr);
    EXPECT_EQ(thumbnail->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(thumbnail->layer()->borderWidth(), 1);
    EXPECT_FALSE(thumbnail->alignTop());
    // Restyles the same view with the other flag value, so the border width and the top alignment
    // left by the first helper must both be overwritten, not merely left unset.
    ListPagesStyler::styleReceiptButtonThumbnail(thumbnail, false);
    EXPECT_EQ(thumbnail->image(), nullptr);
    EXPECT_EQ(thumbnail->layer()->borderWidth(), 0);
    EXPECT_TRUE(thumbnail->alignTop());
    EXPECT_EQ(thumbnail->layer()->cornerRadius(), 2.5);
}

TEST_F(ListPagesStylerTest, RowsFromTheirNibs) {
    auto panel = std::dynamic_pointer_cast<TwoChoicePanel>(AppUtils::loadViewFromNib("TwoChoicePanel"));
    ASSERT_NE(panel, nullptr);
    // Both halves of the panel must meet the same expectations, so a nib change to one button
    // alone shows up here.
    for (const auto& [button, height] :
         {std::pair{panel->leftButton(), panel->leftButtonHeightConstraint()},
          std::pair{panel->rightButton(), panel->rightButtonHeightConstraint()}}) {
        EXPECT_EQ(height->constant(), 36);
        EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 5, 0, 5}));
        EXPECT_EQ(button->titleLabel()->lineBreakMode(), NSLineBreakMode::ByTruncatingTail);
    }

    auto header = std::dynamic_pointer_cast<SectionHeaderViewCell>(
        UINib::nibWithNibName("SectionHeaderViewCell")->instantiateWithOwner(nullptr).at(0));
    ASSERT_NE(header, nullptr);
    ListPagesStyler::styleMenuSectionHeaderCell(header, true);
    EXPECT_EQ(header->titleLabelTopMarginConstraint()->constant(), 30);
    EXPECT_EQ(header->titleLabelBottomMarginConstraint()->constant(), 10);
    // The flag moves the top margin between 30 and 15. Going from true to false on one cell shows
    // that the smaller value is written back, as a reused cell needs.
    ListPagesStyler::styleMenuSectionHeaderCell(header, false);
    EXPECT_EQ(header->titleLabelTopMarginConstraint()->constant(), 15);
    // Changing the constant doesn't move the label by itself; the layout pass turns it into the
    // frame checked next.
    header->layoutIfNeeded();
    EXPECT_EQ(header->titleLabel()->frame().origin.y, 15);

    ListPagesStyler::styleSettingsSectionHeaderCell(header);
    EXPECT_EQ(header->topMarginConstraint()->constant(), 15);
    EXPECT_EQ(header->mainView()->shadowBlurRadius(), 0);
    EXPECT_TRUE(header->titleLabel()->font()->isBold());
    EXPECT_EQ(header->titleLabel()->font()->pointSize(), 14);
}

// The card shadow goes where the view draws it: a UIShadowView paints it (its layer keeps no
// shadow), any other view casts it from its layer.
TEST_F(ListPagesStylerTest, TheCardShadowIsPaintedByACardAndCastByTheLayerOfAnyOtherView) {
    auto card = std::make_shared<UIShadowView>();
    // Sets just the radius, so the colour of black at 0.1 alpha and the offset of (0, 1) are the
    // defaults of the shadow argument.
    ListPagesStyler::applyCardShadow(card, {.radius = 6});
    EXPECT_TRUE(card->shadowColor()->isEqual(*UIColor::colorWithWhite(0, 0.1)));
    EXPECT_EQ(card->shadowOffset(), (CGSize{0, 1}));
    EXPECT_EQ(card->shadowBlurRadius(), 6);
    EXPECT_EQ(card->layer()->shadowOpacity(), 0);

    auto plain = std::make_shared<UIView>();
    ListPagesStyler::applyCardShadow(plain, {0.045f, CGSize{3, 5}, 5});
    // On a plain view the strength goes into the layer's opacity and the colour stays fully opaque
    // black. Putting 0.045 into both would multiply them and make the shadow almost vanish.
    EXPECT_TRUE(plain->layer()->shadowColor()->isEqual(*UIColor::blackColor()));
    EXPECT_EQ(plain->layer()->shadowOpacity(), 0.045f);
    EXPECT_EQ(plain->layer()->shadowOffset(), (CGSize{3, 5}));
    EXPECT_EQ(plain->layer()->shadowRadius(), 5);

    // A null view is accepted and ignored; the test passes by getting past this call.
    ListPagesStyler::applyCardShadow(nullptr);
}
