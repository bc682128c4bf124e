/*
 * Builds, styles and animates one option card of a choice list. A subclass's nib builder takes its
 * views from makeParts, may arrange them with layOutAsRow, and hands them to connectOutlets;
 * awakeFromNib then gives the card its resting look. From there select() and deselect() both run
 * through apply, which compares the new state with isSelected_, moves the checkmark when the state
 * differs, redraws icon and texts, and stores the state last. The outlets are weak, so the steps
 * that use them skip a view that is gone.
 */
#include "app/inbox/MultipleChoiceOptionView.h"

#include <initializer_list>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/CGAffineTransform.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
constexpr double kTransitionDuration = 0.15;
constexpr double kOpacityDuration = 0.1;
constexpr double kCheckmarkDuration = 0.15;
// Small but not zero, since a scale of 0 gives a matrix without an inverse. At 0.01 the 20-point
// checkmark is 0.2 points wide, too small to notice when it is shown or hidden.
constexpr double kCheckmarkHiddenScale = 0.01;
constexpr double kDeselectedIconOpacity = 0.35;
const char* const kCheckmarkImageName = "checkmark";
constexpr double kRowIconSize = 40;
constexpr double kRowInset = 15;
constexpr double kCheckmarkSize = 20;
}  // namespace

void MultipleChoiceOptionView::stopLoading(const std::string& name) {
    // Must not return: loadFromNibNamed relies on this to promise its callers a card that is not
    // null.
    ProgramFault::stop("Unable to instantiate " + name);
}

MultipleChoiceOptionView::Parts MultipleChoiceOptionView::makeParts() {
    Parts parts{std::make_shared<UIImageView>(), std::make_shared<UILabel>(), std::make_shared<UILabel>(),
                std::make_shared<UIImageView>()};
    parts.checkmark->setImage(UIImage::imageNamed(kCheckmarkImageName));
    // Matches a card that has not been chosen yet; animateCheckmark also reads this flag to tell
    // that there is nothing to shrink.
    parts.checkmark->setHidden(true);
    // Zero lifts the line limit, so long texts wrap and make their container taller.
    parts.label->setNumberOfLines(0);
    parts.subLabel->setNumberOfLines(0);
    // The list is typed as UIView so that labels and image views can share the loop. With the
    // autoresizing translation left on, each view's frame would turn into constraints that compete
    // with the layout's own.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             parts.checkmark, parts.label, parts.subLabel, parts.imageView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return parts;
}

// Adds the views to the card before activating anything, because a constraint between two views
// needs them to share an ancestor. The text container is only centred, so these constraints give
// the card no height; that has to come from whoever places the card.
MultipleChoiceOptionView::RowLayout MultipleChoiceOptionView::layOutAsRow(const std::shared_ptr<UIView>& card,
                                                                          const Parts& parts) {
    auto container = std::make_shared<UIView>();
    card->addSubview(parts.imageView);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {container});
    card->addSubview(parts.checkmark);
    container->addSubview(parts.label);
    container->addSubview(parts.subLabel);
    // These three are handed back so that a caller can change their constants later without
    // searching the card for them.
    RowLayout row{
        container, parts.imageView->widthAnchor().constraintEqualToConstant(kRowIconSize),
        parts.subLabel->topAnchor().constraintEqualToAnchor(parts.label->bottomAnchor(), 4),
        container->leadingAnchor().constraintEqualToAnchor(parts.imageView->trailingAnchor(), kRowInset)};
    // The icon's height follows its width, so changing the width constraint alone keeps it square.
    // The container takes its height from its texts: title top, 4 points of gap, description
    // bottom. Its trailing margin is 15 + 20 + 10 = 45, as the checkmark covers 15 to 35 points
    // from the edge and 10 stay free.
    NSLayoutConstraint::activateConstraints({
        row.imageViewWidthConstraint,
        row.titleToSubtitleMarginConstraint,
        row.textContainerToImageViewMarginConstraint,
        parts.imageView->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kRowInset),
        parts.imageView->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        parts.imageView->heightAnchor().constraintEqualToAnchor(parts.imageView->widthAnchor()),
        container->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        // Clear of the checkmark without depending on it: a row may move its checkmark.
        container->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(),
                                                            -(kRowInset + kCheckmarkSize + 10)),
        parts.label->topAnchor().constraintEqualToAnchor(container->topAnchor()),
        parts.label->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        parts.label->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
        parts.subLabel->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        parts.subLabel->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
        parts.subLabel->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
        parts.checkmark->topAnchor().constraintEqualToAnchor(card->topAnchor(), kRowInset),
        parts.checkmark->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), -kRowInset),
        parts.checkmark->widthAnchor().constraintEqualToConstant(kCheckmarkSize),
        parts.checkmark->heightAnchor().constraintEqualToConstant(kCheckmarkSize),
    });
    return row;
}

