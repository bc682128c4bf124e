/*
 * Runs a modal dialog from load to dismissal: it dims the page, lays out and animates the card,
 * and later lets one exit through. The base class's viewDidLoad leads to postViewDidLoad, which
 * prepares the card and the outside-tap recogniser before the entry animation starts. A model's
 * data goes through applyOrKeepData to configure, and is held back while the view isn't loaded.
 * The outside tap and a button's choice both pass through beginExit, whose flag admits the first
 * and turns later ones away. The dismissal or the script function then runs from the completion of
 * the exit animation.
 */
#include "app/pagecore/BaseModalViewController.h"

#include "app/pagecore/ModalDismisser.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIUtils.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
// The navigation manager sits above the page core and closes the modal.
void dismissModalThroughNavigation() {
    ModalDismisser::callShared(&ModalDismisser::dismissModal);
}

constexpr std::uint32_t kBrandDarkGreen = 0x002E22;
constexpr int kDimmingAlpha = 179;
}  // namespace

BaseModalViewController::BaseModalViewController() = default;

BaseModalViewController::BaseModalViewController(std::string nibName)
    : BaseViewController(std::move(nibName)) {}

// The order matters: the tablet constraints come first so that the card is laid out before it is
// animated, and the base runs last because it reports "onCreate" to the scripts, which then find
// the dialog set up. An override has to call this one to keep the dimming and the outside tap.
void BaseModalViewController::postViewDidLoad() {
    setUpTabletLayout();

    // The dimmed page and the card are named, so that a touch they keep from the page under the
    // dialog says what covers it.
    auto root = view();
    root->setAccessibilityIdentifier("dialog:dimming");
    root->setBackgroundColor(UIColorTallyvane::colorWithHex(kBrandDarkGreen, kDimmingAlpha));
    root->setUserInteractionEnabled(true);

    if (auto card = mainContainer()) {
        card->setAccessibilityIdentifier("dialog:card");
        // The card stays invisible until animateCardIn raises the alpha to 1, so an override of
        // animateIn has to do that too.
        card->setAlpha(0);
        card->setCornerRadius(cornerRadius());
        card->setRoundCorners(roundedCorners());
    }

    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    // The action holds the page weakly: the page owns its root view, which holds the recogniser,
    // so a strong pointer would close a cycle and keep the page alive. sharedFromThis needs a page
    // already owned by a shared_ptr, so this can't move into the constructor.
    std::weak_ptr<BaseModalViewController> weak = sharedFromThis<BaseModalViewController>();
    recognizer->addTarget(std::weak_ptr<void>(weak.lock()),
                          [weak](const std::shared_ptr<UIGestureRecognizer>&) {
                              if (auto self = weak.lock()) self->onOutsideTouch();
                          });
    recognizer->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(weak.lock()));
    root->addGestureRecognizer(recognizer);
    outsideTapRecognizer_ = recognizer;

    animateIn();
    BaseViewController::postViewDidLoad();
}

ScriptValue BaseModalViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void BaseModalViewController::setUpTabletLayout() {
    if (!DAVOUtils::isIpad()) return;
    auto card = mainContainer();
    auto root = view();
    // Leading and trailing constraints would fight the centre and width set below, so they are
    // switched off first.
    if (auto leading = mainContainerLeadingConstraint()) leading->setActive(false);
    if (auto trailing = mainContainerTrailingConstraint()) trailing->setActive(false);
    auto superview = card ? card->superview() : nullptr;
    if (!card || !superview) return;
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The width follows the root and the centre follows the card's superview: with a root 1000
    // points wide the card is 500 wide. No height is set here.
    NSLayoutConstraint::activateConstraints({
        card->centerXAnchor().constraintEqualToAnchor(superview->centerXAnchor()),
        card->centerYAnchor().constraintEqualToAnchor(superview->centerYAnchor()),
        card->widthAnchor().constraintEqualToAnchorMultiplier(root->widthAnchor(), 0.5),
    });
    root->layoutIfNeeded();
}

std::shared_ptr<UIView> BaseModalViewController::outsideTapContent() const {
    return mainContainer();
}

bool BaseModalViewController::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                                                  const std::shared_ptr<UITouch>& touch) {
    // A touch on the card or a view inside it reports that view, not the root the recogniser sits
    // on, and is refused.
    return touch && touch->view() && touch->view() == recognizer.view();
}

void BaseModalViewController::animateIn() {
    animateCardIn(CGAffineTransform::makeScale(0, 0));
}

void BaseModalViewController::animateOut(std::function<void()> completion) {
    animateCardOut(CGAffineTransform::makeScale(0.1, 0.1), std::move(completion));
}

void BaseModalViewController::animateCardIn(const CGAffineTransform& start) {
    auto card = mainContainer();
    if (!card) return;
    // Set outside the animation block, so it applies at once and gives the animation its starting
    // point.
    card->setTransform(start);
    UIView::animate(
        animationDuration(), 0, UIViewAnimationOptionCurveEaseOut,
        [card] {
            card->setAlpha(1);
            card->setTransform(CGAffineTransform::identity());
        },
        nullptr);
}

