/*
 * Lays out option cards side by side in a scroll view and keeps track of the chosen one.
 * setUpOptions has addOption build a card per choice, spaces them, forces a layout and then shifts
 * a short row towards the middle. Each card reports its taps to customViewPressed, which moves the
 * choice and tells the delegate. The chosen index is shared by building, tapping and removing, so
 * the strip must be emptied with removeOptions before it is filled again.
 */
#include "app/inbox/InboxHorizontalSliderView.h"

#include <algorithm>

#include "app/elements/UIImageTools.h"
#include "app/inbox/HorizontalSliderDelegate.h"
#include "app/inbox/HorizontalSliderOptionView.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewAutoLayout.h"

namespace {
// A short row stands this much left of the exact centre, twice over.
constexpr double kCentringSlack = 20;

}  // namespace

std::shared_ptr<InboxHorizontalSliderView> InboxHorizontalSliderView::make(const CGRect& frame) {
    auto strip = std::make_shared<InboxHorizontalSliderView>(frame);
    strip->setUp();
    return strip;
}

void InboxHorizontalSliderView::setUp() {
    internalView_ = std::make_shared<UIView>();
    setAlwaysBounceHorizontal(true);
    setShowsHorizontalScrollIndicator(false);
    // Cards that reach past the strip's edges stay visible instead of being cut off there.
    setClipsToBounds(false);
    // The content view is the scrollable content: the cards give it its width, and it is as
    // high as the strip unless a card needs more, which the strip then follows.
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {internalView_});
    auto fill = internalView_->heightAnchor().constraintEqualToAnchor(heightAnchor());
    // At 999 this equality gives way to the required constraints of a taller card instead of
    // conflicting with them.
    fill->setPriority(UILayoutPriorityRequired - 1);
    NSLayoutConstraint::activateConstraints({
        internalView_->topAnchor().constraintEqualToAnchor(topAnchor()),
        internalView_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        internalView_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        internalView_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
        fill,
    });
    // Starts at the minimum of 144; updateHeight changes the constant of this same constraint
    // later.
    heightConstraint_ = heightAnchor().constraintEqualToConstant(minimumOptionViewHeight_);
    heightConstraint_->setActive(true);
}

void InboxHorizontalSliderView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // Comes after the base class's pass, so that the frames it measures are up to date.
    updateHeight();
}

void InboxHorizontalSliderView::updateHeight() {
    // Both ends start at 0, so the strip's own origin is part of the extent. A subview from -6 to
    // 150 gives 156, while one from 0 to 120 gives 120 and the minimum of 144 wins. The cards
    // count through the content view that holds them.
    double top = 0;
    double bottom = 0;
    for (const auto& view : subviews()) {
        top = std::min(top, view->frame().minY());
        bottom = std::max(bottom, view->frame().maxY());
    }
    if (heightConstraint_) heightConstraint_->setConstant(std::max(bottom - top, minimumOptionViewHeight_));
}

void InboxHorizontalSliderView::setUpOptions(const Value::Array& choices,
                                             const std::optional<std::vector<std::string>>& images,
                                             const std::optional<std::string>& selectedValue,
                                             bool flexibleLabelSpacing) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        addOption(choices, images, i, selectedValue, flexibleLabelSpacing);
    }
    // Without cards there is nothing to distribute, and front() below needs at least one.
    if (arrayOfViews_.empty()) return;
    UIViewAutoLayout::distributeViewsAlongAxis(arrayOfViews_, UILayoutConstraintAxis::Horizontal,
                                               NSLayoutAttribute::CenterY, optionMargin_, false, false);
    UIViewAutoLayout::alignAxisToSuperviewAxis(arrayOfViews_.front(), NSLayoutAttribute::CenterY);

    // The cards went into the content view: the strip lays out again for its content size.
    setNeedsLayout();
    // The widths read next are frames, which show the new cards only after this forced pass.
    layoutIfNeeded();
    double slack = frame().width() - internalView_->frame().width();
    // A row 283 wide in a strip 343 wide leaves 60, so the inset is (60 - 20) / 2 = 20, where
    // exact centring would give 30. A row that fills the strip leaves the inset as it is.
    if (slack > 0) setContentInset(UIEdgeInsets{0, (slack - kCentringSlack) / 2, 0, 0});
}

