/*
 * Draws a push button whose colours, gradient, padding, border and width the scripts can set. The
 * setters remember the normal look, buttonTouchDown paints the pressed one over it, and
 * buttonTouchUp restores it from the remembered values. Width changes pass through minWidth_ and
 * maxWidth_, with horizontalAnchor_ deciding which edge stays put, and the gradient is drawn again
 * afterwards. layoutSubviews then places the picture and the title inside the padding. Make
 * instances with button(), since the setup needs an object already held by a shared_ptr.
 */
#include "app/elements/StyledButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/elements/DAVOTextAlignment.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/UIImageTools.h"
#include "app/elements/UIViewDrawing.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

namespace {
constexpr double kDisabledImageAlpha = 0.1;
// Space around the image and the title when the button shows both.
constexpr double kImageAndTitleInset = 5;
// The label's size when no font was set on it.
constexpr double kDefaultTitleFontSize = 17;

CGRect insetBy(const CGRect& rect, double amount) {
    return CGRect(rect.minX() + amount, rect.minY() + amount, rect.width() - 2 * amount,
                  rect.height() - 2 * amount);
}
}  // namespace

std::shared_ptr<StyledButton> StyledButton::button() {
    auto made = std::make_shared<StyledButton>();
    made->initWithFrame(CGRect());
    return made;
}

void StyledButton::initWithFrame(const CGRect& frame) {
    setFrame(frame);
    setClipsToBounds(true);
    // Size and style are only stored here; the label's font changes once setFontSize or
    // setFontStyle calls reloadFont.
    fontSize_ = 10;
    fontStyle_ = 1;
    titleLabel()->setTextAlignment(NSTextAlignment::Center);
    titleLabel()->setNumberOfLines(1);
    setPaddingTop(2, 5, 2, 5);
    imageView()->setContentMode(UIViewContentMode::ScaleAspectFit);
    setBackgroundColor(ElementStyle::callShared(&ElementStyle::styledButtonGrey));
    setBorderRadius(0);
    setBorderWidth(0, UIColor::blackColor());
    // Must follow setBackgroundColor, which fills an empty pressed colour with the normal one.
    // Without a shared style this leaves the pressed colour null, and the next background colour
    // set becomes the pressed colour as well.
    onClickBackgroundColor_ = ElementStyle::callShared(&ElementStyle::disabledGray);
    setFontColor(UIColor::blackColor());
    backgroundGradientStartColor_ = UIColor::clearColor();
    backgroundGradientEndColor_ = UIColor::clearColor();
    // Limits this wide leave ordinary widths unchanged until the scripts set their own.
    minWidth_ = -static_cast<double>(std::numeric_limits<float>::max());
    maxWidth_ = static_cast<double>(std::numeric_limits<float>::max());
    titleLabel()->setLineBreakMode(NSLineBreakMode::ByClipping);
    // Weak, because the button keeps these handlers itself: a strong pointer in them would keep
    // the button alive for good.
    std::weak_ptr<StyledButton> weak = sharedFromThis<StyledButton>();
    addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->buttonTouchDown();
        },
        UIControlEventTouchDown);
    // Release inside, release outside and cancel are all covered, so the pressed look does not
    // stay behind however the touch ends.
    addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->buttonTouchUp();
        },
        UIControlEventTouchUpInside | UIControlEventTouchUpOutside | UIControlEventTouchCancel);
}

void StyledButton::setFontColor(std::shared_ptr<UIColor> color) {
    originalFontColor_ = color;
    setTitleColor(std::move(color), UIControlStateNormal);
}

void StyledButton::setFontSize(double size) {
    fontSize_ = size;
    reloadFont();
}

void StyledButton::setFontStyle(int style) {
    fontStyle_ = style;
    reloadFont();
}

void StyledButton::reloadFont() {
    auto font = ElementStyle::fontForStyle(fontStyle_, fontSize_);
    titleLabel()->setFont(font);
}

// Records the colour that buttonTouchUp goes back to, then paints it through the base class. Code
// that wants a passing colour must call UIButton::setBackgroundColor directly, or the normal
// colour is lost.
void StyledButton::setBackgroundColor(std::shared_ptr<UIColor> color) {
    originalBackgroundColor_ = color;
    if (!onClickBackgroundColor_) onClickBackgroundColor_ = color;
    UIButton::setBackgroundColor(std::move(color));
}

