/*
 * Shows a title followed by three dots that fade in and out in turn, a scanning icon and a
 * subtitle below. Subviews are created on first use from the stored texts, fonts and colours, and
 * the setters update both the stored value and the subview, so properties can be set before or
 * after the label is shown. Adding the subviews and their constraints happens once, from make() or
 * from the first move into a superview. startAnimation() and stopAnimation() act on the dots
 * alone.
 */
#include "app/uikit/CapturelyningAnimatedLabel.h"

#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
constexpr double kTextTransitionDuration = 0.2;
constexpr double kDotCycleDuration = 3;
}  // namespace

// Setup runs after construction, because a shared pointer to the label is not available inside its
// own constructor.
std::shared_ptr<CapturelyningAnimatedLabel> CapturelyningAnimatedLabel::make(const CGRect& frame) {
    auto label = std::make_shared<CapturelyningAnimatedLabel>(frame);
    label->setupViews();
    return label;
}

void CapturelyningAnimatedLabel::willMoveToSuperview(const std::shared_ptr<UIView>& newSuperview) {
    // A label made without make() gets its subviews before it is shown.
    if (newSuperview) setupViews();
    UIView::willMoveToSuperview(newSuperview);
}

void CapturelyningAnimatedLabel::setupViews() {
    // Both make() and each move into a superview come here; the flag keeps the subviews and
    // constraints from being added twice.
    if (isSetUp_) return;
    isSetUp_ = true;
    addSubview(containerView());
    UIViewTallyvane::addSubviewsForAutoLayout(containerView(),
                                              {capturelyningLabel(), dot1Label(), dot2Label(), dot3Label(),
                                               scanningIconImageView(), capturelySubtitleLabel()});
    // Constraints can be activated only between views that share an ancestor, so this has to
    // follow the addSubview calls.
    setupConstraints();
}

void CapturelyningAnimatedLabel::setupConstraints() {
    auto container = containerView();
    auto title = capturelyningLabel();
    auto dot1 = dot1Label();
    auto dot2 = dot2Label();
    auto dot3 = dot3Label();
    auto icon = scanningIconImageView();
    auto subtitle = capturelySubtitleLabel();
    // The top row is a chain: title, three dots, icon, each tied to the trailing edge of the one
    // before, so a longer title pushes the rest along. The small negative gaps pull the dots
    // closer together. The first dot sits on the title's baseline, and the other two follow its
    // centre.
    NSLayoutConstraint::activateConstraints({
        container->topAnchor().constraintEqualToAnchor(topAnchor()),
        container->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        container->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        container->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        title->topAnchor().constraintEqualToAnchor(container->topAnchor()),
        title->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        dot1->leadingAnchor().constraintEqualToAnchor(title->trailingAnchor(), -0.5),
        dot1->firstBaselineAnchor().constraintEqualToAnchor(title->firstBaselineAnchor()),
        dot2->leadingAnchor().constraintEqualToAnchor(dot1->trailingAnchor(), -1),
        dot2->centerYAnchor().constraintEqualToAnchor(dot1->centerYAnchor()),
        dot3->leadingAnchor().constraintEqualToAnchor(dot2->trailingAnchor(), -1),
        dot3->centerYAnchor().constraintEqualToAnchor(dot2->centerYAnchor()),
        icon->leadingAnchor().constraintEqualToAnchor(dot3->trailingAnchor(), 8),
        icon->centerYAnchor().constraintEqualToAnchor(title->centerYAnchor()),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 10),
        subtitle->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        // The subtitle ends 8 points below the container's bottom edge.
        subtitle->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor(), 8),
        subtitle->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
    });
}

void CapturelyningAnimatedLabel::setText(std::string text) {
    text_ = std::move(text);
    // The block holds the label weakly and reads text_ when it runs, so it does not keep the label
    // alive and shows the latest stored text. sharedFromThis() needs the label to be owned by a
    // shared pointer.
    std::weak_ptr<CapturelyningAnimatedLabel> weak = sharedFromThis<CapturelyningAnimatedLabel>();
    UIView::transition(
        sharedFromThis<UIView>(), kTextTransitionDuration, UIViewAnimationOptionTransitionCrossDissolve,
        [weak] {
            if (auto self = weak.lock()) self->capturelyningLabel()->setText(self->text_);
        },
        nullptr);
}

