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

TEST_F(ListPagesStylerTest, AttendeeLabelBoldsTheWholeNameCountedInUtf16) {
    auto label = std::make_shared<UILabel>();
    auto boldAt = [&](std::size_t index) {
        return std::any_cast<std::shared_ptr<UIFont>>(
                   label->attributedText()->attributeAtIndex(NSFontAttributeName, index))
            ->isBold();
    };
    ListPagesStyler::styleAddAttendeeLabel(label, "");
    EXPECT_EQ(label->text(), "Add \"\" to Attendees");
    for (std::size_t i = 0; i < label->attributedText()->length(); ++i) EXPECT_FALSE(boldAt(i)) << i;
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::Left);
    EXPECT_EQ(label->textColor(), UIColorTallyvane::brandGreen());

    // "Zoë 😀": the emoji is two UTF-16 units.
    ListPagesStyler::styleAddAttendeeLabel(label, "Zo\xC3\xAB \xF0\x9F\x98\x80");
    EXPECT_EQ(label->text(), "Add \"Zo\xC3\xAB \xF0\x9F\x98\x80\" to Attendees");
    EXPECT_FALSE(boldAt(4));  // the opening quotation mark
    for (std::size_t i = 5; i < 11; ++i) EXPECT_TRUE(boldAt(i)) << i;
    EXPECT_FALSE(boldAt(11));  // the closing one
    EXPECT_EQ(std::any_cast<std::shared_ptr<UIColor>>(
                  label->attributedText()->attributeAtIndex(NSForegroundColorAttributeName, 7)),
              UIColorTallyvane::brandGreen());
}

TEST_F(ListPagesStylerTest, UnreadIndicatorFadesAfterTwoSecondsAndRestartsOpaque) {
    auto label = std::make_shared<UILabel>();
    auto line = std::make_shared<UIView>();
    // The animations of these two views only: an earlier test's may still be running.
    auto running = [&] {
        std::vector<UIViewAnimationRecord> mine;
        for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
            auto view = record.view.lock();
            if (view == label || view == line) mine.push_back(record);
        }
        return mine;
    };
    ListPagesStyler::showUnreadIndicator(label, line);
    EXPECT_EQ(label->alpha(), 0);
    EXPECT_EQ(line->backgroundColor(), UIColorTallyvane::brandGreen());
    ASSERT_EQ(running().size(), 2u);
    for (const auto& record : running()) {
        EXPECT_EQ(record.property, "alpha");
        EXPECT_EQ(std::get<double>(record.from), 1);
        EXPECT_EQ(std::get<double>(record.to), 0);
        EXPECT_EQ(record.delay, 2);
        EXPECT_EQ(record.duration, 4);
        EXPECT_EQ(record.options, unsigned(UIViewAnimationOptionCurveEaseOut));
    }
    RunLoop::main().advance(6);
    EXPECT_TRUE(running().empty());
    ListPagesStyler::showUnreadIndicator(label, line);
    ASSERT_EQ(running().size(), 2u);
    EXPECT_EQ(std::get<double>(running().front().from), 1);
}

