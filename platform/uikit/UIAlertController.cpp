/*
 * Lays an alert out as one column and runs its actions. stackTexts() places the texts and fields
 * and returns the y at which the caller's buttons begin, so it also serves alerts that are not of
 * this class. loadView() reads the actions' titles and enabled states when it builds the buttons.
 * A tapped button goes through tapAction(), which dismisses the alert first and calls the action's
 * handler afterwards.
 */
#include "platform/uikit/UIAlertController.h"

#include <algorithm>
#include <utility>

#include "platform/uikit/UIAlertPresentation.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kAlertWidth = 270;
constexpr double kTextHeight = 22;
constexpr double kTitleSize = 17;
constexpr double kMessageSize = 13;
constexpr double kFieldHeight = 30;
constexpr double kButtonHeight = 44;
}  // namespace

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    // Null is dropped here, so the loops over actions_ can dereference each entry unchecked.
    if (action) actions_.push_back(action);
}

void UIAlertController::addTextFieldWithConfigurationHandler(
    const std::function<void(const std::shared_ptr<UITextField>&)>& configurationHandler) {
    // For any other style the call does nothing, and the configuration handler is not run.
    if (preferredStyle_ != UIAlertControllerStyle::Alert) return;
    // A provisional row, at y 60 for the third field; stackTexts() sets the frame again below the
    // texts.
    auto field = std::make_shared<UITextField>(
        CGRect(0, kFieldHeight * textFields_.size(), kAlertWidth, kFieldHeight));
    if (configurationHandler) configurationHandler(field);
    textFields_.push_back(field);
    if (auto shown = viewIfLoaded()) shown->addSubview(field);
}

double UIAlertController::stackTexts(UIView& view, const std::string& title, const std::string& message,
                                     const std::vector<std::shared_ptr<UITextField>>& fields,
                                     double heightBelow) {
    std::vector<std::shared_ptr<UIView>> stacked;
    double y = 0;
    // Pointers avoid copying the strings. An empty title or message takes no row, so what follows
    // moves up.
    for (const auto& [text, font] : {std::pair{&title, UIFont::boldSystemFontOfSize(kTitleSize)},
                                     std::pair{&message, UIFont::systemFontOfSize(kMessageSize)}}) {
        if (text->empty()) continue;
        auto label = std::make_shared<UILabel>();
        label->setText(*text);
        label->setFont(font);
        // Zero lifts the limit on lines, so the label can wrap and its height be asked for the
        // alert's width.
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::Center);
        // A text of one line keeps the alert's row of kTextHeight; a longer one takes its lines.
        double height = std::max(kTextHeight, label->intrinsicHeightForWidth(kAlertWidth).value_or(0));
        label->setFrame(CGRect(0, y, kAlertWidth, height));
        stacked.push_back(label);
        y += height;
    }
    const double fieldsHeight = kFieldHeight * fields.size();
    // The height left above the buttons. If the tallest alert were 600, two buttons (88) would
    // leave 512, and two fields (60) would then leave 452 for the texts.
    const double room = UIAlertPresentation::tallestAlert() - heightBelow;
    // Only the texts scroll: the fields stay in sight between them and the buttons, where a
    // person types.
    const double textsRoom = room - fieldsHeight;
    // When the fields alone use up the room, scrolling would need a view of no or negative height,
    // so everything is stacked at full height instead.
    const bool scrolls = y + fieldsHeight > room && textsRoom > 0;
    if (scrolls) {
        auto scroll = std::make_shared<UIScrollView>(CGRect(0, 0, kAlertWidth, textsRoom));
        // The content keeps the texts' full height, so this must come before y is overwritten
        // below.
        scroll->setContentSize(CGSize{kAlertWidth, y});
        for (const auto& text : stacked) scroll->addSubview(text);
        view.addSubview(scroll);
        // What follows starts at the bottom of the visible part, not at the end of the scrolled
        // texts.
        y = textsRoom;
    } else {
        for (const auto& text : stacked) view.addSubview(text);
    }
    for (const auto& field : fields) {
        field->setFrame(CGRect(0, y, kAlertWidth, kFieldHeight));
        view.addSubview(field);
        y += kFieldHeight;
    }
    return y;
}

// The title, the message, the fields, then a button for each action, one under the other.
void UIAlertController::loadView() {
    auto view = std::make_shared<UIView>(CGRect(0, 0, kAlertWidth, 0));
    double y = stackTexts(*view, title(), message_, textFields_, kButtonHeight * actions_.size());
    std::weak_ptr<UIAlertController> weak = sharedFromThis<UIAlertController>();
    for (const auto& action : actions_) {
        // Both references are weak: the alert owns the view and its buttons, so a strong one to
        // the alert would be a cycle. An action that has gone becomes null, which tapAction()
        // turns away.
        std::weak_ptr<UIAlertAction> weakAction = action;
        auto button = UIButton::buttonWithTitle(
            action->title(),
            [weak, weakAction] {
                if (auto alert = weak.lock()) alert->tapAction(weakAction.lock());
            },
            CGRect(0, y, kAlertWidth, kButtonHeight));
        button->setEnabled(action->isEnabled());
        view->addSubview(button);
        y += kButtonHeight;
    }
    // The final height is known only now that the last button is placed.
    view->setFrame(CGRect(0, 0, kAlertWidth, y));
    setView(view);
    if (preferredStyle_ == UIAlertControllerStyle::Alert)
        UIAlertPresentation::keepCentred(sharedFromThis<UIAlertController>());
}

CGRect UIAlertController::frameOfPresentedViewInWindow(const UIWindow& window) {
    return UIAlertPresentation::frameOfPresentedView(*this, preferredStyle_ == UIAlertControllerStyle::Alert,
                                                     window);
}

void UIAlertController::viewDidAppear(bool) {
    UIAlertPresentation::nameBackdrop(*this, preferredStyle_ == UIAlertControllerStyle::Alert);
}

std::shared_ptr<UIAlertAction> UIAlertController::actionWithTitle(const std::string& title) const {
    for (const auto& action : actions_) {
        // The first enabled match wins: of two actions with the same title, a disabled first one
        // is passed over for the second.
        if (action->title() == title && action->isEnabled()) return action;
    }
    return nullptr;
}

bool UIAlertController::tapAction(const std::shared_ptr<UIAlertAction>& action) {
    // Refusing while the dismissal runs keeps a second tap, on this or another button, from
    // running a second handler.
    if (!action || !action->isEnabled() || !presentingViewController() || isBeingDismissed()) return false;
    // The alert stays alive until its handler has run, which may read its fields.
    dismissViewControllerAnimated(true, [self = sharedFromThis<UIAlertController>(), action] {
        // An action without a handler only closes the alert; calling an empty std::function would
        // throw.
        if (action->handler()) action->handler()(action);
    });
    return true;
}

std::optional<std::string> UIAlertController::outsideTapRefusal() const {
    std::vector<std::string> buttons;
    // Disabled actions are listed too, as the titles are taken without a check.
    for (const auto& action : actions_) buttons.push_back(action->title());
    return UIAlertPresentation::tapBesideRefusal("the alert \"" + title() + "\"", buttons);
}
