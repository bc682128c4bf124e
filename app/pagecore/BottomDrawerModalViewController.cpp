/*
 * Fills and runs a modal card that slides in from the bottom of the screen. The nib builder makes
 * the views and gives the page weak references to them, so the outlets stay null until it has run.
 * A model's data dictionary is handed to the base, and postViewDidLoad asks for kept data only
 * after the buttons are wired. Configuring then writes texts, icon and the cancel callback into
 * those outlets, and a tap on cancel runs whatever callback was stored last.
 */
#include "app/pagecore/BottomDrawerModalViewController.h"

#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/ModalNibLayout.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UIViewAnimator.h"

TALLYVANE_REGISTER_CLASS(BottomDrawerModalViewController);

namespace {
const std::string kViewName = "BottomDrawerModalView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, BottomDrawerModalViewController::buildNib);
}  // namespace

BottomDrawerModalViewController::BottomDrawerModalViewController() = default;

BottomDrawerModalViewController::BottomDrawerModalViewController(std::string nibName)
    : BaseModalViewController(std::move(nibName)) {}

// The outlets are connected only when the owner is this class; any other owner, or none, still
// gets the root view with nothing connected.
UINib::Objects BottomDrawerModalViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto layout = ModalNibLayout::make(true);
    auto icon = std::make_shared<UIImageView>();
    icon->setAccessibilityIdentifier("drawer:icon");
    auto title = std::make_shared<UILabel>();
    title->setAccessibilityIdentifier("drawer:title");
    title->setNumberOfLines(0);
    auto message = std::make_shared<UILabel>();
    message->setAccessibilityIdentifier("drawer:message");
    message->setNumberOfLines(0);
    auto confirm = std::make_shared<TallyvaneSubmitButton>();
    confirm->setAccessibilityIdentifier("drawer:confirm");
    auto cancel = std::make_shared<TallyvaneSubmitButton>();
    cancel->setAccessibilityIdentifier("drawer:cancel");
    layout.addRow(icon, 64);
    layout.addRow(title, 24);
    layout.addRow(message, 80);
    layout.addRow(confirm, 50);
    layout.addRow(cancel, 50);

    if (auto page = std::dynamic_pointer_cast<BottomDrawerModalViewController>(owner)) {
        page->setMainContainer(layout.card);
        page->setMainContainerLeadingConstraint(layout.leading);
        page->setMainContainerTrailingConstraint(layout.trailing);
        page->mainContainerBottomConstraint_ = layout.bottom;
        page->titleLabel_ = title;
        page->messageLabel_ = message;
        page->iconImage_ = icon;
        // The drawer has no separator and no ignore button, so both are passed as null; its cancel
        // button is kept by this class instead.
        page->setChoiceOutlets(confirm, nullptr, nullptr);
        page->cancelButton_ = cancel;
    }
    return {layout.root};
}

// A true from the base ends the handling here. Otherwise the model needs a dictionary under
// "data", and without one the result is false and the drawer's content is left alone.
bool BottomDrawerModalViewController::setViewModel(const Value& model) {
    if (BaseModalViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    if (!data || !data->isDictionary()) return false;
    return applyOrKeepData(*data);
}

void BottomDrawerModalViewController::postViewDidLoad() {
    wireConfirmAndIgnore();
    // The tap is bound to the method rather than to the script function, so it can be wired before
    // configure has stored that function.
    wireChoice(cancelButton(), "cancel", &BottomDrawerModalViewController::callCancelCallback);
    applyKeptData();
    BaseModalViewController::postViewDidLoad();
    if (auto button = cancelButton()) button->applySecondaryStyle();
}

unsigned BottomDrawerModalViewController::roundedCorners() const {
    if (DAVOUtils::isIpad()) return UIRectCornerAllCorners;
    return UIRectCornerTopLeft | UIRectCornerTopRight;
}

void BottomDrawerModalViewController::setUpTabletLayout() {
    if (DAVOUtils::isIpad()) {
        // The pin to the bottom edge has to go before the base arranges the card, or it would pull
        // against the base's placing.
        if (auto bottom = mainContainerBottomConstraint()) bottom->setActive(false);
    }
    BaseModalViewController::setUpTabletLayout();
}

// The card rises from below the screen and sinks back.
void BottomDrawerModalViewController::animateIn() {
    // The offset is the height of the whole view, not of the card, so it does not depend on the
    // content: in a view 800 points high the card is shifted by 800 points.
    animateCardIn(CGAffineTransform::makeTranslation(0, view()->frame().height()));
}

void BottomDrawerModalViewController::animateOut(std::function<void()> completion) {
    animateCardOut(CGAffineTransform::makeTranslation(0, view()->frame().height()), std::move(completion));
}

// The cancel entry is null while the outlet is not connected or once the button has been freed.
std::vector<std::shared_ptr<UIView>> BottomDrawerModalViewController::choiceControls() const {
    return {confirmButton(), cancelButton()};
}

void BottomDrawerModalViewController::configure(const Value& data) {
    if (auto label = titleLabel())
        label->setText(ScriptDataReader::optionalString(data, "titleText").value_or(""));
    if (auto label = messageLabel())
        label->setText(ScriptDataReader::optionalString(data, "messageText").value_or(""));
    readConfirmAndIgnore(data);
    auto cancelText = ScriptDataReader::optionalString(data, "cancelButtonText");
    // A missing text and an empty one count the same: the button is hidden and its callback is not
    // read.
    if (!cancelText || cancelText->empty()) {
        if (auto button = cancelButton()) button->setHidden(true);
    } else {
        if (auto button = cancelButton()) button->setTitle(*cancelText, UIControlStateNormal);
        cancelButtonCallback_ = functionIn(data, "cancelButtonClickCallback");
    }
    auto imageName = ScriptDataReader::optionalString(data, "alternativeImageAsset");
    if (imageName && !imageName->empty()) {
        UIImageViewLoading::setImage(iconImage(), UIImage::imageNamed(*imageName), false);
    }
}

// There is nothing to call until configure has met a cancel text that is not empty.
bool BottomDrawerModalViewController::callCancelCallback() {
    return callIfPresent(cancelButtonCallback_);
}