// Keeps weak references only. The views have to be in the card's tree by the time the last Parts
// copy goes, or the outlets turn null.
void MultipleChoiceOptionView::connectOutlets(const Parts& parts) {
    checkmarkImageView_ = parts.checkmark;
    label_ = parts.label;
    subLabel_ = parts.subLabel;
    imageView_ = parts.imageView;
}

// The outlets must be connected by now: styleContent passes over a missing view, and nothing here
// styles it later.
void MultipleChoiceOptionView::awakeFromNib() {
    UIView::awakeFromNib();
    styleCard();
    styleContent();
}

// The shadow falls outside the layer's bounds, so clipping this layer to its rounded corners would
// cut the shadow off as well.
void MultipleChoiceOptionView::styleCard() {
    auto cardLayer = layer();
    cardLayer->setBorderWidth(1);
    cardLayer->setCornerRadius(8);
    cardLayer->setBorderColor(UIColorTallyvane::border());
    cardLayer->setShadowColor(UIColor::blackColor());
    cardLayer->setShadowOffset(CGSize{0, 3});
    cardLayer->setShadowOpacity(0.043F);
    cardLayer->setShadowRadius(3);
}

// The text colours are the ones updateAppearance uses for a selected card, so an untouched card
// shows full-strength texts until its first deselect().
void MultipleChoiceOptionView::styleContent() {
    if (auto title = label()) {
        title->setTextColor(UIColorTallyvane::textHeading());
        title->setFont(UIFontTallyvane::appFontBoldOfSize(16));
    }
    if (auto description = subLabel()) {
        description->setTextColor(UIColorTallyvane::textBody());
        description->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    }
    if (auto icon = imageView()) icon->setClipsToBounds(true);
}

void MultipleChoiceOptionView::deselect() {
    apply(false);
}

void MultipleChoiceOptionView::select() {
    apply(true);
}

void MultipleChoiceOptionView::apply(bool selected) {
    // An unset state differs from both true and false, so the first call gets here whatever it
    // asks for. Repeating a state leaves the checkmark alone but still redraws the rest, which
    // lets a newly set image show. The comparison needs the old value, so the member is written
    // last.
    if (isSelected_ != selected) animateCheckmark(selected);
    updateAppearance(selected);
    isSelected_ = selected;
}

void MultipleChoiceOptionView::updateAppearance(bool selected) {
    if (auto icon = imageView()) {
        // Copied into the animation block, so a later change of the card's images does not affect
        // a transition under way. An image that was never set is null and is passed on as such.
        auto image = selected ? selectedImage_ : deselectedImage_;
        UIView::transition(
            icon, kTransitionDuration, UIViewAnimationOptionTransitionCrossDissolve,
            [icon, image] { icon->setImage(image); }, nullptr);
        UIView::animate(kOpacityDuration,
                        [icon, selected] { icon->setAlpha(selected ? 1 : kDeselectedIconOpacity); });
    }
    // The selected colour differs per label, while both labels share one supporting colour when
    // deselected. A missing label is skipped.
    auto recolour = [selected](const std::shared_ptr<UILabel>& text,
                               std::shared_ptr<UIColor> selectedColour) {
        if (!text) return;
        auto colour = selected ? std::move(selectedColour) : UIColorTallyvane::textSupporting();
        UIView::transition(
            text, kTransitionDuration, UIViewAnimationOptionTransitionCrossDissolve,
            [text, colour] { text->setTextColor(colour); }, nullptr);
    };
    recolour(label(), UIColorTallyvane::textHeading());
    recolour(subLabel(), UIColorTallyvane::textBody());
}

void MultipleChoiceOptionView::animateCheckmark(bool selected) {
    auto checkmark = checkmarkImageView();
    if (!checkmark) return;
    // Covers the first deselect() of a new card, whose checkmark starts hidden and has nothing to
    // shrink.
    if (!selected && checkmark->isHidden()) return;
    // Showing comes before growing, as a hidden view would animate unseen. The small starting
    // scale is set outside the animation block, so the growth runs from 0.01 to 1.
    if (selected) {
        checkmark->setHidden(false);
        checkmark->setTransform(CGAffineTransform::makeScale(kCheckmarkHiddenScale, kCheckmarkHiddenScale));
    }
    double scale = selected ? 1 : kCheckmarkHiddenScale;
    // The completion holds the card weakly, so a running animation does not keep it alive, but
    // holds the checkmark itself, which can still be hidden after the card is gone.
    std::weak_ptr<MultipleChoiceOptionView> weak = sharedFromThis<MultipleChoiceOptionView>();
    UIView::animate(
        kCheckmarkDuration,
        [checkmark, scale] { checkmark->setTransform(CGAffineTransform::makeScale(scale, scale)); },
        [weak, checkmark, selected](bool) {
            if (selected) return;
            // A select() before the shrink ended has shown the checkmark again: it stays.
            auto self = weak.lock();
            // An unset state is not equal to true, so the checkmark is hidden in that case too.
            if (self && self->isSelected_ == true) return;
            checkmark->setHidden(true);
        });
}
