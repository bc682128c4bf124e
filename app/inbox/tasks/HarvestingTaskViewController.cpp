/*
 * Turns the task data into a frequency slider and an offset picker, and sends the user's choice to
 * the inbox page. setUpBottomView builds the views; setUpTaskView fills them from the data and
 * restores the saved choices. Slider taps, picker rows and button presses come back through
 * callbacks that change two indexes, frequencyIndex_ and offsetIndex_. The lists are read from the
 * task data again on each use, so an index is checked against the current list before it is used.
 * Both slider and button submit through submitFrequency.
 */
#include "app/inbox/tasks/HarvestingTaskViewController.h"

#include <algorithm>
#include <vector>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxHorizontalSliderView.h"
#include "app/inbox/InboxViewController.h"
#include "app/inbox/tasks/OptionIconTable.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonBuilder.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(HarvestingTaskViewController);

namespace {
constexpr double kSliderBottomInset = 10;
constexpr double kSectionSpacing = 10;
constexpr double kOffsetContainerSpacing = 25;
constexpr double kSideMargin = 20;
constexpr double kLabelHeight = 35;
constexpr double kPickerHeight = 50;
constexpr double kLabelFontSize = 14;
constexpr UIEdgeInsets kSectionMargins{0, kSideMargin, 0, kSideMargin};

// A list of dictionaries holding only strings, each with the key; none otherwise.
std::optional<Value::Array> stringTable(const std::optional<Value>& data, std::string_view key,
                                        std::string_view requiredEntry) {
    const Value* list = data ? data->find(key) : nullptr;
    if (!list || !list->isArray()) return std::nullopt;
    // One bad entry rejects the whole list, so the card never shows part of it. An empty list
    // passes and comes back as an empty array, which differs from no value.
    for (const Value& entry : list->asArray()) {
        if (!entry.isDictionary() || !entry.find(requiredEntry)) return std::nullopt;
        for (const auto& [name, value] : entry.asDictionary()) {
            if (!value.isString()) return std::nullopt;
        }
    }
    return list->asArray();
}

// Rejects -1, the mark for no choice, and an index left over from a longer list.
bool validIndex(long index, const Value::Array& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// First position whose "value" is the text; -1 for none.
long indexOfValue(const Value::Array& list, const std::optional<std::string>& text) {
    // A missing text means nothing was chosen, which is the same -1 as a text that matches no
    // entry. With duplicate values the first position is returned.
    if (!text) return -1;
    auto found = std::find_if(list.begin(), list.end(), [&](const Value& entry) {
        return ScriptDataReader::requiredString(entry, "value") == *text;
    });
    return found == list.end() ? -1 : static_cast<long>(found - list.begin());
}
}  // namespace

// All three parts must be present together: a missing "offset" text empties choices() as well as
// offsets(), even when both lists are well formed.
bool HarvestingTaskViewController::hasRequiredData() const {
    auto data = taskData();
    return stringTable(data, "choices", "value") && stringTable(data, "offsets", "text") &&
           taskDataString("offset");
}

Value::Array HarvestingTaskViewController::choices() const {
    if (!hasRequiredData()) return {};
    // The dereference relies on hasRequiredData having just passed the same test with the same key
    // and required entry; keep the two calls in step.
    return *stringTable(taskData(), "choices", "value");
}

Value::Array HarvestingTaskViewController::offsets() const {
    if (!hasRequiredData()) return {};
    return *stringTable(taskData(), "offsets", "text");
}

bool HarvestingTaskViewController::isMonthlySelected() const {
    auto list = choices();
    // The index check comes first because the list may be empty or the index -1; both count as not
    // monthly, which keeps the offset section hidden.
    return validIndex(frequencyIndex_, list) &&
           ScriptDataReader::requiredString(list[static_cast<std::size_t>(frequencyIndex_)], "value") ==
               FREQUENCY_MONTHLY;
}

void HarvestingTaskViewController::setFrequencyIndex(long index) {
    frequencyIndex_ = index;
    updateOffsetSectionVisibility();
}

void HarvestingTaskViewController::setOffsetIndex(long index) {
    // The index is stored even when it is not valid, so that submitFrequency sees there is no
    // offset. Only the picker's title is left as it was.
    offsetIndex_ = index;
    auto list = offsets();
    if (!validIndex(index, list)) return;
    offsetPicker()->setTitle(ScriptDataReader::requiredString(list[static_cast<std::size_t>(index)], "text"),
                             UIControlStateNormal);
}

void HarvestingTaskViewController::updateOffsetSectionVisibility() {
    bool monthly = isMonthlySelected();
    offsetStackView()->setHidden(!monthly);
    // The button and the height constraint exist only after their set-up methods have run, so a
    // frequency set earlier skips them.
    if (submitButton_) submitButton_->setHidden(!monthly);
    if (offsetContainerHeightConstraint_) {
        // Label 35, picker 50 and the gap of 25 make 110 points, to which the button's height is
        // added. Change this sum together with the sizes in setUpOffsetSection and
        // setUpSubmitButton.
        double shown =
            kLabelHeight + kPickerHeight + kOffsetContainerSpacing + TallyvaneSubmitButtonConstants::height;
        offsetContainerHeightConstraint_->setConstant(monthly ? shown : 0);
    }
}

const std::shared_ptr<UIView>& HarvestingTaskViewController::bottomView() {
    // Created on first use and kept, as in the getters below. Callers may therefore ask for a view
    // before it is laid out and still get the one that is shown later.
    if (!bottomView_) {
        bottomView_ = std::make_shared<UIView>();
        bottomView_->setBackgroundColor(UIColor::whiteColor());
    }
    return bottomView_;
}

const std::shared_ptr<UIView>& HarvestingTaskViewController::sliderContainer() {
    if (!sliderContainer_) {
        sliderContainer_ = std::make_shared<UIView>();
        sliderContainer_->setBackgroundColor(UIColor::whiteColor());
    }
    return sliderContainer_;
}

const std::shared_ptr<InboxHorizontalSliderView>& HarvestingTaskViewController::horizontalSlider() {
    if (!horizontalSlider_) horizontalSlider_ = InboxHorizontalSliderView::make();
    return horizontalSlider_;
}

const std::shared_ptr<UIStackView>& HarvestingTaskViewController::offsetContainerStackView() {
    if (!offsetContainerStackView_) offsetContainerStackView_ = std::make_shared<UIStackView>();
    return offsetContainerStackView_;
}

const std::shared_ptr<UIStackView>& HarvestingTaskViewController::offsetStackView() {
    if (!offsetStackView_) offsetStackView_ = std::make_shared<UIStackView>();
    return offsetStackView_;
}

const std::shared_ptr<UILabel>& HarvestingTaskViewController::offsetLabel() {
    if (!offsetLabel_) offsetLabel_ = std::make_shared<UILabel>();
    return offsetLabel_;
}

const std::shared_ptr<InboxOptionPickerButton>& HarvestingTaskViewController::offsetPicker() {
    if (!offsetPicker_) offsetPicker_ = InboxOptionPickerButton::make();
    return offsetPicker_;
}

void HarvestingTaskViewController::setUpSliderSection() {
    const auto& container = sliderContainer();
    bottomView()->addSubview(container);
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Top);
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Leading);
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Trailing);
    const auto& slider = horizontalSlider();
    container->addSubview(slider);
    // Pins all four edges, so the container's height follows the slider's with 10 points of white
    // left below it.
    UIViewAutoLayout::pinEdgesToSuperviewEdges(slider, UIEdgeInsets{0, 0, kSliderBottomInset, 0});
    // Taps on the slider's options arrive at didSelectSliderOption through this delegate.
    slider->setSliderDelegate(sharedFromThis<HarvestingTaskViewController>());
    slider->setBackgroundColor(UIColorTallyvane::background());
    slider->setShowsHorizontalScrollIndicator(false);
}

