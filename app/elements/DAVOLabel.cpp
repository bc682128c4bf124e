/*
 * Wraps a UILabel and adds vertical alignment, which UILabel lacks, by resizing the label's frame.
 * Two rectangles are therefore in play: frame_ is the box the layout assigned, while the label's
 * own frame may be cut down to the height of its text. Changes to text, font, line limit or layout
 * end in handleAlignment, which measures the text again and places the label. Font size, style and
 * weight are stored separately, and reloadFont builds one font from them.
 */
#include "app/elements/DAVOLabel.h"

#include <limits>

#include "app/elements/DAVOTextAlignment.h"
#include "app/elements/ElementStyle.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(DAVOLabel);

namespace {
// Whole points from a script number: fractions cut, negative and NaN sizes 0.
std::int32_t wholePoints(double size) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // gives 0.
    if (!(size > 0)) return 0;
    // Checked before the cast, because converting an out-of-range double to an integer is
    // undefined. A size of 14.9 passes both tests and becomes 14.
    if (size >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(size);
}
}  // namespace

bool DAVOLabel::init() {
    if (!DAVOElement::init()) return false;
    auto made = std::make_shared<UILabel>();
    setView(made);
    label_ = made;
    made->setTextAlignment(NSTextAlignment::Center);
    // White with alpha 0, so whatever lies behind the label shows through.
    made->setBackgroundColor(UIColor::colorWithWhite(1, 0));
    // Zero means no line limit, so text wraps onto as many lines as it needs.
    made->setNumberOfLines(0);
    made->setLineBreakMode(NSLineBreakMode::ByClipping);
    // Gives the alignment methods a box to work from before the first layout arrives.
    frame_ = made->frame();
    made->setText("");
    auto font = made->font() ? made->font() : UILabel::defaultFont();
    // Taken from the label's font so that a style or weight set before any size keeps the size
    // already shown.
    fontSize_ = wholePoints(font->pointSize());
    // UIKit labels ignore touches by default; the tap recogniser needs this.
    made->setUserInteractionEnabled(true);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // A weak reference, since the label holds the recogniser and a strong one could keep the
    // element alive through its own view.
    std::weak_ptr<DAVOElement> weak = shared_from_this();
    tap->addTarget(std::weak_ptr<void>(weak), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto self = weak.lock()) self->callOnClickHandler();
    });
    made->addGestureRecognizer(tap);
    return true;
}

bool DAVOLabel::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::SetText:
        case DAVOElementOperation::GetValue:
        case DAVOElementOperation::SetValue:
        case DAVOElementOperation::SetFontColor:
        case DAVOElementOperation::SetFontSize:
        case DAVOElementOperation::SetFontWeight:
        case DAVOElementOperation::SetBackgroundColor:
            return true;
        default:
            return DAVOElement::answers(operation);
    }
}

void DAVOLabel::setText(const std::string& text) {
    if (auto shown = label()) shown->setText(text);
    // New text may need a different height, so top and bottom alignment must be worked out again.
    handleAlignment();
}

Value DAVOLabel::getValue() {
    auto shown = label();
    return shown ? Value(shown->text()) : Value();
}

bool DAVOLabel::setValue(const Value& value) {
    // Strings, numbers and booleans show their description; any other kind of value clears the
    // text. The call reports success either way.
    bool shown = value.isString() || value.isNumber() || value.isBool();
    setText(shown ? value.description() : "");
    return true;
}

void DAVOLabel::setLayoutWithX(double x, double y, double width, double height) {
    DAVOElement::setLayoutWithX(x, y, width, height);
    // Must be stored before handleAlignment, which places bottom-aligned and vertically centred
    // text from it.
    frame_ = CGRect(x, y, width, height);
    handleAlignment();
}

void DAVOLabel::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (auto shown = label()) shown->setBackgroundColor(std::move(color));
}

// One number sets one of two independent axes: a vertical value leaves the horizontal choice as it
// was, and the reverse. An unknown value changes neither.
void DAVOLabel::setTextAlignment(int alignment) {
    switch (alignment) {
        case DAVOTextAlignmentTop:
        case DAVOTextAlignmentBottom:
        case DAVOTextAlignmentCenterVertical:
            verticalTextAlignment_ = alignment;
            break;
        case DAVOTextAlignmentRight:
        case DAVOTextAlignmentLeft:
        case DAVOTextAlignmentCenterHorizontal:
        case DAVOTextAlignmentJustify:
            horizontalTextAlignment_ = alignment;
            break;
        default:
            break;
    }
    handleAlignment();
}

void DAVOLabel::handleAlignment() {
    auto shown = label();
    if (!shown) return;
    switch (horizontalTextAlignment_) {
        case DAVOTextAlignmentRight:
            shown->setTextAlignment(NSTextAlignment::Right);
            break;
        case DAVOTextAlignmentLeft:
            shown->setTextAlignment(NSTextAlignment::Left);
            break;
        case DAVOTextAlignmentJustify:
            shown->setTextAlignment(NSTextAlignment::Justified);
            break;
        // Centre serves both the explicit horizontal centre and any value not listed.
        default:
            shown->setTextAlignment(NSTextAlignment::Center);
            break;
    }
    switch (verticalTextAlignment_) {
        case DAVOTextAlignmentTop:
            alignTop();
            break;
        case DAVOTextAlignmentBottom:
            alignBottom();
            break;
        case DAVOTextAlignmentCenterVertical:
            alignCenterVertical();
            break;
        // With no recognised vertical alignment the label's frame is left as it is.
        default:
            break;
    }
}

