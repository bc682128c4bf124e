/*
 * Hosts the card of one inbox task and fills it from the task's dictionary. viewDidLoad drives the
 * work: it pins the card into the view, has the page place the task, then runs the hook for the
 * bottom area, fills in the texts and flags, and wires the dismiss button. The getters read task_
 * afresh on each call and answer nothing when a value is missing or of the wrong type. Dismissal
 * goes back to the page by taskIndex_, so it needs both the page and an index.
 */
#include "app/inbox/InboxTaskViewController.h"

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxViewController.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/StringTallyvane.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIView.h"

namespace {
constexpr double kTapAreaExtraHeight = 30;
constexpr double kPlainMessageFontSize = 14;

// Answers null for no task, for a task that is not a dictionary and for a missing key, so callers
// need one check. The pointer leads into the task passed in and must not outlive it.
const Value* taskValue(const std::optional<Value>& task, std::string_view key) {
    return task && task->isDictionary() ? task->find(key) : nullptr;
}

std::optional<NSMutableAttributedString> bold(const std::optional<std::string>& text, double fontSize) {
    if (!text) return std::nullopt;
    return StringTallyvane::boldingEmailAddresses(*text, fontSize);
}

// A missing text empties the label, so nothing from an earlier fill remains.
void setLabelText(UILabel& label, const std::optional<NSMutableAttributedString>& text) {
    if (text) {
        label.setAttributedText(*text);
    } else {
        label.setText("");
    }
}
}  // namespace

// Both constructors load the card at once, so it can be used before the view loads. The tap area
// has no size until setUpOpenCloseTapArea runs.
InboxTaskViewController::InboxTaskViewController()
    : openCloseTapAreaView_(std::make_shared<UIView>()), genericInboxTask_(GenericInboxTask::loadFromNib()) {}

InboxTaskViewController::InboxTaskViewController(std::string nibName)
    : UIViewController(std::move(nibName)),
      openCloseTapAreaView_(std::make_shared<UIView>()),
      genericInboxTask_(GenericInboxTask::loadFromNib()) {}

InboxTaskViewController::~InboxTaskViewController() = default;

// Derived values

std::optional<Value> InboxTaskViewController::taskData() const {
    const Value* data = taskValue(task_, "data");
    return data && data->isDictionary() ? std::optional<Value>(*data) : std::nullopt;
}

std::optional<std::string> InboxTaskViewController::taskDataString(std::string_view key) const {
    return ScriptDataReader::optionalString(taskData().value_or(Value()), key);
}

std::optional<std::string> InboxTaskViewController::taskTitle() const {
    return ScriptDataReader::optionalString(task_.value_or(Value()), "title");
}

std::optional<std::string> InboxTaskViewController::taskMessage() const {
    return ScriptDataReader::optionalString(task_.value_or(Value()), "message");
}

std::optional<Value::Array> InboxTaskViewController::taskBulletPoints() const {
    const Value* points = taskValue(task_, "bulletPoints");
    if (!points || !points->isArray()) return std::nullopt;
    // One entry that is not a string discards the whole list. bulletPointsText relies on this when
    // it calls asString on each point unchecked.
    for (const Value& point : points->asArray()) {
        if (!point.isString()) return std::nullopt;
    }
    return points->asArray();
}

std::optional<std::string> InboxTaskViewController::taskID() const {
    return ScriptDataReader::optionalString(task_.value_or(Value()), "taskID");
}

bool InboxTaskViewController::hasViolations() const {
    auto data = taskData();
    // Only the presence of the key counts: an empty list of violations still answers true.
    return data && data->find("violations") != nullptr;
}

// Hooks

void InboxTaskViewController::addBottomView(const std::shared_ptr<UIView>& view) {
    addBottomView(view, UIEdgeInsetsZero);
}

void InboxTaskViewController::addBottomView(const std::shared_ptr<UIView>& view, const UIEdgeInsets& insets) {
    auto area = genericInboxTask_->taskContentBottomView();
    UIViewTallyvane::addSubviewsForAutoLayout(area, {view});
    // Offsets grow to the right and downwards, so the bottom and right insets are negated to point
    // inwards. A bottom inset of 12 ends the view 12 points above the area's edge.
    NSLayoutConstraint::activateConstraints({
        view->topAnchor().constraintEqualToAnchor(area->topAnchor(), insets.top),
        view->leftAnchor().constraintEqualToAnchor(area->leftAnchor(), insets.left),
        view->bottomAnchor().constraintEqualToAnchor(area->bottomAnchor(), -insets.bottom),
        view->rightAnchor().constraintEqualToAnchor(area->rightAnchor(), -insets.right),
    });
}

