/*
 * Loads the three kinds of option card from their nibs and checks their look and how select() and
 * deselect() change the checkmark, the picture and the text colours. Running animations are read
 * from the shared animator, and the tests advance the main run loop by hand, so a test can stop in
 * the middle of an animation and call the other method.
 */
#include <gtest/gtest.h>

#include "app/inbox/HorizontalSliderOptionView.h"
#include "app/inbox/VerticalMultipleChoiceOptionView.h"
#include "app/inbox/WelcomeTaskMultipleChoiceOptionView.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Running animations of the checkmark's transform.
int checkmarkAnimations(const MultipleChoiceOptionView& card) {
    int count = 0;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        // A record holds its view weakly: one whose view is gone gives null and does not match the
        // checkmark.
        if (record.view.lock() == card.checkmarkImageView() && record.property == "transform") ++count;
    }
    return count;
}

double checkmarkScale(const MultipleChoiceOptionView& card) {
    // The a component of the transform is its horizontal scale, as long as nothing rotates the
    // view.
    return card.checkmarkImageView()->transform().a;
}

std::shared_ptr<UIImage> pixel() {
    // Each call makes a new image, so comparing the pointers tells which one the card shows.
    return UIImage::imageWithBitmap(ImageBitmap(1, 1));
}
}  // namespace

using OptionViewsTest = ScriptFixture;

TEST_F(OptionViewsTest, EachCardComesFromItsOwnNibWithItsOutletsAndLook) {
    auto vertical = VerticalMultipleChoiceOptionView::loadFromNib();
    auto slider = HorizontalSliderOptionView::loadFromNib();
    auto welcome = WelcomeTaskMultipleChoiceOptionView::loadFromNib();
    for (const std::shared_ptr<MultipleChoiceOptionView>& card :
         std::vector<std::shared_ptr<MultipleChoiceOptionView>>{vertical, slider, welcome}) {
        ASSERT_NE(card->checkmarkImageView(), nullptr);
        EXPECT_EQ(card->label()->textColor(), UIColorTallyvane::textHeading());
        EXPECT_EQ(card->label()->font()->pointSize(), 16);
        EXPECT_TRUE(card->label()->font()->isBold());
        EXPECT_EQ(card->subLabel()->textColor(), UIColorTallyvane::textBody());
        EXPECT_EQ(card->subLabel()->font()->pointSize(), 13);
        EXPECT_TRUE(card->imageView()->clipsToBounds());
        // A new card is neither selected nor deselected: the flag is empty, which is not the same
        // as false.
        EXPECT_EQ(card->index(), -1);
        EXPECT_FALSE(card->isSelected().has_value());
    }
    // The welcome card is left out because it has no border, rounding or shadow.
    for (const std::shared_ptr<MultipleChoiceOptionView>& card :
         std::vector<std::shared_ptr<MultipleChoiceOptionView>>{vertical, slider}) {
        EXPECT_EQ(card->layer()->borderWidth(), 1);
        EXPECT_EQ(card->layer()->cornerRadius(), 8);
        EXPECT_EQ(card->layer()->borderColor(), UIColorTallyvane::border());
        EXPECT_FLOAT_EQ(card->layer()->shadowOpacity(), 0.043F);
        EXPECT_EQ(card->layer()->shadowRadius(), 3);
        EXPECT_EQ(card->layer()->shadowOffset().height, 3);
    }
    EXPECT_EQ(welcome->layer()->borderWidth(), 0);
    EXPECT_EQ(welcome->layer()->cornerRadius(), 0);
    EXPECT_EQ(welcome->layer()->shadowOpacity(), 0);

    EXPECT_NE(vertical->imageViewWidthConstraint(), nullptr);
    EXPECT_NE(vertical->textContainerView(), nullptr);
    EXPECT_NE(vertical->titleToSubtitleMarginConstraint(), nullptr);
    EXPECT_NE(vertical->textContainerToImageViewMarginConstraint(), nullptr);
    EXPECT_NE(slider->subLabelHeightConstraint(), nullptr);
    EXPECT_NE(slider->labelToSubLabelConstraint(), nullptr);
    EXPECT_NE(welcome->textContainerView(), nullptr);
    EXPECT_NE(welcome->textContainerToImageViewMarginConstraint(), nullptr);
}

