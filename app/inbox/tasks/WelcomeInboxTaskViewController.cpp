/*
 * Shows four option cards, fills them with the task's choices and reports a tap as the card's
 * position. Position ties everything together: images_, optionViews_ and shadowViews_ share one
 * order, and each card's tag is its index in it. setUpBottomView must run before setUpTaskView can
 * fill anything, because it creates the option views. A tap goes through customViewPressed, which
 * updates the marks first and then submits to the inbox page.
 */
#include "app/inbox/tasks/WelcomeInboxTaskViewController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/elements/UIImageTools.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/WelcomeTaskMultipleChoiceOptionView.h"
#include "app/inbox/tasks/WelcomeTaskBottomView.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRectCorner.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(WelcomeInboxTaskViewController);

namespace {
constexpr double kCardCornerRadius = 8;
constexpr double kCardBorderWidth = 1;
constexpr double kOptionBottomInset = 8;
constexpr double kHeaderFontSize = 14;

}  // namespace

WelcomeInboxTaskViewController::WelcomeInboxTaskViewController() {
    // The order must match that of shadowViews_, since the same index picks both image and card.
    // An image that is not found still takes its slot, which keeps the later ones aligned.
    for (const char* name : {"inbox_track", "inbox_submit", "inbox_collect", "inbox_control"}) {
        images_.push_back(UIImage::imageNamed(name));
    }
}

void WelcomeInboxTaskViewController::setUpBottomView() {
    auto objects = UINib::loadNibNamed("WelcomeTaskBottomView", sharedFromThis<NSObject>());
    // A failed load or a view of another type leaves no bottom view, and the set-up stops before
    // any option is made.
    if (!objects.empty()) bottomView_ = std::dynamic_pointer_cast<WelcomeTaskBottomView>(objects.front());
    if (!bottomView_) return;

    for (const auto& header : {bottomView_->individualsHeader(), bottomView_->groupsHeader()}) {
        header->setTextColor(UIColorTallyvane::textSupporting());
        header->setFont(UIFontTallyvane::appFontRegularOfSize(kHeaderFontSize));
    }
    shadowViews_ = {bottomView_->trackView(), bottomView_->submitView(), bottomView_->collectView(),
                    bottomView_->controlView()};
    // All options are made before the cards are configured, because configureShadowView looks up
    // its option by position.
    for (std::size_t i = 0; i < images_.size(); ++i) {
        auto option = WelcomeTaskMultipleChoiceOptionView::loadFromNib();
        option->setSelectedImage(images_[i]);
        // The deselected look is derived from the same image, so no separate grey picture is
        // needed.
        option->setDeselectedImage(UIImageTools::grayscaleImage(images_[i]));
        option->imageView()->setImage(images_[i]);
        // The tags are 28 to 31, clear of the cards' own 0 to 3. viewWithTag also tests the view
        // it is called on, so overlapping numbers could return the card instead of its option.
        option->setTag(optionViewTagBase + static_cast<long>(i));
        optionViews_.push_back(option);
    }
    for (std::size_t i = 0; i < shadowViews_.size(); ++i) configureShadowView(shadowViews_[i], i);
    addBottomView(bottomView_);
}

void WelcomeInboxTaskViewController::configureShadowView(const std::shared_ptr<UIShadowView>& card,
                                                         std::size_t position) {
    card->setCornerRadius(kCardCornerRadius);
    card->setShadowColor(UIColor::clearColor());
    card->setRoundCorners(UIRectCornerAllCorners);
    card->setBorderColor(UIColorTallyvane::cardBorder());
    card->setBorderWidth(kCardBorderWidth);
    // at() throws when the position has no option, so this must not be called before optionViews_
    // is filled.
    const auto& option = optionViews_.at(position);
    card->addSubview(option);
    // The option fills the card except for 8 points at the bottom; its height therefore drives the
    // card's.
    UIViewAutoLayout::pinEdgesToSuperviewEdges(option, UIEdgeInsets{0, 0, kOptionBottomInset, 0});
    // The press handling sits on the card, so the view handed to customViewPressed carries the
    // position as its tag.
    UIViewCustomOnPress::addCustomOnPress(card, sharedFromThis<WelcomeInboxTaskViewController>());
}

void WelcomeInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto data = taskData();
    const Value* list = data ? data->find("choices") : nullptr;
    if (!list || !list->isArray()) return;
    const auto& choices = list->asArray();
    // All or nothing: a single choice that is not a dictionary leaves every card's text and mark
    // as it was.
    if (!std::all_of(choices.begin(), choices.end(),
                     [](const Value& choice) { return choice.isDictionary(); }))
        return;
    auto selected = taskDataString("selected");
    // Only four cards exist: later choices have nowhere to go.
    std::size_t count = std::min(choices.size(), optionViews_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& option = optionViews_[i];
        option->label()->setText(ScriptDataReader::requiredString(choices[i], "text"));
        option->subLabel()->setText(ScriptDataReader::requiredString(choices[i], "description"));
        // Without a stored selection the texts are still filled, but the marks are left alone.
        if (!selected) continue;
        // The stored selection is matched by the choice's "value" string, whereas a tap works with
        // the position.
        if (ScriptDataReader::optionalString(choices[i], "value") == *selected) {
            option->select();
        } else {
            option->deselect();
        }
    }
}

// Position 2 selects the option tagged 30 and deselects 28, 29 and 31. A position outside 0 to 3
// deselects all four.
void WelcomeInboxTaskViewController::selectOption(long position) {
    for (std::size_t i = 0; i < shadowViews_.size(); ++i) {
        if (!shadowViews_[i]) continue;
        auto option = std::dynamic_pointer_cast<MultipleChoiceOptionView>(
            shadowViews_[i]->viewWithTag(optionViewTagBase + static_cast<long>(i)));
        if (!option) continue;
        if (static_cast<long>(i) == position) {
            option->select();
        } else {
            option->deselect();
        }
    }
}

void WelcomeInboxTaskViewController::customViewPressed(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    selectOption(view->tag());
    // The mark has already changed by now, so it shows even when there is no page or task index to
    // submit to.
    auto page = inboxViewController();
    if (page && taskIndex()) page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(view->tag()));
}