bool InboxTaskViewController::shouldToggleExpansion(CGPoint point) {
    return isInOpenCloseTapArea(point);
}

// The point must be in the coordinates of this controller's view, since the area's bounds are
// converted to them. viewIfLoaded avoids loading the view just for a hit test; until it is loaded,
// no point is inside.
bool InboxTaskViewController::isInOpenCloseTapArea(CGPoint point) const {
    auto area = openCloseTapAreaView_;
    auto screenView = viewIfLoaded();
    if (!screenView) return false;
    return area->convertRectToView(area->bounds(), screenView).contains(point);
}

void InboxTaskViewController::setUpBottomView() {
    // Only a programming error gets here: every task kind gives the card its own controls.
    ProgramFault::stop("Function \"setUpBottomView\" must be overridden by a subclass");
}

// Chooses the header and message texts by the first case that fits, then copies the dismissible
// flag, the selected value and the violation mark to the card. The values come from task_, so a
// changed task shows only after another call.
void InboxTaskViewController::setUpTaskView() {
    auto& card = *genericInboxTask_;
    auto title = taskTitle();
    auto message = taskMessage();
    std::optional<NSMutableAttributedString> headerText;
    std::optional<NSMutableAttributedString> messageText;
    // Tested before the combining case, which would otherwise put a stray space before the
    // message. This is for a title that is present but empty; a missing title goes on to the cases
    // below.
    if (title && title->empty()) {
        headerText = bold(message, GenericInboxTask::taskTitleFontSize);
        messageText = bold(message, GenericInboxTask::taskMessageFontSize);
    } else if (combinesTitleAndMessage()) {
        // With either part missing the method ends here, and the card's texts, flags and icon stay
        // as they were.
        if (!title || !message) return;
        std::string combined = *title + " " + *message;
        headerText = bold(combined, GenericInboxTask::taskTitleFontSize);
        // Only the message gets the bullet points. Title "Survey" and message "Please answer" give
        // the header "Survey Please answer", and the message repeats that with the list after it.
        messageText = bold(combined + bulletPointsText(), GenericInboxTask::taskMessageFontSize);
    } else if (message && message->empty() && usesTitleAsMessage()) {
        headerText = bold(title, GenericInboxTask::taskTitleFontSize);
        messageText = bold(title, GenericInboxTask::taskMessageFontSize);
    } else {
        headerText = bold(title, GenericInboxTask::taskTitleFontSize);
        // This case uses attributedMessage, which a subclass can shape, instead of the bolding of
        // email addresses.
        messageText = attributedMessage(message);
    }
    setLabelText(*card.titleLabel(), headerText);
    setLabelText(*card.topTitleLabel(), headerText);
    setLabelText(*card.aidwrightMessageLabel(), messageText);

    // A missing or non-boolean value is passed on as nothing, not as false, so the card can tell
    // the two apart.
    const Value* dismissible = taskValue(task_, "isDismissible");
    card.setIsDismissable(dismissible && dismissible->isBool() ? std::optional<bool>(dismissible->asBool())
                                                               : std::nullopt);
    // This copy has to stay in scope while selected is used, because that pointer leads into it.
    auto data = taskData();
    const Value* selected = data ? data->find("selected") : nullptr;
    card.setSelectedValue(selected && selected->isString() ? std::optional<std::string>(selected->asString())
                                                           : std::nullopt);
    card.violationIconView()->setAlpha(hasViolations() ? 1 : 0);
}

// Marks the card and writes the log even when there is no page or index; only the message to the
// page depends on them. A missing index is logged as an empty string.
void InboxTaskViewController::dismissTask() {
    genericInboxTask_->markDismissed();
    std::string index = taskIndex_ ? std::to_string(*taskIndex_) : "";
    DAVOLogManager::logInfo("Tapped the dismiss button for task " + taskID().value_or("Unknown") +
                            " at index " + index);
    auto page = inboxViewController();
    if (page && taskIndex_) page->invokeOnTaskDismiss(*taskIndex_);
}

