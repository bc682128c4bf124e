/*
 * Shows a row of round pictures that overlap, with an optional counter bubble at its right end.
 * The usual order is reset(), then setAvatars(), then setOverflowCount(): reset() hides the
 * picture bubbles, setAvatars() fills hidden ones before it builds more, and the counter is
 * appended last. Picture bubbles and the counter share the arranged subviews and are told apart by
 * their first subview, an image view or a label.
 */
#include "app/uikit/AvatarBubblesView.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

namespace {
// Negative spacing makes neighbours overlap by 8 points: three bubbles of 24 take 3 * 24 - 2 * 8 =
// 56 points.
constexpr double kBubbleSpacing = -8;
constexpr double kNumberBorderWidth = 2;
constexpr double kSingleDigitNudge = -0.75;
const char* const kPlaceholderImage = "avatar_default";

void pinSquare(const std::shared_ptr<UIView>& view, double side) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({view->widthAnchor().constraintEqualToConstant(side),
                                             view->heightAnchor().constraintEqualToConstant(side)});
}
}  // namespace

AvatarBubblesView::AvatarBubblesView() : AvatarBubblesView(CGRect()) {}

AvatarBubblesView::AvatarBubblesView(const CGRect& frame) : UIStackView(frame) {
    configureStack();
}

void AvatarBubblesView::configureStack() {
    setAxis(UILayoutConstraintAxis::Horizontal);
    setAlignment(UIStackViewAlignment::Center);
    setDistribution(UIStackViewDistribution::FillProportionally);
    setSpacing(kBubbleSpacing);
    setContentMode(UIViewContentMode::ScaleToFill);
}

std::shared_ptr<UIView> AvatarBubblesView::numberBubbleView() {
    if (numberBubbleView_) return numberBubbleView_;
    auto bubble = std::make_shared<UIView>();
    pinSquare(bubble, iconDiameter_);
    bubble->layer()->setCornerRadius(iconDiameter_ / 2);
    bubble->layer()->setBorderWidth(kNumberBorderWidth);
    bubble->layer()->setBorderColor(UIColorTallyvane::border());
    bubble->setBackgroundColor(UIColorTallyvane::background());

    auto label = std::make_shared<UILabel>();
    label->setFont(UIFontTallyvane::appFontRegularOfSize(numberTextSize_));
    UIViewTallyvane::addSubviewsForAutoLayout(bubble, {label});
    numberViewHorizontalConstraint_ =
        label->centerXAnchor().constraintEqualToAnchor(bubble->centerXAnchor(), 0);
    NSLayoutConstraint::activateConstraints(
        {label->centerYAnchor().constraintEqualToAnchor(bubble->centerYAnchor()),
         numberViewHorizontalConstraint_});
    numberBubbleView_ = bubble;
    return numberBubbleView_;
}

void AvatarBubblesView::reset() {
    // The getter builds the counter if there is none yet, so the diameter and text size must be
    // set before the first reset(). The counter leaves the row before the loop below and so is not
    // hidden, which matters because setOverflowCount() does not unhide it.
    removeArrangedSubview(numberBubbleView());
    // In UIKit, removeArrangedSubview() ends the stack's layout of a view but leaves it a subview,
    // so it must also be taken out of its superview.
    numberBubbleView_->removeFromSuperview();
    for (const auto& view : arrangedSubviews()) view->setHidden(true);
}

// The picture must stay the first subview of its bubble, since this test and setAvatars() look
// nowhere else.
bool AvatarBubblesView::isAvatarBubble(const std::shared_ptr<UIView>& view) const {
    return view && !view->subviews().empty() &&
           std::dynamic_pointer_cast<UIImageView>(view->subviews().front()) != nullptr;
}

std::shared_ptr<UIView> AvatarBubblesView::newAvatarBubble() {
    auto bubble = std::make_shared<UIView>();
    pinSquare(bubble, iconDiameter_);
    bubble->layer()->setCornerRadius(iconDiameter_ / 2);
    bubble->setBackgroundColor(UIColorTallyvane::background());

    // The picture is smaller than its bubble by the border: 24 - 4 = 20, which leaves a 2-point
    // ring of background around it.
    double pictureDiameter = iconDiameter_ - iconBorder_;
    auto picture = std::make_shared<UIImageView>();
    bubble->addSubview(picture);
    pinSquare(picture, pictureDiameter);
    picture->layer()->setCornerRadius(pictureDiameter / 2);
    picture->setClipsToBounds(true);
    NSLayoutConstraint::activateConstraints(
        {picture->centerXAnchor().constraintEqualToAnchor(bubble->centerXAnchor()),
         picture->centerYAnchor().constraintEqualToAnchor(bubble->centerYAnchor())});

    insertArrangedSubview(bubble, 0);
    return bubble;
}

bool AvatarBubblesView::showsOverflowBubble() const {
    const auto& arranged = arrangedSubviews();
    return !arranged.empty() && !isAvatarBubble(arranged.back());
}

void AvatarBubblesView::setAvatars(const std::vector<std::optional<std::string>>& avatars) {
    // The entries are taken from last to first because new bubbles go in at index 0. With two
    // hidden bubbles and entries A, B, C, C takes the right one, B the left one, and A gets a new
    // bubble in front. Visible bubbles are not reused, so without reset() the new pictures would
    // join the old ones.
    for (auto entry = avatars.rbegin(); entry != avatars.rend(); ++entry) {
        std::shared_ptr<UIView> bubble;
        const auto& arranged = arrangedSubviews();
        for (auto candidate = arranged.rbegin(); candidate != arranged.rend(); ++candidate) {
            if ((*candidate)->isHidden() && isAvatarBubble(*candidate)) {
                bubble = *candidate;
                break;
            }
        }
        if (!bubble) bubble = newAvatarBubble();
        auto picture = bubble->subviews().empty()
                           ? nullptr
                           : std::dynamic_pointer_cast<UIImageView>(bubble->subviews().front());
        if (!picture) {
            DAVOLogManager::logInfo("Avatar Bubbles: Inner avatar image view not found.");
            continue;
        }
        UIImageViewLoading::loadImage(picture, *entry, std::string(kPlaceholderImage), false, false);
        bubble->setHidden(false);
    }
    // Bringing the views forward from left to right puts each bubble above its left neighbour. The
    // loop runs over a copy, apart from the view order it changes.
    auto arranged = arrangedSubviews();
    for (const auto& view : arranged) bringSubviewToFront(view);
}

void AvatarBubblesView::setOverflowCount(long count) {
    // A counter that is already showing stays as it is; reset() is what takes it out.
    if (count < 1) return;
    auto bubble = numberBubbleView();
    // Only one digit is shown: 9 gives "+9", while 10 and above give a bare "+".
    bool singleDigit = count <= 9;
    if (auto label = std::dynamic_pointer_cast<UILabel>(
            bubble->subviews().empty() ? nullptr : bubble->subviews().front())) {
        label->setText(singleDigit ? "+" + std::to_string(count) : "+");
    }
    // The constraint exists because numberBubbleView() ran above. The small negative offset moves
    // "+9" left of centre, and a bare "+" goes back to the exact centre.
    numberViewHorizontalConstraint_->setConstant(singleDigit ? kSingleDigitNudge : 0);
    addArrangedSubview(bubble);
}