void HarvestingTaskViewController::setUpOffsetSection() {
    const auto& container = offsetContainerStackView();
    UIViewTallyvane::addSubviewsForAutoLayout(bottomView(), {container});
    // The constraint ties two sibling views, so both must already be inside bottomView when it is
    // activated. That is why setUpSliderSection has to run before this method.
    NSLayoutConstraint::activateConstraints({
        container->topAnchor().constraintEqualToAnchor(sliderContainer()->bottomAnchor(), kSectionSpacing),
    });
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Leading);
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Trailing);
    UIViewAutoLayout::pinEdgeToSuperviewEdge(container, NSLayoutAttribute::Bottom);
    // Starts at height 0, the collapsed state. The constraint is kept so that
    // updateOffsetSectionVisibility can change its constant instead of adding a second height.
    offsetContainerHeightConstraint_ =
        UIViewAutoLayout::setDimension(container, NSLayoutAttribute::Height, 0);
    container->setAxis(UILayoutConstraintAxis::Vertical);
    container->setSpacing(kOffsetContainerSpacing);
    container->setLayoutMargins(kSectionMargins);
    container->setLayoutMarginsRelativeArrangement(true);

    const auto& section = offsetStackView();
    section->setAxis(UILayoutConstraintAxis::Vertical);
    section->setAlignment(UIStackViewAlignment::Fill);
    section->setSpacing(0);
    // The container applies the same margins, so the label and the picker end up 20 + 20 = 40
    // points in from each side.
    section->setLayoutMargins(kSectionMargins);
    section->setLayoutMarginsRelativeArrangement(true);
    // Equals the fixed heights of the two arranged views, 35 + 50 = 85, with no spacing between
    // them. A different spacing or row height needs this total changed too.
    UIViewAutoLayout::setDimension(section, NSLayoutAttribute::Height, kLabelHeight + kPickerHeight);
    container->addArrangedSubview(section);

    const auto& label = offsetLabel();
    label->setText("On the");
    label->setTextAlignment(NSTextAlignment::Center);
    label->setFont(UIFontTallyvane::appFontRegularOfSize(kLabelFontSize));
    label->setTextColor(UIColorTallyvane::textHeading());
    UIViewAutoLayout::setDimension(label, NSLayoutAttribute::Height, kLabelHeight);
    section->addArrangedSubview(label);

    const auto& picker = offsetPicker();
    UIViewAutoLayout::setDimension(picker, NSLayoutAttribute::Height, kPickerHeight);
    // This object owns the picker, so a strong reference in its action would form a cycle and keep
    // both alive. After the card is gone the action does nothing.
    std::weak_ptr<HarvestingTaskViewController> weak = sharedFromThis<HarvestingTaskViewController>();
    picker->setAction([weak] {
        if (auto task = weak.lock()) task->showOffsetPicker();
    });
    section->addArrangedSubview(picker);
}

