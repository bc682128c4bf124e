/*
 * Places and paints a pill that runs off the right edge of the screen. Each draw pass positions
 * the button from the screen size, builds the pill and label, applies the stored text, and last
 * aligns the button to its superview. The layout rests on width_, height_ and the vertical
 * padding, which setUp stores. Touches change only the pill's colour here; the rest of touch
 * handling is left to the base class.
 */
#include "app/uikit/ScrollButton.h"

#include <algorithm>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITouch.h"

namespace {
constexpr double kVerticalMarginShare = 0.22;
constexpr double kTextSize = 11;
const char* const kIconName = "icon-scroll-button";
}  // namespace

ScrollButton::ScrollButton(double width, double height)
    : FloatingActionButton(std::max(height, width)),
      backgroundLayer_(std::make_shared<CALayer>()),
      label_(std::make_shared<UILabel>()) {
    setUp(width, height);
}

ScrollButton::ScrollButton(const CGRect& frame)
    : FloatingActionButton(std::max(frame.size.height, frame.size.width)),
      backgroundLayer_(std::make_shared<CALayer>()),
      label_(std::make_shared<UILabel>()) {
    setUp(width_, height_);
}

void ScrollButton::setUp(double width, double height) {
    height_ = height;
    width_ = width;
    // The padding follows the screen height: on a screen 844 points high it is 0.22 * 844 =
    // 185.68.
    setPaddingY(kVerticalMarginShare * UIScreen::mainScreen().bounds().size.height);
}

// A null view is ignored. The button passes a shared pointer to itself, so a shared_ptr must
// already own it.
void ScrollButton::add(const std::shared_ptr<UIView>& view) {
    if (view) view->addSubview(sharedFromThis<UIView>());
}

void ScrollButton::drawRect(const CGRect&) {
    layer()->setShouldRasterize(true);
    // A rasterised layer defaults to scale 1, which would look blurred on a high-density screen.
    layer()->setRasterizationScale(UIScreen::mainScreen().scale());
    resetPosition(0);
    buildLayers();
    // The first buildLayers call replaces the label, so the stored text has to be applied after
    // it.
    setButtonText(buttonText_);
    alignToSuperviewTrailingEdge();
}

// With width 80, height 32, no insets and offset 0 on a 390 by 844 screen, x is 390 - 80 = 310 and
// y is 844 - 32 - 185.68 = 626.32. A larger offset moves the button up.
void ScrollButton::updateFrame(double bottomOffset) {
    CGSize screen = UIScreen::mainScreen().bounds().size;
    UIEdgeInsets insets = safeAreaInsets();
    double side = size();
    setFrame(CGRect(screen.width - (width_ + insets.right),
                    screen.height - (height_ + bottomOffset + insets.bottom) - paddingY(), side, side));
}

void ScrollButton::resetPosition(double bottomOffset) {
    updateFrame(bottomOffset);
    setTransform(CGAffineTransform::makeScale(1, 1));
}

// Replaces only the x position, since the superview may be narrower than the screen. Without a
// superview the screen-based position stays.
void ScrollButton::alignToSuperviewTrailingEdge() {
    auto parent = superview();
    if (!parent) return;
    CGRect current = frame();
    double side = size();
    setFrame(CGRect(parent->bounds().size.width - (width_ + safeAreaInsets().right), current.origin.y, side,
                    side));
}

void ScrollButton::buildLayers() {
    // The host views are made once: every draw pass would otherwise stack a fresh set over the
    // last one.
    if (!backgroundHost_) {
        backgroundHost_ = std::make_shared<UIView>();
        addSubview(backgroundHost_);
    }
    backgroundHost_->setFrame(layer()->bounds());
    // For 80 by 32 the pill is 112 long, so its rounded right end lies in the 32 points beyond the
    // 80 that show.
    backgroundLayer_->setFrame(CGRect(0, 0, width_ + height_, height_));
    backgroundLayer_->setBackgroundColor(UIColorTallyvane::brandGreen());
    backgroundLayer_->setCornerRadius(height_ / 2);
    // Adding a layer that is already there moves it rather than duplicating it, so repeated draws
    // keep one pill.
    backgroundHost_->layer()->addSublayer(backgroundLayer_);

    if (!labelHost_) {
        labelHost_ = std::make_shared<UIView>();
        label_ = std::make_shared<UILabel>();
        labelHost_->addSubview(label_);
        addSubview(labelHost_);
    }
    // The shift centres the text on the visible part: the label is 112 wide and starts at -16, so
    // its middle is at 40, half of the 80 points that show.
    labelHost_->setFrame(CGRect(-height_ / 2, 0, width_, height_));
    label_->setFrame(backgroundLayer_->frame());
    label_->setTextAlignment(NSTextAlignment::Center);
    label_->setFont(UIFontTallyvane::appFontRegularOfSize(kTextSize));
    label_->setTextColor(UIColor::whiteColor());
}

// May be called before the first draw, because the text is kept and applied again then.
void ScrollButton::setButtonText(const std::string& text) {
    buttonText_ = text;
    auto icon = UIImage::imageNamed(kIconName);
    if (icon) icon = icon->imageWithRenderingMode(UIImageRenderingMode::AlwaysTemplate);
    auto font = UIFontTallyvane::appFontRegularOfSize(kTextSize);
    double iconHeight = icon ? icon->size().height : 0;
    // Raises the text to the middle of the icon. An icon 21 high with a descender of -2 gives (21
    // - 11) / 2 + 1 = 6.
    double baselineOffset = (iconHeight - kTextSize) / 2 - font->descender() / 2;

    // Two spaces, the icon, two spaces, then the text; the inserted parts carry no attributes.
    NSMutableAttributedString result("  \xEF\xBF\xBC  " + text);
    // The three escaped bytes are a single character, so the prefix counts 2 + 1 + 2 = 5 and the
    // icon's place is index 2. Empty text leaves a run of length 0.
    const std::size_t prefix = 5;
    NSRange run{prefix, result.length() - prefix};
    result.addAttribute(NSFontAttributeName, font, run);
    result.addAttribute(NSBaselineOffsetAttributeName, baselineOffset, run);
    if (icon) result.addAttribute(NSAttachmentAttributeName, icon, NSRange{2, 1});
    label_->setAttributedText(std::move(result));
}

bool ScrollButton::isSingleTap(const Touches& touches) {
    return touches.size() == 1 && touches.front() && touches.front()->tapCount() == 1;
}

// A touch with several fingers, or the second tap of a double tap, leaves the colour unchanged.
void ScrollButton::touchesBegan(const Touches& touches, const UIEvent*) {
    if (isSingleTap(touches)) backgroundLayer_->setBackgroundColor(tintColor());
}

void ScrollButton::touchesEnded(const Touches& touches, const UIEvent* event) {
    FloatingActionButton::touchesEnded(touches, event);
    // The base's colour would leave the pill blue until the next draw pass; the pill is green.
    backgroundLayer_->setBackgroundColor(UIColorTallyvane::brandGreen());
}
