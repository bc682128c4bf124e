/*
 * Fills a card strip from a task's data and carries taps back to the inbox page. setUpBottomView
 * creates the strip and makes this controller its delegate; setUpTaskView then fills it, and does
 * nothing with the choices while there is no strip. A tap comes back through
 * didSelectSliderOption, which hands the page the task's index and the card's position.
 */
#include "app/inbox/HorizontalSliderInboxTaskViewController.h"

#include <algorithm>
#include <vector>

#include "app/inbox/InboxHorizontalSliderView.h"
#include "app/inbox/InboxViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UIViewAutoLayout.h"

namespace {
constexpr double kSliderBottomInset = 10;
}  // namespace

std::string HorizontalSliderInboxTaskViewController::getImagePathFromKey(const std::string&) {
    // Only a programming error gets here: a slider task without icons.
    ProgramFault::stop(
        "Uncaught exception 'HorizontalSliderException', reason: 'You must implement getImagePathFromKey in "
        "a "
        "subclass'");
}

void HorizontalSliderInboxTaskViewController::didSelectSliderOption(long index) {
    // With no page or no task index the tap is dropped. The index is tested for presence, not for
    // its value, so task 0 submits too.
    auto page = inboxViewController();
    if (page && taskIndex()) page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(index));
}

void HorizontalSliderInboxTaskViewController::setUpBottomView() {
    horizontalSlider_ = InboxHorizontalSliderView::make();
    auto wrapper = std::make_shared<UIView>();
    wrapper->setTranslatesAutoresizingMaskIntoConstraints(false);
    wrapper->setBackgroundColor(UIColorTallyvane::background());
    wrapper->addSubview(horizontalSlider_);
    addBottomView(wrapper);
    // The strip keeps its delegate weakly, so this controller owning the strip makes no ownership
    // cycle.
    horizontalSlider_->setSliderDelegate(sharedFromThis<HorizontalSliderInboxTaskViewController>());
    horizontalSlider_->setBackgroundColor(UIColorTallyvane::background());
    horizontalSlider_->setShowsHorizontalScrollIndicator(false);
    UIViewAutoLayout::pinEdgesToSuperviewEdges(horizontalSlider_, UIEdgeInsets{0, 0, kSliderBottomInset, 0});
}

void HorizontalSliderInboxTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    if (!horizontalSlider_) return;
    // New data: the strip shows the new cards only.
    if (!horizontalSlider_->arrayOfViews().empty()) horizontalSlider_->removeOptions();

    auto data = taskData();
    const Value* list = data ? data->find("choices") : nullptr;
    Value::Array choices;
    // All or nothing: two dictionaries and one string give no cards. The lookup of "value" below
    // relies on every entry being a dictionary.
    if (list && list->isArray() &&
        std::all_of(list->asArray().begin(), list->asArray().end(),
                    [](const Value& choice) { return choice.isDictionary(); })) {
        choices = list->asArray();
    }
    // Stays parallel to the choices: one without a string "value" gets an empty name instead of
    // being skipped, so later icons keep their positions.
    std::vector<std::string> images;
    for (const Value& choice : choices) {
        const Value* value = choice.find("value");
        images.push_back(value && value->isString() ? getImagePathFromKey(value->asString()) : "");
    }
    horizontalSlider_->setUpOptions(choices, images, taskDataString("selected"), false);
}