std::optional<NSMutableAttributedString> InboxTaskViewController::attributedMessage(
    const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    NSMutableAttributedString styled(*text);
    // The length comes from the styled string, not from the text's byte count, which is larger for
    // non-ASCII text: "é" is two bytes in UTF-8.
    NSRange whole{0, styled.length()};
    styled.addAttribute(NSFontAttributeName, UIFontTallyvane::appFontRegularOfSize(kPlainMessageFontSize),
                        whole);
    styled.addAttribute(NSForegroundColorAttributeName, UIColorTallyvane::textBody(), whole);
    return styled;
}

void InboxTaskViewController::setUpOpenCloseTapArea() {
    auto screenView = view();
    // Forces the pending layout first; otherwise the header height read next could be zero or out
    // of date.
    screenView->layoutIfNeeded();
    double headerHeight = genericInboxTask_->taskTitleContainerView()->frame().height();
    // The area reaches 30 points below the header, so a header of 50 gives an area of 80. It is a
    // plain frame, not constraints, and does not follow later changes of width or header height.
    openCloseTapAreaView_->setFrame(
        CGRect(0, 0, screenView->frame().width(), kTapAreaExtraHeight + headerHeight));
    screenView->addSubview(openCloseTapAreaView_);
    screenView->setBackgroundColor(UIColor::clearColor());
}

// The defaults suit a task without input: the value is an empty dictionary, and applyTaskValue
// accepts any value without storing it.
Value InboxTaskViewController::currentTaskValue() {
    return Value::Dictionary();
}

bool InboxTaskViewController::applyTaskValue(const Value&) {
    return true;
}

// With this default, setUpTaskView never gets as far as usesTitleAsMessage; overriding that one
// matters only when this one answers false.
bool InboxTaskViewController::combinesTitleAndMessage() {
    return true;
}

bool InboxTaskViewController::usesTitleAsMessage() {
    return false;
}

void InboxTaskViewController::didFinishToggleAnimation() {}

// The text is appended straight to the message, so it opens with two newlines to leave a blank
// line. Points "A" and "B" become "• A" and "• B", each followed by a newline; no points give an
// empty string.
std::string InboxTaskViewController::bulletPointsText() {
    auto points = taskBulletPoints();
    if (!points || points->empty()) return "";
    std::string text = "\n\n";
    for (const Value& point : *points) text += "• " + point.asString() + "\n";
    return text;
}

// Loading

void InboxTaskViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto screenView = view();
    UIViewTallyvane::addSubviewsForAutoLayout(screenView, {genericInboxTask_});
    NSLayoutConstraint::activateConstraints({
        genericInboxTask_->topAnchor().constraintEqualToAnchor(screenView->topAnchor(), 0),
        genericInboxTask_->leftAnchor().constraintEqualToAnchor(screenView->leftAnchor(), 0),
        genericInboxTask_->bottomAnchor().constraintEqualToAnchor(screenView->bottomAnchor(), 0),
        genericInboxTask_->rightAnchor().constraintEqualToAnchor(screenView->rightAnchor(), 0),
    });
    // The task kinds below measure the card: it is in the page and laid out first.
    if (auto page = inboxViewController()) page->placeTaskView(sharedFromThis<InboxTaskViewController>());
    // The base version stops the program, so a subclass must override this before its view loads.
    setUpBottomView();
    setUpTaskView();
    genericInboxTask_->setViewState(viewState_);
    genericInboxTask_->setUpSkipContainer();
    // The card holds the button and this controller holds the card, so a strong capture would form
    // a cycle and keep all three alive. sharedFromThis also needs the controller to be owned by a
    // shared pointer already, so the view must not be loaded from a constructor.
    std::weak_ptr<InboxTaskViewController> weak = sharedFromThis<InboxTaskViewController>();
    genericInboxTask_->dismissButton()->addTarget(
        weak,
        [weak] {
            if (auto self = weak.lock()) self->dismissButtonTapped();
        },
        UIControlEventTouchUpInside);
}

void InboxTaskViewController::dismissButtonTapped() {
    dismissTask();
}
