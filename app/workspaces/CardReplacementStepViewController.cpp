/*
 * Ties each step's script name, progress point, title and view together and reports every "next"
 * tap to the scripts. transitionToPage turns a page name into a step view through makeStepPage,
 * which also wires the submit button to nextPageButtonTapped. That method works out the step from
 * the view on show and not from a stored page, so the two cannot drift apart. The reason code is
 * the one piece of step data kept here, set through didChooseReason before the tap that sends it.
 */
#include "app/workspaces/CardReplacementStepViewController.h"

#include <array>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/StepPageContainerView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/workspaces/CardReplacementChooseReasonStep.h"
#include "app/workspaces/CardReplacementConfirmAddressStep.h"
#include "app/workspaces/CardReplacementConfirmationStep.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIControlState.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(CardReplacementStepViewController);

namespace {
using Page = CardReplacementStepViewController::ReplacementStepPage;

struct PageInfo {
    Page page;
    const char* rawValue;
    const char* title;
};
// The entries must stay in the order of the enum, because rawValue and progressTitle use the
// enum's value as the index: confirmAddress is 1 and finds "CONFIRM_ADDRESS". A new page needs its
// entry at the matching place and a larger array size.
constexpr std::array<PageInfo, 3> kPages{{
    {Page::chooseReason, "CHOOSE_REASON", "Reason"},
    {Page::confirmAddress, "CONFIRM_ADDRESS", "Address"},
    {Page::confirmation, "CONFIRMATION", "Complete"},
}};
}  // namespace

std::optional<Page> CardReplacementStepViewController::pageWithRawValue(const std::string& rawValue) {
    for (const auto& info : kPages) {
        if (rawValue == info.rawValue) return info.page;
    }
    return std::nullopt;
}

std::string CardReplacementStepViewController::rawValue(ReplacementStepPage page) {
    return kPages[static_cast<std::size_t>(stepIndex(page))].rawValue;
}

// The enum counts from 0, so the pages give 0, 1 and 2. The number is both the index into kPages
// and the point on the progress bar, so reordering the enum moves both.
int CardReplacementStepViewController::stepIndex(ReplacementStepPage page) {
    return static_cast<int>(page);
}

std::string CardReplacementStepViewController::progressTitle(ReplacementStepPage page) {
    return kPages[static_cast<std::size_t>(stepIndex(page))].title;
}

bool CardReplacementStepViewController::setViewModel(const Value& model) {
    // The base class goes first, and when it refuses the model no recogniser is added.
    if (!StepPageViewController::setViewModel(model)) return false;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    // The handler holds the controller weakly, since the view keeps the recogniser and the
    // controller keeps the view; a strong capture would close that circle and none of them would
    // be freed.
    std::weak_ptr<CardReplacementStepViewController> weak =
        sharedFromThis<CardReplacementStepViewController>();
    tap->addTarget(std::weak_ptr<void>(weak), [weak](const std::shared_ptr<UIGestureRecognizer>&) {
        if (auto self = weak.lock()) self->dismissKeyboard();
    });
    // Taps still reach the controls under the recogniser.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);
    return true;
}

// The arguments serve twice: "page" picks the step, and the same value is then the model from
// which the step reads its own texts. An absent or unknown name, or a step that refuses its model,
// returns false before the transition, so the step on show stays.
bool CardReplacementStepViewController::transitionToPage(const Value& arguments) {
    const Value* raw = arguments.find("page");
    if (!raw || !raw->isString()) return false;
    auto page = pageWithRawValue(raw->asString());
    if (!page) return false;
    auto stepView = makeStepPage(*page, arguments);
    if (!stepView) return false;
    // The base class is named because this class has its own currentPage, which gives the enum
    // value and not the view needed here.
    stepPageView()->transition(StepPageViewController::currentPage(), stepView, stepIndex(*page));
    return true;
}