void CapturelyningAnimatedLabel::setSubtitle(std::string subtitle) {
    subtitle_ = std::move(subtitle);
    // Visibility follows the text and is set before the cross-dissolve starts. It overrides an
    // earlier setIsCapturelySubtitleVisible(false): a later non-empty subtitle shows the label
    // again.
    setIsCapturelySubtitleVisible(!subtitle_.empty());
    std::weak_ptr<CapturelyningAnimatedLabel> weak = sharedFromThis<CapturelyningAnimatedLabel>();
    UIView::transition(
        sharedFromThis<UIView>(), kTextTransitionDuration, UIViewAnimationOptionTransitionCrossDissolve,
        [weak] {
            if (auto self = weak.lock()) self->capturelySubtitleLabel()->setText(self->subtitle_);
        },
        nullptr);
}

void CapturelyningAnimatedLabel::setAreDotsVisible(bool visible) {
    areDotsVisible_ = visible;
    for (const auto& dot : dots()) dot->setHidden(!visible);
}

// The order matters, since the keyframes in animateDots() pick a dot by its index here.
std::vector<std::shared_ptr<UILabel>> CapturelyningAnimatedLabel::dots() {
    return {dot1Label(), dot2Label(), dot3Label()};
}

void CapturelyningAnimatedLabel::startAnimation() {
    for (const auto& dot : dots()) {
        // A running cycle is replaced, as a new animation of the same properties replaces the
        // layer's earlier one.
        dot->layer()->removeAllAnimations();
        // The dots start transparent and in their initial transform, which is also how the cycle
        // ends, so the first round looks like the later ones.
        dot->setAlpha(0);
        dot->setTransform(initialTransform());
    }
    // Starting shows the dots even if setAreDotsVisible(false) was called earlier.
    setAreDotsVisible(true);
    animateDots(kDotCycleDuration);
}

void CapturelyningAnimatedLabel::animateDots(double duration) {
    // Start and duration are fractions of the whole cycle, and dot is an index into dots().
    struct Keyframe {
        double start;
        double duration;
        int dot;
        bool shown;
    };
    // In a 3-second cycle the dots begin to appear at 0, 0.3 and 0.6 seconds and are all full at
    // 1.35, since each start plus duration is 0.45. They hold until 1.8, begin to fade at 1.8, 2.1
    // and 2.4, and are all gone at 3.0, ready for the repeat.
    static constexpr Keyframe kKeyframes[] = {
        {0.0, 0.45, 0, true}, {0.1, 0.35, 1, true}, {0.2, 0.25, 2, true},
        {0.6, 0.4, 0, false}, {0.7, 0.3, 1, false}, {0.8, 0.2, 2, false},
    };
    auto labels = dots();
    // The cycle repeats until the layers' animations are removed, so there is no completion block.
    UIView::animateKeyframes(
        duration, 0,
        static_cast<unsigned>(UIViewAnimationOptionRepeat) |
            UIViewKeyframeAnimationOptionCalculationModeCubic,
        [&labels] {
            // The blocks refer to the local labels, so they rely on running before
            // animateKeyframes() returns, as they do in UIKit.
            for (const Keyframe& frame : kKeyframes) {
                const auto& dot = labels[frame.dot];
                bool shown = frame.shown;
                UIView::addKeyframe(frame.start, frame.duration, [&dot, shown] {
                    dot->setAlpha(shown ? 1 : 0);
                    dot->setTransform(shown ? CGAffineTransform::identity() : initialTransform());
                });
            }
        },
        nullptr);
}