double DAVOLabel::textHeight() const {
    auto shown = label();
    if (!shown) return 0;
    // The height is unbounded so that a frame already shrunk by an earlier alignment cannot cap
    // the measurement. The width is the label's current one, because it decides where lines wrap.
    CGRect bounds(0, 0, shown->frame().width(), std::numeric_limits<double>::max());
    return shown->textRectForBounds(bounds, shown->numberOfLines()).height();
}

// UILabel centres its text vertically within its frame, so a frame exactly as tall as the text
// leaves no gap above it.
void DAVOLabel::alignTop() {
    auto shown = label();
    if (!shown) return;
    CGRect current = shown->frame();
    shown->setFrame(CGRect(current.minX(), current.minY(), current.width(), textHeight()));
}

void DAVOLabel::alignCenterVertical() {
    // Restores the full layout box, undoing any shrinking, and leaves the vertical centring to
    // UILabel.
    if (auto shown = label()) shown->setFrame(frame_);
}

void DAVOLabel::alignBottom() {
    auto shown = label();
    if (!shown) return;
    CGRect current = shown->frame();
    double height = textHeight();
    // The bottom edge comes from frame_, not from the current frame, so repeated calls land in the
    // same place. A box at y 100 with height 60 and text 20 high puts the label at y 140, its
    // bottom edge still at 160.
    shown->setFrame(
        CGRect(current.minX(), frame_.minY() + frame_.height() - height, current.width(), height));
}

void DAVOLabel::setTextOverflow(int overflow) {
    auto shown = label();
    if (!shown) return;
    // Only 3 and 2 are special; every other number clips, as a new label does.
    if (overflow == 3) {
        shown->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    } else if (overflow == 2) {
        shown->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    } else {
        shown->setLineBreakMode(NSLineBreakMode::ByClipping);
    }
}

void DAVOLabel::setTextMaxLines(int lines) {
    if (auto shown = label()) shown->setNumberOfLines(lines);
    // The line limit affects the measured height, so the frame has to be fitted again.
    handleAlignment();
}

void DAVOLabel::setFontColor(std::shared_ptr<UIColor> color) {
    if (auto shown = label()) shown->setTextColor(std::move(color));
}

void DAVOLabel::setFontSize(double size) {
    fontSize_ = wholePoints(size);
    reloadFont();
}

void DAVOLabel::setFontStyle(int style) {
    fontStyle_ = style;
    reloadFont();
}

void DAVOLabel::setFontWeight(int weight) {
    fontWeight_ = weight;
    reloadFont();
}

void DAVOLabel::reloadFont() {
    auto font = ElementStyle::fontForStyle(fontStyle_, fontSize_);
    // Weight 2 replaces the styled font entirely, so the style has no visible effect while it is
    // set. The style stays stored and returns once another weight is chosen.
    if (fontWeight_ == 2) font = UIFont::systemFontOfSize(fontSize_, UIFontWeight::Light);
    if (auto shown = label()) shown->setFont(std::move(font));
    // Another font changes the text height even when the text is the same.
    handleAlignment();
}

void DAVOLabel::setBorderRadius(float radius) {
    auto shown = label();
    if (!shown) return;
    shown->layer()->setCornerRadius(radius);
    // Without masking, the corner radius would not cut the label's drawn content.
    shown->layer()->setMasksToBounds(true);
}

void DAVOLabel::setBorderWidth(float width, std::shared_ptr<UIColor> color) {
    auto shown = label();
    if (!shown) return;
    shown->layer()->setBorderWidth(width);
    shown->layer()->setBorderColor(std::move(color));
}

// Stores a horizontal anchor only: 1 and 3 leave the present one untouched, 2 and 4 are kept, and
// other numbers reset it to 0.
void DAVOLabel::setAnchor(int anchor) {
    if (anchor == 1 || anchor == 3) return;
    horizontalAnchor_ = anchor == 2 || anchor == 4 ? anchor : 0;
}

void DAVOLabel::resizeAccordingToText() {
    auto shown = label();
    if (!shown) return;
    auto font = shown->font() ? shown->font() : UILabel::defaultFont();
    // The unlimited width means no line is wrapped for lack of room, so the box is as wide as the
    // longest line.
    CGRect text =
        TextLayout().boundingRect(shown->text(), font->textFont(), std::numeric_limits<double>::infinity());
    CGRect current = shown->frame();
    // Anchor 4 keeps the left edge and the others keep the right one. With a frame at x 10, 100
    // wide, and text 40 wide, anchor 4 stays at x 10, while the others move to x 70 so the right
    // edge remains at 110. frame_ still holds the layout box.
    double x = horizontalAnchor_ == 4 ? current.minX() : current.minX() + current.width() - text.width();
    shown->setFrame(CGRect(x, current.minY(), text.width(), text.height()));
}