// Searches the table and does not index it, so a number outside 0 to 2 is harmless: 3 or -1
// matches no entry, logs the warning and gives an empty title.
std::string CardReplacementStepViewController::getStepTitle(int index) {
    for (const auto& info : kPages) {
        if (stepIndex(info.page) == index) return info.title;
    }
    DAVOLogManager::logWarning("iOS card replacement: Progress Bar had larger than expected index.");
    return "";
}

std::shared_ptr<StepPageView> CardReplacementStepViewController::makeStepPage(ReplacementStepPage page,
                                                                              const Value& model) {
    std::shared_ptr<StepPageView> stepView;
    // The controller passes itself to two of the steps: to the reason step, and to the
    // confirmation step as the delegate of its code field. The address step gets only the model.
    switch (page) {
        case Page::chooseReason:
            stepView = CardReplacementChooseReasonStep::make(
                model, sharedFromThis<CardReplacementStepViewController>());
            break;
        case Page::confirmAddress:
            stepView = CardReplacementConfirmAddressStep::make(model);
            break;
        case Page::confirmation:
            stepView = CardReplacementConfirmationStep::make(
                model, sharedFromThis<CardReplacementStepViewController>());
            break;
    }
    // A refused model ends here, before the submit button is used.
    if (!stepView) return nullptr;
    std::weak_ptr<CardReplacementStepViewController> weak =
        sharedFromThis<CardReplacementStepViewController>();
    // The button holds the controller weakly, because the controller's own page holds the step
    // with this button. The call is virtual, so a subclass that overrides nextPageButtonTapped
    // receives the taps.
    stepView->submitButton()->addTarget(
        std::weak_ptr<void>(weak),
        [weak] {
            if (auto self = weak.lock()) self->nextPageButtonTapped();
        },
        UIControlEventTouchUpInside);
    return stepView;
}

// Gives an empty optional when no step is on show or the view is of another class. A new step
// class must be added here too, or its taps are reported as an unknown page.
std::optional<Page> CardReplacementStepViewController::currentPage() {
    auto stepView = StepPageViewController::currentPage();
    if (std::dynamic_pointer_cast<CardReplacementChooseReasonStep>(stepView)) return Page::chooseReason;
    if (std::dynamic_pointer_cast<CardReplacementConfirmAddressStep>(stepView)) return Page::confirmAddress;
    if (std::dynamic_pointer_cast<CardReplacementConfirmationStep>(stepView)) return Page::confirmation;
    return std::nullopt;
}

// The length of the array depends on the step: the reason step sends its name and the code, the
// address step its name alone, and the confirmation step four texts with the typed code last.
void CardReplacementStepViewController::nextPageButtonTapped() {
    // A field being edited hands its text on first (the address form saves it as it ends).
    view()->endEditing(true);
    auto page = currentPage();
    Value::Array result{Value(page ? rawValue(*page) : "Tag error")};
    if (page == Page::chooseReason) {
        // This is the last code handed to didChooseReason, or an empty text when none has been
        // chosen.
        result.emplace_back(reasonCode_);
    } else if (page == Page::confirmAddress) {
        if (auto step = std::dynamic_pointer_cast<CardReplacementConfirmAddressStep>(
                StepPageViewController::currentPage())) {
            // The address is saved through the step and does not travel in the array; the save
            // comes before the callback, so it has been asked for by the time the scripts hear of
            // the tap.
            step->saveAddress();
        }
    } else {
        // The two fillers keep the code at index 3. An unknown page also lands in this branch and
        // sends "Tag error", the fillers and "ValidateCode error".
        result.emplace_back("placeholder for reason argument");
        result.emplace_back("placeholder for address argument");
        auto step =
            std::dynamic_pointer_cast<CardReplacementConfirmationStep>(StepPageViewController::currentPage());
        auto code = step ? step->validateCode() : std::nullopt;
        result.emplace_back(code.value_or("ValidateCode error"));
    }
    // Without a callback nothing is sent, though the editing has ended and an address has been
    // saved by then.
    if (callback()) VAVIVE::callFunction(*callback(), result);
}

void CardReplacementStepViewController::dismissKeyboard() {
    view()->endEditing(true);
}
