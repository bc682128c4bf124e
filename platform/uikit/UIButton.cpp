/*
 * Keeps a button's content per control state, works out its size and layout from that content, and
 * turns touches into control events. Lookups fall back to the normal state, so sizing, layout and
 * the accessibility label follow whatever state the control reports. The label and image view are
 * made on demand, and the last title measurement is kept, all from const methods. The highlighted
 * flag doubles as the record of a tracked touch: the began handler sets it, and the ended and
 * cancelled handlers do nothing without it.
 */
#include "platform/uikit/UIButton.h"

#include <algorithm>
#include <limits>

#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITouch.h"

namespace {
constexpr double kTitleFontSize = 15;
constexpr double kTitlePadding = 6;

// The entry for the state, else the normal state's.
template <class T>
T forState(const std::map<unsigned, T>& entries, UIControlState state) {
    // An entry that exists wins even when it holds an empty title or a null image, so a state can
    // be given no content instead of the normal state's. With neither entry the result is an empty
    // string or a null pointer.
    if (auto it = entries.find(state); it != entries.end()) return it->second;
    if (auto it = entries.find(UIControlStateNormal); it != entries.end()) return it->second;
    return T();
}
}  // namespace

// Setting what is already there changes nothing: a button may set its insets in its own
// layoutSubviews, and asking for another pass each time would never let layout settle.
void UIButton::setTitle(std::string title, UIControlState state) {
    // This looks at the state's own entry, not the fallback: giving the highlighted state the
    // normal state's title still stores it.
    auto found = titles_.find(state);
    if (found != titles_.end() && found->second == title) return;
    titles_[state] = std::move(title);
    invalidateIntrinsicContentSize();
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
    auto found = images_.find(state);
    // Images are compared by object, so a second image with the same pixels counts as a change.
    if (found != images_.end() && found->second == image) return;
    images_[state] = std::move(image);
    invalidateIntrinsicContentSize();
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
    if (insets == contentEdgeInsets_) return;
    contentEdgeInsets_ = insets;
    // Content insets are part of the intrinsic size, so a new layout pass alone would not be
    // enough here.
    invalidateIntrinsicContentSize();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
    if (insets == imageEdgeInsets_) return;
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
    if (insets == titleEdgeInsets_) return;
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

CGSize UIButton::titleSize(const std::string& title, const std::shared_ptr<UIFont>& font) const {
    TextLayout layout;
    int backend = int(layout.backend());
    // One measurement is kept, valid only for the same backend, title and font. The pointer test
    // comes first to spare the fuller font comparison. The font must not be null, as it is
    // dereferenced here and below.
    if (titleMeasure_ && titleMeasure_->backend == backend && titleMeasure_->title == title &&
        (titleMeasure_->font == font || titleMeasure_->font->isEqual(*font)))
        return titleMeasure_->size;
    CGSize size =
        layout.boundingRect(title, font->textFont(), std::numeric_limits<double>::infinity(), 1).size;
    titleMeasure_ = TitleMeasure{title, font, backend, size};
    return size;
}

CGSize UIButton::intrinsicContentSize() const {
    std::string title = titleForState(state());
    CGSize titleSize = CGSizeZero;
    if (!title.empty()) {
        std::shared_ptr<UIFont> font = titleLabel()->font();
        if (!font) font = UIFont::systemFontOfSize(kTitleFontSize);
        titleSize = this->titleSize(title, font);
    }
    auto image = currentImage();
    CGSize imageSize = image ? image->size() : CGSizeZero;
    UIEdgeInsets insets = contentEdgeInsets_;
    // Any non-zero inset, even just a left one, turns this padding off. An 80 by 18 title beside a
    // 20 by 24 image without insets gives 100 by 36: the taller height, 24, plus 6 above and
    // below.
    if (insets == UIEdgeInsetsZero && !title.empty()) insets.top = insets.bottom = kTitlePadding;
    return {titleSize.width + imageSize.width + insets.left + insets.right,
            std::max(titleSize.height, imageSize.height) + insets.top + insets.bottom};
}

std::shared_ptr<UIColor> UIButton::titleColorForState(UIControlState state) const {
    return forState(titleColors_, state);
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const {
    return forState(images_, state);
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const {
    return forState(backgroundImages_, state);
}

std::shared_ptr<UILabel> UIButton::titleLabel() const {
    if (!titleLabel_) titleLabel_ = std::make_shared<UILabel>();
    return titleLabel_;
}

std::shared_ptr<UIImageView> UIButton::imageView() const {
    if (!imageView_) imageView_ = std::make_shared<UIImageView>();
    // Setters and state changes do not push the image into the view; it is refreshed on each call
    // here.
    imageView_->setImage(currentImage());
    return imageView_;
}

void UIButton::layoutSubviews() {
    CGRect content = contentEdgeInsets_.inset(bounds());
    auto image = currentImage();
    if (!image) {
        titleLabel()->setFrame(content);
        return;
    }
    // The image gives way when space is short: 70 points wide in 50 points of content, it gets 50
    // and the title 0. The inner max keeps the width from going negative when the insets exceed
    // the bounds.
    double imageWidth = std::min(image->size().width, std::max(content.width(), 0.0));
    imageView()->setFrame(
        imageEdgeInsets_.inset(CGRect(content.minX(), content.minY(), imageWidth, content.height())));
    // The title starts after the image's width before its insets, so image insets shift the image
    // without moving the title.
    titleLabel()->setFrame(
        CGRect(content.minX() + imageWidth, content.minY(), content.width() - imageWidth, content.height()));
}

std::shared_ptr<UIButton> UIButton::buttonWithTitle(const std::string& title, std::function<void()> tap,
                                                    CGRect frame) {
    auto button = std::make_shared<UIButton>(frame);
    button->setTitle(title, UIControlStateNormal);
    // The empty target ties the action to no other object's lifetime. The button owns `tap`, so a
    // closure holding a strong pointer to the button would keep it alive for good.
    button->addTarget(std::weak_ptr<void>(), std::move(tap), UIControlEventTouchUpInside);
    return button;
}

std::string UIButton::titleForState(UIControlState state) const {
    return forState(titles_, state);
}

std::optional<std::string> UIButton::viewTreeDumpText() const {
    // Reads the normal state's title, so the dump stays the same while the button is highlighted
    // or disabled.
    std::string title = titleForState(UIControlStateNormal);
    if (!title.empty()) return title;
    return std::nullopt;
}

std::string UIButton::defaultAccessibilityLabel() const {
    std::string title = titleForState(state());
    if (!title.empty()) return title;
    auto image = currentImage();
    return image ? image->accessibilityIdentifier() : std::string();
}

bool UIButton::keepsTouchFromAncestorRecognizer(const UIGestureRecognizer& recognizer) const {
    return keepsSingleTapFromAncestorRecognizer(recognizer);
}

void UIButton::touchesBegan(const Touches&, const UIEvent*) {
    if (!isEnabled()) return;
    setHighlighted(true);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIButton::touchesEnded(const Touches& touches, const UIEvent*) {
    if (!isHighlighted()) return;
    // Cleared before the actions run, so they see the button already released. It is also cleared
    // if the button was disabled during the touch, when no action is sent.
    setHighlighted(false);
    auto self = sharedFromThis<UIView>();
    // The first touch alone decides; an empty list or a null touch counts as lifting outside.
    bool inside =
        !touches.empty() && touches.front() && pointInside(touches.front()->locationInView(self), nullptr);
    sendActionsForControlEvents(inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside);
}

void UIButton::touchesCancelled(const Touches&, const UIEvent*) {
    if (!isHighlighted()) return;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEventTouchCancel);
}