void InboxHorizontalSliderView::addOption(const Value::Array& choices,
                                          const std::optional<std::vector<std::string>>& images,
                                          std::size_t index, const std::optional<std::string>& selectedValue,
                                          bool flexibleLabelSpacing) {
    // An index past the end throws here, before a card is created.
    const Value& choice = choices.at(index);
    auto card = HorizontalSliderOptionView::loadFromNib();
    UIViewTallyvane::addSubviewsForAutoLayout(internalView_, {card});
    // Pinned to the content view at top and bottom, a card that needs more height pushes the
    // content view, and through it the strip, to grow.
    NSLayoutConstraint::activateConstraints({
        card->widthAnchor().constraintEqualToConstant(optionWidth_),
        card->topAnchor().constraintEqualToAnchor(internalView_->topAnchor()),
        card->bottomAnchor().constraintEqualToAnchor(internalView_->bottomAnchor()),
    });

    auto text = ScriptDataReader::optionalString(choice, "text");
    // The whole card is one accessibility element, read out by its title.
    card->setIsAccessibilityElement(true);
    card->setAccessibilityLabel(text.value_or(""));
    card->label()->setText(text.value_or(""));

    if (auto description = ScriptDataReader::optionalString(choice, "description")) {
        card->subLabel()->setText(*description);
    } else {
        // Closes up the room of the missing description: the gap of 4 and the height of 32,
        // together 36 points.
        card->labelToSubLabelConstraint()->setConstant(0);
        card->subLabelHeightConstraint()->setConstant(0);
        layoutIfNeeded();
    }

    if (flexibleLabelSpacing) {
        // Read before the constraint is switched off, because the card refers to it weakly and it
        // may be gone afterwards. The gap is 4, or 0 if the description was missing, and becomes
        // the least distance instead of the exact one.
        double gap = card->labelToSubLabelConstraint()->constant();
        card->labelToSubLabelConstraint()->setActive(false);
        card->subLabel()
            ->topAnchor()
            .constraintGreaterThanOrEqualToAnchor(card->label()->bottomAnchor(), gap)
            ->setActive(true);
    }

    // The coloured and the grey icon tell chosen and unchosen cards apart, so the checkmark is
    // hidden. A card beyond the end of the names keeps its checkmark.
    if (images && index < images->size()) {
        auto image = UIImage::imageNamed((*images)[index]);
        card->setSelectedImage(image);
        card->setDeselectedImage(UIImageTools::grayscaleImage(image));
        card->imageView()->setImage(image);
        card->checkmarkImageView()->setHidden(true);
    }

    // This position is how customViewPressed recognises the card and what the delegate is told.
    card->setIndex(static_cast<long>(index));
    arrayOfViews_.push_back(card);
    UIViewCustomOnPress::addCustomOnPress(card, sharedFromThis<InboxHorizontalSliderView>());

    // With no selected value given, the card keeps the state it was loaded in and the chosen index
    // is not touched.
    if (!selectedValue) return;
    // A choice without a "value" compares unequal to any string, even an empty one, and is
    // deselected.
    if (ScriptDataReader::optionalString(choice, "value") == *selectedValue) {
        card->select();
        selectedSliderOptionIndex_ = static_cast<long>(index);
    } else {
        card->deselect();
    }
}

void InboxHorizontalSliderView::removeOptions() {
    for (const auto& card : arrayOfViews_) card->removeFromSuperview();
    arrayOfViews_.clear();
    // A leftover index would mislead the next tap: with 1 still stored, tapping the new card 1
    // would count as a repeat and not select it.
    selectedSliderOptionIndex_ = -1;
    // setUpOptions sets an inset for short rows alone, so a wide row after a short one would
    // otherwise keep the old shift.
    setContentInset(UIEdgeInsets{});
}

void InboxHorizontalSliderView::customViewPressed(const std::shared_ptr<UIView>& view) {
    auto card = std::dynamic_pointer_cast<MultipleChoiceOptionView>(view);
    if (!card) return;
    // Looks change just when the choice moves. With card 0 chosen, a tap on card 2 deselects the
    // others, selects card 2 and stores 2; a second tap skips all this.
    if (card->index() != selectedSliderOptionIndex_) {
        for (const auto& other : arrayOfViews_) {
            if (other == view) continue;
            if (auto option = std::dynamic_pointer_cast<MultipleChoiceOptionView>(other)) option->deselect();
        }
        card->select();
        selectedSliderOptionIndex_ = card->index();
    }
    // Outside the condition, so a repeated tap is reported as well. The delegate is held weakly,
    // and when it is gone the choice still changes but nobody is told.
    if (auto delegate = sliderDelegate()) delegate->didSelectSliderOption(selectedSliderOptionIndex_);
}