void HarvestingTaskViewController::setUpSubmitButton() {
    auto self = sharedFromThis<HarvestingTaskViewController>();
    auto title = taskDataString("buttonText");
    submitButton_ =
        TallyvaneSubmitButtonBuilder(offsetContainerStackView(),
                                     TallyvaneSubmitButtonBuilder::TallyvaneSubmitButtonType::submit,
                                     [&](TallyvaneSubmitButtonBuilder& builder) {
                                         builder.title = title;
                                         // Makes this object the receiver of the button's presses,
                                         // which arrive at customViewPressed.
                                         builder.customOnPressViewDelegate = self;
                                     })
            .build();
    // This is the same height that updateOffsetSectionVisibility adds for the button when it opens
    // the section.
    UIViewAutoLayout::setDimension(submitButton_, NSLayoutAttribute::Height,
                                   TallyvaneSubmitButtonConstants::height);
}

void HarvestingTaskViewController::setUpBottomView() {
    // The order matters: the offset section is constrained to the slider's container, and the
    // button is built for the offset container. The finished view is handed over last.
    setUpSliderSection();
    setUpOffsetSection();
    setUpSubmitButton();
    addBottomView(bottomView());
}

void HarvestingTaskViewController::setUpTaskView() {
    InboxTaskViewController::setUpTaskView();
    auto list = choices();
    auto selected = taskDataString("selected");
    // Restores the saved frequency through the setter and not through didSelectSliderOption, which
    // would submit a saved "weekly" at once without a tap.
    setFrequencyIndex(indexOfValue(list, selected));
    std::vector<std::string> icons;
    for (const Value& choice : list)
        icons.push_back(iconName(ScriptDataReader::requiredString(choice, "value")));
    const auto& slider = horizontalSlider();
    // New data: the strip shows the new cards only.
    if (!slider->arrayOfViews().empty()) slider->removeOptions();
    // The icons were collected in the order of the list, one per choice, so both must keep the
    // same length and order.
    slider->setUpOptions(list, icons, selected, true);
    // Looks the saved offset up by its "value", while the picker's title shows the "text" of the
    // same entry.
    setOffsetIndex(indexOfValue(offsets(), taskDataString("offset")));
}