TEST_F(ListPagesStylerTest, ViewsAndImageViewsTakeTheirSizeAtTheTimeOfTheCall) {
    auto preview = std::make_shared<UIImageView>(CGRect(4, 5, 10, 80));
    ListPagesStyler::styleReceiptPreviewImage(preview, 300);
    EXPECT_EQ(preview->frame(), CGRect(4, 5, 175, 80));
    ListPagesStyler::styleReceiptPreviewImage(preview, 120);
    EXPECT_EQ(preview->frame(), CGRect(4, 5, 120, 80));
    EXPECT_EQ(preview->layer()->cornerRadius(), 8);

    auto avatar = std::make_shared<UIImageView>();
    ListPagesStyler::styleRoundAvatar(avatar);
    EXPECT_EQ(avatar->layer()->cornerRadius(), 0);
    EXPECT_TRUE(avatar->layer()->masksToBounds());
    auto circle = std::make_shared<UIView>();
    ListPagesStyler::styleCircularView(circle);
    RunLoop::main().runUntilIdle();
    auto mask = std::dynamic_pointer_cast<CAShapeLayer>(circle->layer()->mask());
    ASSERT_TRUE(mask && mask->path());
    for (const auto& element : mask->path()->elements()) EXPECT_EQ(element.radius, 0);

    auto outlined = std::make_shared<UIButton>();
    ListPagesStyler::styleOutlineButton(outlined);
    EXPECT_EQ(outlined->layer()->cornerRadius(), 0);
    outlined->setFrame(CGRect(0, 0, 100, 30));
    ListPagesStyler::styleCardActionButton(outlined);
    EXPECT_EQ(outlined->layer()->cornerRadius(), 15);

    auto thumbnail = std::make_shared<AlignedImageView>();
    thumbnail->setImage(UIImage::imageWithBitmap(ImageBitmap(2, 2)));
    ListPagesStyler::styleReceiptThumbnail(thumbnail, true);
    EXPECT_EQ(thumbnail->image(), nullptr);
    EXPECT_EQ(thumbnail->backgroundColor(), UIColor::whiteColor());
    EXPECT_EQ(thumbnail->layer()->borderWidth(), 1);
    EXPECT_FALSE(thumbnail->alignTop());
    ListPagesStyler::styleReceiptButtonThumbnail(thumbnail, false);
    EXPECT_EQ(thumbnail->image(), nullptr);
    EXPECT_EQ(thumbnail->layer()->borderWidth(), 0);
    EXPECT_TRUE(thumbnail->alignTop());
    EXPECT_EQ(thumbnail->layer()->cornerRadius(), 2.5);

    auto submit = std::make_shared<UIButton>();
    ListPagesStyler::styleSubmitReportButton(submit, false, false);
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_TRUE(submit->isUserInteractionEnabled());
    EXPECT_EQ(submit->titleForState(UIControlStateNormal), "Submit Report");
    EXPECT_EQ(submit->titleColorForState(UIControlStateNormal), UIColorTallyvane::textSupporting());
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::buttonDefault());
    ListPagesStyler::styleSubmitReportButton(submit, true, true);
    EXPECT_TRUE(submit->isHidden());
    EXPECT_EQ(submit->backgroundColor(), UIColorTallyvane::buttonSuccess());
}

TEST_F(ListPagesStylerTest, RowsFromTheirNibs) {
    auto panel = std::dynamic_pointer_cast<TwoChoicePanel>(AppUtils::loadViewFromNib("TwoChoicePanel"));
    ASSERT_NE(panel, nullptr);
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
    ListPagesStyler::styleMenuSectionHeaderCell(header, false);
    EXPECT_EQ(header->titleLabelTopMarginConstraint()->constant(), 15);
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
    ListPagesStyler::applyCardShadow(card, {.radius = 6});
    EXPECT_TRUE(card->shadowColor()->isEqual(*UIColor::colorWithWhite(0, 0.1)));
    EXPECT_EQ(card->shadowOffset(), (CGSize{0, 1}));
    EXPECT_EQ(card->shadowBlurRadius(), 6);
    EXPECT_EQ(card->layer()->shadowOpacity(), 0);

    auto plain = std::make_shared<UIView>();
    ListPagesStyler::applyCardShadow(plain, {0.045f, CGSize{3, 5}, 5});
    EXPECT_TRUE(plain->layer()->shadowColor()->isEqual(*UIColor::blackColor()));
    EXPECT_EQ(plain->layer()->shadowOpacity(), 0.045f);
    EXPECT_EQ(plain->layer()->shadowOffset(), (CGSize{3, 5}));
    EXPECT_EQ(plain->layer()->shadowRadius(), 5);

    ListPagesStyler::applyCardShadow(nullptr);
}