void StyledButton::setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                     std::shared_ptr<UIColor> endColor, int direction) {
    if (!topColor || !endColor) return;
    backgroundGradientStartColor_ = std::move(topColor);
    backgroundGradientEndColor_ = std::move(endColor);
    gradientDirection_ = direction;
    drawGradient(false);
}

// Nothing is drawn now; the colours show at the next press. If either colour is null, the earlier
// gradient stays.
void StyledButton::setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                            std::shared_ptr<UIColor> endColor,
                                                            int direction) {
    if (!topColor || !endColor) return;
    onClickBackgroundGradientStartColor_ = std::move(topColor);
    onClickBackgroundGradientEndColor_ = std::move(endColor);
    onClickGradientDirection_ = direction;
}

void StyledButton::drawGradient(bool pressed) {
    if (pressed) {
        UIViewDrawing::drawGradientWithStartColor(*this, onClickBackgroundGradientStartColor_,
                                                  onClickBackgroundGradientEndColor_,
                                                  onClickGradientDirection_);
    } else {
        UIViewDrawing::drawGradientWithStartColor(*this, backgroundGradientStartColor_,
                                                  backgroundGradientEndColor_, gradientDirection_);
    }
}

void StyledButton::setPaddingTop(float top, float right, float bottom, float left) {
    // The arguments run clockwise but UIEdgeInsets goes top, left, bottom, right: a call with (1,
    // 2, 3, 4) becomes {1, 4, 3, 2}.
    setContentEdgeInsets(UIEdgeInsets{top, left, bottom, right});
    setNeedsLayout();
}

void StyledButton::setTextOverflow(int overflow) {
    switch (overflow) {
        case 1:
            titleLabel()->setLineBreakMode(NSLineBreakMode::ByClipping);
            break;
        case 2:
            titleLabel()->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
            break;
        case 3:
            titleLabel()->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
            break;
        default:
            break;
    }
}

void StyledButton::setTextMaxLines(int lines) {
    // Zero lifts the limit, as UILabel defines it.
    titleLabel()->setNumberOfLines(lines);
}

// Also moves the anchor, so whichever of setTextAlignment and setAnchor is called last decides the
// edge kept in a resize. Unknown codes change nothing.
void StyledButton::setTextAlignment(int alignment) {
    if (alignment != DAVOTextAlignmentRight && alignment != DAVOTextAlignmentLeft &&
        alignment != DAVOTextAlignmentCenterHorizontal)
        return;
    titleLabel()->setTextAlignment(DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(alignment));
    horizontalAnchor_ = DAVOUtils::anchorFromTextAlignment(alignment);
}

// Codes 1 and 3 leave the horizontal anchor as it was, 2 and 4 are stored, and any other code
// resets it to 0.
void StyledButton::setAnchor(int anchor) {
    if (anchor == 1 || anchor == 3) return;
    horizontalAnchor_ = anchor == 2 || anchor == 4 ? anchor : 0;
}

void StyledButton::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    layer()->setBorderColor(std::move(color));
    layer()->setBorderWidth(width);
}

void StyledButton::setBorderRadius(float radius) {
    layer()->setCornerRadius(radius);
}

void StyledButton::setMinWidth(double width) {
    minWidth_ = width;
    resizeFrameWithLimits();
    drawGradient(false);
}

void StyledButton::setMaxWidth(double width) {
    maxWidth_ = width;
    resizeFrameWithLimits();
    drawGradient(false);
}