void BaseModalViewController::animateCardOut(const CGAffineTransform& end, std::function<void()> completion) {
    auto card = mainContainer();
    // An exit may begin while the card is still growing in; this puts it at full size before it
    // shrinks.
    if (card) card->setTransform(CGAffineTransform::identity());
    // The animation is started even without a card, because the dismissal or the script function
    // hangs on its completion.
    UIView::animate(
        animationDuration(), 0, UIViewAnimationOptionCurveEaseOut,
        [card, end] {
            if (!card) return;
            card->setAlpha(0);
            card->setTransform(end);
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

void BaseModalViewController::onOutsideTouch() {
    // A tap that arrives after a button's choice has started the exit ends here. This path calls
    // neither the confirm nor the ignore function.
    if (!beginExit()) return;
    animateOut([] { dismissModalThroughNavigation(); });
}

void BaseModalViewController::updateFrameToParent() {
    UIUtils::updateBoundsToMatchParent(sharedFromThis<BaseModalViewController>());
    view()->layoutIfNeeded();
}

void BaseModalViewController::setChoiceOutlets(const std::shared_ptr<TallyvaneSubmitButton>& confirm,
                                               const std::shared_ptr<UIView>& separator,
                                               const std::shared_ptr<TallyvaneSubmitButton>& ignore) {
    confirmButton_ = confirm;
    separatorLineView_ = separator;
    ignoreButton_ = ignore;
}

void BaseModalViewController::wireConfirmAndIgnore() {
    // callConfirmCallback is virtual and is called through the member pointer, so a subclass's
    // override is the one that runs.
    wireChoice(confirmButton(), "confirm", &BaseModalViewController::callConfirmCallback);
    wireChoice(ignoreButton(), "ignore", &BaseModalViewController::callIgnoreCallback);
}

void BaseModalViewController::readConfirmAndIgnore(const Value& data) {
    if (auto button = confirmButton())
        button->setTitle(ScriptDataReader::optionalString(data, "confirmButtonText").value_or(""),
                         UIControlStateNormal);
    if (auto button = ignoreButton())
        button->setTitle(ScriptDataReader::optionalString(data, "ignoreButtonText").value_or(""),
                         UIControlStateNormal);
    // Both functions are replaced on each read: a model without the key clears the function an
    // earlier model gave, and the button then just dismisses the dialog.
    confirmButtonCallback_ = functionIn(data, "confirmButtonClickCallback");
    ignoreButtonCallback_ = functionIn(data, "ignoreButtonClickCallback");
}

bool BaseModalViewController::callConfirmCallback() {
    return callIfPresent(confirmButtonCallback_);
}

bool BaseModalViewController::callIgnoreCallback() {
    return callIfPresent(ignoreButtonCallback_);
}

std::vector<std::shared_ptr<UIView>> BaseModalViewController::choiceControls() const {
    return {confirmButton(), ignoreButton()};
}

// Nothing sets the flag back, so a page can exit only once. Callers must stop when this answers
// false, or a second animation and a second callback would follow.
bool BaseModalViewController::beginExit() {
    if (exiting_) return false;
    exiting_ = true;
    if (auto recognizer = outsideTapRecognizer()) recognizer->setEnabled(false);
    for (const auto& control : choiceControls()) {
        // An outlet the nib doesn't connect shows up as null in the list.
        if (!control) continue;
        if (auto asControl = std::dynamic_pointer_cast<UIControl>(control)) asControl->setEnabled(false);
        control->setUserInteractionEnabled(false);
    }
    return true;
}

// If confirm and then ignore are tapped quickly, confirm passes beginExit and ignore is dropped.
// The completion holds the page weakly: if the page is gone by the end of the animation, `call`
// doesn't run.
void BaseModalViewController::chooseAfterExit(const std::string& buttonName, std::function<bool()> call) {
    if (!beginExit()) return;
    std::weak_ptr<BaseModalViewController> weak = sharedFromThis<BaseModalViewController>();
    animateOut([weak, buttonName, call = std::move(call)] {
        auto self = weak.lock();
        if (!self) return;
        // When `call` answers true, no dismissal follows here; closing the dialog is then up to
        // the function that was called.
        if (!call || !call()) self->dismissForMissingCallback(buttonName);
    });
}

void BaseModalViewController::dismissForMissingCallback(const std::string& buttonName) {
    DAVOLogManager::logInfo(DAVOLogManager::logMessage(
        "No callback for the %@ button of dialog '%@'; dismissing it", {buttonName, name()}));
    dismissModalThroughNavigation();
}

std::optional<ScriptValue> BaseModalViewController::functionIn(const Value& data, std::string_view key) {
    const Value* value = data.find(key);
    if (!value || !value->isScript()) return std::nullopt;
    return ScriptValue::fromWrappedValue(*value);
}

// True means that the function was called, not that it succeeded: its result is dropped.
bool BaseModalViewController::callIfPresent(const std::optional<ScriptValue>& function,
                                            const std::vector<Value>& arguments) {
    if (!function) return false;
    VAVIVE::callFunction(*function, arguments);
    return true;
}

bool BaseModalViewController::applyOrKeepData(const Value& data) {
    if (!isViewLoaded()) {
        // Only the latest model is kept: a second one arriving before the view loads replaces the
        // first.
        keptData_ = data;
        return true;
    }
    configure(data);
    return true;
}

// This class doesn't call it; a subclass has to, once its outlets are connected, or data received
// before the load never reaches configure.
void BaseModalViewController::applyKeptData() {
    if (!keptData_) return;
    // The kept data is taken out before configure runs, so a repeated call finds nothing and
    // doesn't apply the same model twice.
    Value data = std::move(*keptData_);
    keptData_.reset();
    configure(data);
}
