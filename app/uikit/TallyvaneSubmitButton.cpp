/*
 * Paints a capsule button from two layers of colour: a gradient at the bottom of the layer's
 * stack, and the view's background, which changes with the highlight. The style methods set title,
 * background and gradient colours together. Background setters take effect at once, while new
 * gradient colours reach the layer through updateGradientColors() or the applyGradient() of the
 * next layout pass. Layout also refits the gradient and the corner radius to the current size.
 */
#include "app/uikit/TallyvaneSubmitButton.h"

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kTitleFontSize = 14;
constexpr double kTitleAlphaDelay = 0.001;
}  // namespace

TallyvaneSubmitButton::TallyvaneSubmitButton() : TallyvaneSubmitButton(CGRect()) {}

TallyvaneSubmitButton::TallyvaneSubmitButton(const CGRect& frame)
    : UIButton(frame),
      gradient_(std::make_shared<CAGradientLayer>()),
      gradientStartColor_(UIColorTallyvane::brandGreen()),
      gradientEndColor_(UIColorTallyvane::brandGreen()) {
    // Runs this class's version even if a subclass overrides it, as the subclass part does not
    // exist yet.
    TallyvaneSubmitButton::commonInit();
}

void TallyvaneSubmitButton::setNormalBackgroundColor(std::shared_ptr<UIColor> color) {
    normalBackgroundColor_ = std::move(color);
    // Goes through the highlight test, so a normal colour set while the button is held shows only
    // after release.
    updateBackgroundForHighlight();
}

void TallyvaneSubmitButton::setSelectedBackgroundColor(std::shared_ptr<UIColor> color) {
    selectedBackgroundColor_ = std::move(color);
    updateBackgroundForHighlight();
}

void TallyvaneSubmitButton::commonInit() {
    titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(kTitleFontSize));
    titleLabel()->setNumberOfLines(2);
    titleLabel()->setTextAlignment(NSTextAlignment::Center);
    // Clipping lets the corner radius cut the gradient sublayer too; without it the gradient would
    // keep square corners.
    setClipsToBounds(true);
}

void TallyvaneSubmitButton::titleAlphaHack() {
    titleLabel()->setAlpha(1);
}

void TallyvaneSubmitButton::updateBackgroundForHighlight() {
    if (!isHighlighted()) {
        setBackgroundColor(normalBackgroundColor_);
        return;
    }
    setBackgroundColor(selectedBackgroundColor_);
    // Stays empty while no shared_ptr owns the button, and the delayed task then does nothing.
    std::weak_ptr<TallyvaneSubmitButton> weak;
    if (auto self = weak_from_this().lock()) weak = std::static_pointer_cast<TallyvaneSubmitButton>(self);
    // The short delay puts the alpha change after the current highlight handling, so it has the
    // last word on the title's opacity.
    RunLoop::main().after(kTitleAlphaDelay, [weak] {
        if (auto button = weak.lock()) button->titleAlphaHack();
    });
}

void TallyvaneSubmitButton::applySubmitStyle() {
    setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    // The normal background and the title font stay as they were; this style gets its resting face
    // from the gradient.
    setSelectedBackgroundColor(UIColorTallyvane::brandGreen());
    gradientStartColor_ = UIColorTallyvane::brandGreen();
    gradientEndColor_ = UIColorTallyvane::brandGreen();
    updateGradientColors();
}

void TallyvaneSubmitButton::applyRedStyle() {
    setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    setNormalBackgroundColor(UIColorTallyvane::brandRed());
    setSelectedBackgroundColor(UIColorTallyvane::brandRed());
    gradientStartColor_ = UIColorTallyvane::brandRed();
    gradientEndColor_ = UIColorTallyvane::brandRed();
    updateGradientColors();
}

void TallyvaneSubmitButton::applyCancelStyle() {
    setTitleColor(UIColorTallyvane::textSupporting(), UIControlStateNormal);
    // The highlighted state gets the same colour, so the title does not change under a press.
    setTitleColor(UIColorTallyvane::textSupporting(), UIControlStateHighlighted);
    titleLabel()->setFont(UIFontTallyvane::appFontBoldOfSize(kTitleFontSize));
    setNormalBackgroundColor(UIColor::clearColor());
    setSelectedBackgroundColor(UIColor::clearColor());
    // The gradient has to be cleared as well, since it starts out green and lies over the
    // background.
    gradientStartColor_ = UIColor::clearColor();
    gradientEndColor_ = UIColor::clearColor();
    updateGradientColors();
}

void TallyvaneSubmitButton::applySecondaryStyle() {
    setTitleColor(UIColorTallyvane::textHeading(), UIControlStateNormal);
    setTitleColor(UIColorTallyvane::textHeading(), UIControlStateHighlighted);
    setNormalBackgroundColor(UIColorTallyvane::buttonSecondary());
    setSelectedBackgroundColor(UIColorTallyvane::buttonSecondary());
    gradientStartColor_ = UIColorTallyvane::buttonSecondary();
    gradientEndColor_ = UIColorTallyvane::buttonSecondary();
}

void TallyvaneSubmitButton::updateGradientColors() {
    // Leaves the frame alone, so it can run before the first layout.
    gradient_->setColors({gradientStartColor_, gradientEndColor_});
}

void TallyvaneSubmitButton::applyGradient() {
    gradient_->setColors({gradientStartColor_, gradientEndColor_});
    // Sublayers do not resize with their parent layer, so the frame is set again on each layout
    // pass.
    gradient_->setFrame(layer()->bounds());
    gradient_->setLocations({0.0, 1.0});
    // Unit coordinates: from the top edge (0, 0) straight down to the bottom edge (0, 1).
    gradient_->setStartPoint({0, 0});
    gradient_->setEndPoint({0, 1});
    // Index 0 keeps the gradient beneath the title. Later passes reuse the same layer instead of
    // stacking new ones.
    layer()->insertSublayerAtIndex(gradient_, 0);
}

void TallyvaneSubmitButton::setHighlighted(bool highlighted) {
    UIButton::setHighlighted(highlighted);
    // Must follow the superclass call, because the update reads isHighlighted().
    updateBackgroundForHighlight();
}

void TallyvaneSubmitButton::layoutSubviews() {
    UIButton::layoutSubviews();
    // Half the height makes the ends semicircles: a height of 50 gives a radius of 25.
    layer()->setCornerRadius(layer()->frame().size.height / 2);
    applyGradient();
}