void StyledButton::resizeAccordingToText() {
    if (hasTextAndImage()) {
        DAVOLogManager::logAlert("Cannot resize an button containing an image.");
        return;
    }
    auto font = titleLabel()->font();
    if (!font) font = UIFont::systemFontOfSize(kDefaultTitleFontSize);
    // Measured with unlimited width, so the text is not wrapped to the button's present size.
    CGRect text = TextLayout().boundingRect(titleForState(UIControlStateNormal), font->textFont(),
                                            std::numeric_limits<double>::infinity());
    UIEdgeInsets insets = contentEdgeInsets();
    // Text 40 wide with padding 5 on both sides needs 50; a minimum of 60 raises that to 60. The
    // maximum is applied last, so it wins over a larger minimum.
    double width = std::min(std::max(text.width() + insets.left + insets.right, minWidth_), maxWidth_);
    double height = text.height() + insets.top + insets.bottom;
    CGRect old = frame();
    // Anchor 4 keeps the left edge, any other value the right one. A frame at x 10 and 100 wide
    // that shrinks to 60 stays at 10 with anchor 4, and otherwise moves to 10 + 100 - 60 = 50.
    double x = horizontalAnchor_ == 4 ? old.minX() : old.minX() + old.width() - width;
    setFrame(CGRect(x, old.minY(), width, height));
    resizeFrameWithLimits();
    drawGradient(false);
}

void StyledButton::resizeFrameWithLimits() {
    CGRect old = frame();
    double width = std::min(std::max(old.width(), minWidth_), maxWidth_);
    double x = horizontalAnchor_ == 4 ? old.minX() : old.minX() + old.width() - width;
    setFrame(CGRect(x, old.minY(), width, old.height()));
}

bool StyledButton::simulateClick() {
    // No touch down is sent, so the pressed look is not shown; buttonTouchUp runs as one of the
    // handlers for this event and repaints the normal look.
    sendActionsForControlEvents(UIControlEventTouchUpInside);
    return true;
}

// The picture is also set for the selected and highlighted states, so it does not change while the
// button is pressed.
void StyledButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
    UIButton::setImage(image, state);
    UIButton::setImage(image, UIControlStateSelected);
    UIButton::setImage(std::move(image), UIControlStateHighlighted);
    setNeedsLayout();
}

void StyledButton::setEnabled(bool enabled) {
    if (!enabled) {
        // Faded from the normal picture each time, so disabling repeatedly does not fade it
        // further. The base setImage is used because the override would put the faded picture on
        // the selected and highlighted states too.
        if (auto normal = imageForState(UIControlStateNormal))
            UIButton::setImage(UIImageTools::imageWithAlpha(normal, kDisabledImageAlpha),
                               UIControlStateDisabled);
    }
    UIButton::setEnabled(enabled);
}

bool StyledButton::hasTextAndImage() const {
    return !titleForState(UIControlStateNormal).empty() && imageView()->image() != nullptr;
}

void StyledButton::buttonTouchDown() {
    // The base setter leaves originalBackgroundColor_ untouched, so buttonTouchUp can still
    // restore it.
    if (onClickBackgroundColor_) UIButton::setBackgroundColor(onClickBackgroundColor_);
    if (onClickFontColor_) setTitleColor(onClickFontColor_, UIControlStateNormal);
    drawGradient(true);
}

void StyledButton::buttonTouchUp() {
    UIButton::setBackgroundColor(originalBackgroundColor_);
    if (onClickFontColor_) setTitleColor(originalFontColor_, UIControlStateNormal);
    drawGradient(false);
}

void StyledButton::layoutSubviews() {
    // The base class lays out first; the frames set below then replace its own.
    UIButton::layoutSubviews();
    CGRect content = contentEdgeInsets().inset(bounds());
    if (hasTextAndImage() && content.width() != 0 && content.height() != 0) {
        // The picture's column is as wide as the content is high, but at most half its width.
        // Content of 100 by 30 gives min(50, 30) = 30: after the inset of 5 the picture has 20 by
        // 20, and the title 60 by 20 of the remaining 70.
        auto imageWidth = static_cast<double>(std::floor(std::min(
            static_cast<float>(content.width()) * 0.5f, std::floor(static_cast<float>(content.height())))));
        imageView()->setFrame(insetBy(CGRect(content.minX(), content.minY(), imageWidth, content.height()),
                                      kImageAndTitleInset));
        titleLabel()->setFrame(insetBy(CGRect(content.minX() + imageWidth, content.minY(),
                                              content.width() - imageWidth, content.height()),
                                       kImageAndTitleInset));
        return;
    }
    // Without both a title and a picture, or with no room inside the padding, the label takes the
    // whole content area.
    titleLabel()->setFrame(content);
}