void HarvestingTaskViewController::viewDidLoad() {
    InboxTaskViewController::viewDidLoad();
    auto button = genericInboxTask() ? genericInboxTask()->dismissButton() : nullptr;
    // Without a "dismissButtonText" the title is set to an empty string, replacing whatever the
    // button showed before. Without a generic task or a button this step is skipped.
    if (button) button->setTitle(taskDataString("dismissButtonText").value_or(""), UIControlStateNormal);
}

std::string HarvestingTaskViewController::iconName(const std::string& frequency) {
    // Built once, on the first call, and shared by all cards. The icon names do not always repeat
    // the value: "semimonthly" maps to "frequency-biweekly" and "immediate" to "frequency-daily".
    static const OptionIconTable icons({
        {FREQUENCY_IMMEDIATE, "frequency-daily"},
        {FREQUENCY_WEEKLY, "frequency-weekly"},
        {FREQUENCY_SEMI_MONTHLY, "frequency-biweekly"},
        {FREQUENCY_MONTHLY, "frequency-monthly"},
        {FREQUENCY_TRIP, "frequency-trip"},
    });
    return icons.iconName(frequency);
}

void HarvestingTaskViewController::showOffsetPicker() {
    std::vector<std::string> rows;
    // Rows keep the order of offsets(), so the row number the picker reports can be used directly
    // as the offset index.
    for (const Value& offset : offsets()) rows.push_back(ScriptDataReader::requiredString(offset, "text"));
    auto active = ViewManager::getActiveViewController();
    // The sheet may outlive the card, so its callback holds only a weak reference; a row picked
    // after the card is gone is ignored.
    std::weak_ptr<HarvestingTaskViewController> weak = sharedFromThis<HarvestingTaskViewController>();
    ActionSheetStringPicker::showPickerWithTitle(
        "", std::move(rows), offsetIndex_,
        [weak](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t row, const std::string&) {
            if (auto task = weak.lock()) task->setOffsetIndex(static_cast<long>(row));
        },
        [](const std::shared_ptr<ActionSheetStringPicker>&) {}, active ? active->view() : nullptr);
}

void HarvestingTaskViewController::submitFrequency() {
    auto list = choices();
    // Stops here when nothing is chosen or the data has lost its expected shape, since choices()
    // is then empty.
    if (!validIndex(frequencyIndex_, list)) return;
    Value::Dictionary value{{"frequency", ScriptDataReader::requiredString(
                                              list[static_cast<std::size_t>(frequencyIndex_)], "value")}};
    if (isMonthlySelected()) {
        auto offsetList = offsets();
        // No offset yet: the button waits for one rather than sending an offset that does not exist.
        if (!validIndex(offsetIndex_, offsetList)) return;
        value.set("offset", ScriptDataReader::requiredString(
                                offsetList[static_cast<std::size_t>(offsetIndex_)], "value"));
    }
    auto page = inboxViewController();
    // Both the page and the card's position in it are needed to deliver the value; if either is
    // missing, nothing is sent.
    if (!page || !taskIndex()) return;
    page->invokeOnTaskSubmitWithValue(*taskIndex(), Value(std::move(value)));
}

void HarvestingTaskViewController::didSelectSliderOption(long index) {
    // The index is stored before the test because isMonthlySelected and submitFrequency both read
    // it. Tapping "weekly" sends at once, while tapping "monthly" only opens the offset section.
    setFrequencyIndex(index);
    if (!isMonthlySelected()) submitFrequency();
}

void HarvestingTaskViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    // The button is shown only for monthly, and submitFrequency checks the offset itself, so no
    // test is needed here.
    submitFrequency();
}