TEST_F(OptionViewsTest, DeselectingShrinksAShownCheckmarkAndOnlyGreysWhenItIsHidden) {
    // Checkmark shown: it shrinks over 0.15 s and is hidden at the end, at its small scale.
    auto shown = VerticalMultipleChoiceOptionView::loadFromNib();
    // Shown by hand and not by select(), so that no growing animation runs and the count below is
    // of the shrinking alone.
    shown->checkmarkImageView()->setHidden(false);
    shown->deselect();
    EXPECT_EQ(checkmarkAnimations(*shown), 1);
    EXPECT_FALSE(shown->checkmarkImageView()->isHidden());
    RunLoop::main().advance(0.15);
    EXPECT_TRUE(shown->checkmarkImageView()->isHidden());
    EXPECT_DOUBLE_EQ(checkmarkScale(*shown), 0.01);

    // Checkmark hidden: no checkmark animation, only the grey look.
    auto hidden = VerticalMultipleChoiceOptionView::loadFromNib();
    auto grey = pixel();
    hidden->setDeselectedImage(grey);
    hidden->deselect();
    EXPECT_EQ(checkmarkAnimations(*hidden), 0);
    EXPECT_TRUE(hidden->checkmarkImageView()->isHidden());
    EXPECT_EQ(hidden->imageView()->image(), grey);
    EXPECT_DOUBLE_EQ(hidden->imageView()->alpha(), 0.35);
    EXPECT_EQ(hidden->label()->textColor(), UIColorTallyvane::textSupporting());
    EXPECT_EQ(hidden->subLabel()->textColor(), UIColorTallyvane::textSupporting());
    // The flag must now hold false; an empty one would not compare equal.
    EXPECT_EQ(hidden->isSelected(), false);
    // The change of picture is recorded under "transition". Without such a record this stays false
    // and the check fails, as it does for a duration other than 0.15.
    bool iconFades = false;
    for (const auto& record : UIViewAnimator::shared().runningAnimations()) {
        if (record.view.lock() == hidden->imageView() && record.property == "transition") {
            iconFades = record.duration == 0.15;
        }
    }
    EXPECT_TRUE(iconFades);
}

TEST_F(OptionViewsTest, SelectingAgainPlaysNoSecondCheckmarkAnimation) {
    auto card = HorizontalSliderOptionView::loadFromNib();
    auto chosen = pixel();
    card->setSelectedImage(chosen);
    card->select();
    EXPECT_EQ(checkmarkAnimations(*card), 1);
    EXPECT_FALSE(card->checkmarkImageView()->isHidden());
    // The second call finds the card already selected and must not start the growth again, so the
    // count stays 1 while the first animation is still running.
    card->select();
    EXPECT_EQ(checkmarkAnimations(*card), 1);
    RunLoop::main().advance(1);
    EXPECT_DOUBLE_EQ(checkmarkScale(*card), 1);
    EXPECT_EQ(card->imageView()->image(), chosen);
    EXPECT_DOUBLE_EQ(card->imageView()->alpha(), 1);
    EXPECT_EQ(card->label()->textColor(), UIColorTallyvane::textHeading());
    EXPECT_EQ(card->subLabel()->textColor(), UIColorTallyvane::textBody());
    EXPECT_EQ(card->isSelected(), true);
}

TEST_F(OptionViewsTest, ASelectBeforeTheShrinkEndsKeepsTheCheckmarkShown) {
    auto card = VerticalMultipleChoiceOptionView::loadFromNib();
    card->select();
    RunLoop::main().advance(1);
    card->deselect();
    // The shrink takes 0.15 s and is cut off after 0.05 s. The full second after the new select()
    // runs past the moment the shrink would have ended, so an ending that still hid the checkmark
    // would show up in the checks.
    RunLoop::main().advance(0.05);
    card->select();
    RunLoop::main().advance(1);
    EXPECT_FALSE(card->checkmarkImageView()->isHidden());
    EXPECT_DOUBLE_EQ(checkmarkScale(*card), 1);

    // A deselect that stays deselected still hides it.
    card->deselect();
    RunLoop::main().advance(1);
    EXPECT_TRUE(card->checkmarkImageView()->isHidden());
}