void CapturelyningAnimatedLabel::stopAnimation() {
    for (const auto& dot : dots()) {
        // The last keyframes leave alpha at 0, so removing the animations alone would make the
        // dots vanish. Restoring alpha and transform leaves three still dots after the title,
        // unless they are hidden.
        dot->setAlpha(1);
        dot->setTransform(CGAffineTransform::identity());
        dot->layer()->removeAllAnimations();
    }
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::makeLabel(const std::string& text) const {
    auto label = std::make_shared<UILabel>();
    label->setBackgroundColor(UIColor::clearColor());
    label->setText(text);
    // Font and colour are the ones stored at this moment; setTextFont() and setTextColor() bring
    // existing labels up to date later.
    label->setFont(textFont_);
    label->setTextColor(textColor_);
    return label;
}

void CapturelyningAnimatedLabel::setTextColor(std::shared_ptr<UIColor> color) {
    textColor_ = std::move(color);
    // The getters create labels that do not exist yet, and the dots change with the title so the
    // row looks like one text. The subtitle has its own setters.
    for (const auto& label : {capturelyningLabel(), dot1Label(), dot2Label(), dot3Label()})
        label->setTextColor(textColor_);
}

void CapturelyningAnimatedLabel::setTextFont(std::shared_ptr<UIFont> font) {
    textFont_ = std::move(font);
    for (const auto& label : {capturelyningLabel(), dot1Label(), dot2Label(), dot3Label()})
        label->setFont(textFont_);
}

void CapturelyningAnimatedLabel::setSubtitleColor(std::shared_ptr<UIColor> color) {
    subtitleColor_ = std::move(color);
    capturelySubtitleLabel()->setTextColor(subtitleColor_);
}

void CapturelyningAnimatedLabel::setSubtitleFont(std::shared_ptr<UIFont> font) {
    subtitleFont_ = std::move(font);
    capturelySubtitleLabel()->setFont(subtitleFont_);
}

void CapturelyningAnimatedLabel::setIsScanningIconVisible(bool visible) {
    isScanningIconVisible_ = visible;
    scanningIconImageView()->setHidden(!visible);
}

void CapturelyningAnimatedLabel::setIsCapturelySubtitleVisible(bool visible) {
    isCapturelySubtitleVisible_ = visible;
    capturelySubtitleLabel()->setHidden(!visible);
}

std::shared_ptr<UIView> CapturelyningAnimatedLabel::containerView() {
    if (!containerView_) {
        containerView_ = std::make_shared<UIView>();
        // The container is pinned to the label's edges by constraints, and autoresizing
        // constraints would conflict with those.
        containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return containerView_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::capturelyningLabel() {
    if (!capturelyningLabel_) capturelyningLabel_ = makeLabel(text_);
    return capturelyningLabel_;
}

// Each dot is a label of its own because alpha and transform apply to a whole view; dots inside
// the title's text could not fade one by one.
std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot1Label() {
    if (!dot1Label_) dot1Label_ = makeLabel(".");
    return dot1Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot2Label() {
    if (!dot2Label_) dot2Label_ = makeLabel(".");
    return dot2Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::dot3Label() {
    if (!dot3Label_) dot3Label_ = makeLabel(".");
    return dot3Label_;
}

std::shared_ptr<UILabel> CapturelyningAnimatedLabel::capturelySubtitleLabel() {
    if (!capturelySubtitleLabel_) {
        capturelySubtitleLabel_ = std::make_shared<UILabel>();
        capturelySubtitleLabel_->setBackgroundColor(UIColor::clearColor());
        capturelySubtitleLabel_->setText(subtitle_);
        capturelySubtitleLabel_->setFont(subtitleFont_);
        capturelySubtitleLabel_->setTextColor(subtitleColor_);
        // Zero means no line limit, so a long subtitle wraps within the container's width and
        // grows downward.
        capturelySubtitleLabel_->setNumberOfLines(0);
    }
    return capturelySubtitleLabel_;
}

std::shared_ptr<UIImageView> CapturelyningAnimatedLabel::scanningIconImageView() {
    if (!scanningIconImageView_) {
        scanningIconImageView_ = std::make_shared<UIImageView>();
        scanningIconImageView_->setImage(UIImage::imageNamed("icon-scanning"));
        // Center draws the icon at its own size, without stretching it to the view's bounds.
        scanningIconImageView_->setContentMode(UIViewContentMode::Center);
    }
    return scanningIconImageView_;
}
