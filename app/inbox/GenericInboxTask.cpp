/*
 * Builds the inbox card in code and switches it between a collapsed header and an open card.
 * loadFromNib gets the card that buildNib assembles; awakeFromNib styles it and puts it in the
 * collapsed state, and needs the outlets buildNib filled. Two constraints carry the state: one
 * hangs the body under the header, the other ties the header's bottom to the container's, and at
 * rest one of them holds. isExpanded reads the first, and the shadow follows from it. The top
 * title and the message bubble are taken out of the layout by switching off their stored
 * constraint groups.
 */
#include "app/inbox/GenericInboxTask.h"

#include <cstdlib>

#include "app/inbox/InboxViewState.h"
#include "app/uikit/RoundedView.h"
#include "app/uikit/TallyvaneLoadingSpinner.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/foundation/ProgramFault.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(GenericInboxTask);

namespace {
const std::string kNibName = "GenericInboxTask";

// Design geometry of the nib. Set-up reads the header height and the sender label's frame
// before any layout pass, so both are given here as the nib gives them.
constexpr double kCardWidth = 355;
// Also the collapsed card's whole height, as the header's bottom is then tied to the container's.
constexpr double kHeaderHeight = 60;
constexpr double kSenderTop = 12;
constexpr double kSenderHeight = 17;
constexpr double kAvatarSize = 40;
constexpr double kSpinnerDiameter = 44;
constexpr double kCaretSize = 20;
constexpr double kDotSize = 8;
constexpr double kInset = 15;
constexpr double kSkipHeight = 44;
constexpr double kSkipTop = 10;
constexpr double kSpinnerDuration = 0.2;
constexpr double kSpinnerScale = 0.8;

// Translation of the autoresizing mask is off because it would turn the frame into constraints
// that clash with the ones written below. The frame is just a starting value until the first
// layout.
template <class T>
std::shared_ptr<T> make(const CGRect& frame = CGRect()) {
    auto view = std::make_shared<T>(frame);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// Hands the constraint back so it can be built inside an activation list; the priority is thus set
// while the constraint is still inactive.
std::shared_ptr<NSLayoutConstraint> withPriority(std::shared_ptr<NSLayoutConstraint> constraint,
                                                 UILayoutPriority priority) {
    constraint->setPriority(priority);
    return constraint;
}

// Both views must already share a hierarchy, so add the view before pinning it. The inset is
// negated at the trailing and bottom edges because those move inwards as the coordinate falls:
// with 12, the message is 24 points narrower and shorter than its bubble.
void pinEdges(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& to, double inset = 0) {
    NSLayoutConstraint::activateConstraints({
        view->topAnchor().constraintEqualToAnchor(to->topAnchor(), inset),
        view->leadingAnchor().constraintEqualToAnchor(to->leadingAnchor(), inset),
        view->trailingAnchor().constraintEqualToAnchor(to->trailingAnchor(), -inset),
        view->bottomAnchor().constraintEqualToAnchor(to->bottomAnchor(), -inset),
    });
}

// The card cannot work without one of its outlets: the nib is part of the app.
template <class T>
std::shared_ptr<T> outlet(const std::weak_ptr<T>& reference) {
    auto object = reference.lock();
    if (!object) {
        ProgramFault::stop("GenericInboxTask outlet not connected");
    }
    return object;
}
}  // namespace

std::shared_ptr<GenericInboxTask> GenericInboxTask::loadFromNib() {
    UINib::Objects objects = UINib::loadNibNamed(kNibName, nullptr);
    auto card = objects.empty() ? nullptr : std::dynamic_pointer_cast<GenericInboxTask>(objects.front());
    if (!card) {
        ProgramFault::stop("Unable to instantiate GenericInboxTask");
    }
    return card;
}

// Creates the whole view tree with its constraints and connects the outlets by hand. Views are
// added to their parents before constraints are activated, as a constraint between views without a
// common ancestor cannot be activated. The card is the first object returned, which is the one
// loadFromNib takes.
UINib::Objects GenericInboxTask::buildNib(const std::shared_ptr<NSObject>&) {
    auto card = std::make_shared<GenericInboxTask>(CGRect(0, 0, kCardWidth, kHeaderHeight));
    auto container = make<UIView>(card->bounds());
    container->setBackgroundColor(UIColor::whiteColor());
    // The container clips, not the card: a clipping card would cut off the shadow that
    // setUpCardStyle puts on the card's own layer.
    container->setClipsToBounds(true);
    container->layer()->setCornerRadius(taskCornerRadius);
    card->addSubview(container);
    pinEdges(container, card);

    // Header.
    auto header = make<UIView>(CGRect(0, 0, kCardWidth, kHeaderHeight));
    auto avatar = make<UIImageView>(CGRect(kInset, 10, kAvatarSize, kAvatarSize));
    // Ring and avatar share a centre: 13 + 22 = 35 = 15 + 20 across and 8 + 22 = 30 = 10 + 20
    // down, so the ring stands 2 points outside the avatar all round.
    auto spinner = make<TallyvaneLoadingSpinner>(CGRect(kInset - 2, 8, kSpinnerDiameter, kSpinnerDiameter));
    spinner->setHidden(true);
    auto sender = make<UILabel>(CGRect(65, kSenderTop, 200, kSenderHeight));
    auto title = make<UILabel>(CGRect(65, kSenderTop + kSenderHeight + 2, 226, kSenderHeight));
    auto caret = make<MorphingIconButton>(
        CGRect(kCardWidth - kInset - kCaretSize, kSenderTop, kCaretSize, kCaretSize));
    auto dot = make<UIView>(CGRect(kCardWidth - kInset - kCaretSize - 6 - kDotSize, 18, kDotSize, kDotSize));
    dot->setBackgroundColor(UIColorTallyvane::brandRed());
    dot->setAlpha(0);
    container->addSubview(header);
    // The list type is spelled out because the views have different classes and a bare braced list
    // would not deduce one. Later subviews lie on top, so the ring is drawn over the avatar.
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{avatar, spinner, sender, title, caret, dot}) {
        header->addSubview(view);
    }
    // Kept by name, like the two top constraints below, because awakeFromNib and applyViewState
    // read or change their constants later. The header's own top is not tied here; awakeFromNib
    // does that.
    auto headerHeight = header->heightAnchor().constraintEqualToConstant(kHeaderHeight);
    auto senderTop = sender->topAnchor().constraintEqualToAnchor(header->topAnchor(), kSenderTop);
    auto caretTop = caret->topAnchor().constraintEqualToAnchor(header->topAnchor(), kSenderTop);
    NSLayoutConstraint::activateConstraints({
        header->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        header->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
        headerHeight,
        avatar->leadingAnchor().constraintEqualToAnchor(header->leadingAnchor(), kInset),
        avatar->topAnchor().constraintEqualToAnchor(header->topAnchor(), 10),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSize),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSize),
        spinner->centerXAnchor().constraintEqualToAnchor(avatar->centerXAnchor()),
        spinner->centerYAnchor().constraintEqualToAnchor(avatar->centerYAnchor()),
        spinner->widthAnchor().constraintEqualToConstant(kSpinnerDiameter),
        spinner->heightAnchor().constraintEqualToConstant(kSpinnerDiameter),
        sender->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), 10),
        senderTop,
        sender->heightAnchor().constraintEqualToConstant(kSenderHeight),
        title->leadingAnchor().constraintEqualToAnchor(sender->leadingAnchor()),
        title->topAnchor().constraintEqualToAnchor(sender->bottomAnchor(), 2),
        title->trailingAnchor().constraintEqualToAnchor(dot->leadingAnchor(), -8),
        caret->trailingAnchor().constraintEqualToAnchor(header->trailingAnchor(), -kInset),
        caretTop,
        caret->widthAnchor().constraintEqualToConstant(kCaretSize),
        caret->heightAnchor().constraintEqualToConstant(kCaretSize),
        dot->trailingAnchor().constraintEqualToAnchor(caret->leadingAnchor(), -6),
        dot->centerYAnchor().constraintEqualToAnchor(caret->centerYAnchor()),
        dot->widthAnchor().constraintEqualToConstant(kDotSize),
        dot->heightAnchor().constraintEqualToConstant(kDotSize),
    });

    // Body: the upper part (picture, top title, bubble), the task kind's area, the dismiss strip.
    auto body = make<UIView>(CGRect(0, kHeaderHeight, kCardWidth, 0));
    auto top = make<UIView>();
    auto picture = make<UIImageView>();
    picture->setContentMode(UIViewContentMode::ScaleAspectFill);
    picture->setClipsToBounds(true);
    auto topTitle = make<UILabel>();
    topTitle->setNumberOfLines(0);
    auto bubble = make<RoundedView>();
    bubble->setBackgroundColor(UIColorTallyvane::whisperBackground());
    bubble->setRadius(8);
    auto message = make<UILabel>();
    message->setNumberOfLines(0);
    auto bottom = make<UIView>(CGRect(0, kInset, kCardWidth, 0));
    auto skip = make<UIView>();
    auto divider = make<UIView>();
    divider->setBackgroundColor(UIColorTallyvane::border());
    auto dismiss = make<TallyvaneSubmitButton>();
    dismiss->setTitle("Dismiss", UIControlStateNormal);
    container->addSubview(body);
    body->addSubview(top);
    top->addSubview(picture);
    top->addSubview(topTitle);
    top->addSubview(bubble);
    bubble->addSubview(message);
    body->addSubview(bottom);
    body->addSubview(skip);
    skip->addSubview(divider);
    skip->addSubview(dismiss);

    auto pictureHeight = picture->heightAnchor().constraintEqualToConstant(0);
    auto pictureTop = picture->topAnchor().constraintEqualToAnchor(top->topAnchor(), 0);
    auto skipTop = skip->topAnchor().constraintEqualToAnchor(bottom->bottomAnchor(), kSkipTop);
    auto skipHeight = skip->heightAnchor().constraintEqualToConstant(kSkipHeight);
    // Holds the body under the header, which is what makes the card open. Activated here, it is
    // switched off by awakeFromNib, so a loaded card starts collapsed.
    auto joined = body->topAnchor().constraintEqualToAnchor(header->bottomAnchor());
    NSLayoutConstraint::activateConstraints({
        body->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        body->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
        body->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
        joined,
        top->topAnchor().constraintEqualToAnchor(body->topAnchor()),
        top->leadingAnchor().constraintEqualToAnchor(body->leadingAnchor()),
        top->trailingAnchor().constraintEqualToAnchor(body->trailingAnchor()),
        pictureTop,
        pictureHeight,
        picture->leadingAnchor().constraintEqualToAnchor(top->leadingAnchor()),
        picture->trailingAnchor().constraintEqualToAnchor(top->trailingAnchor()),
        // Without a top title or a bubble the upper part is as tall as the picture.
        withPriority(top->bottomAnchor().constraintEqualToAnchor(picture->bottomAnchor()),
                     UILayoutPriorityDefaultLow),
        bottom->topAnchor().constraintEqualToAnchor(top->bottomAnchor(), kInset),
        bottom->leadingAnchor().constraintEqualToAnchor(body->leadingAnchor()),
        bottom->trailingAnchor().constraintEqualToAnchor(body->trailingAnchor()),
        // An empty area takes no room; the task kind's views give it its height, also a table
        // that asks for its rows' height at the low priority.
        withPriority(bottom->heightAnchor().constraintEqualToConstant(0), UILayoutPriorityDefaultLow - 1),
        skipTop,
        skipHeight,
        skip->leadingAnchor().constraintEqualToAnchor(body->leadingAnchor()),
        skip->trailingAnchor().constraintEqualToAnchor(body->trailingAnchor()),
        skip->bottomAnchor().constraintEqualToAnchor(body->bottomAnchor()),
        divider->topAnchor().constraintEqualToAnchor(skip->topAnchor()),
        divider->leadingAnchor().constraintEqualToAnchor(skip->leadingAnchor()),
        divider->trailingAnchor().constraintEqualToAnchor(skip->trailingAnchor()),
        withPriority(divider->heightAnchor().constraintEqualToConstant(1), UILayoutPriorityDefaultHigh),
        dismiss->topAnchor().constraintEqualToAnchor(skip->topAnchor()),
        dismiss->leadingAnchor().constraintEqualToAnchor(skip->leadingAnchor()),
        dismiss->trailingAnchor().constraintEqualToAnchor(skip->trailingAnchor()),
        dismiss->bottomAnchor().constraintEqualToAnchor(skip->bottomAnchor()),
    });
    pinEdges(message, bubble, 12);

    // Switched as a group by showTopTitle and hideTopTitle. While they hold, a title 20 high spans
    // 15 to 35 points below the picture and pushes the bubble to at least 45; without them the
    // bubble sits at its preferred 15.
    std::vector<std::shared_ptr<NSLayoutConstraint>> topTitleConstraints{
        topTitle->topAnchor().constraintEqualToAnchor(picture->bottomAnchor(), kInset),
        topTitle->leadingAnchor().constraintEqualToAnchor(top->leadingAnchor(), kInset),
        topTitle->trailingAnchor().constraintEqualToAnchor(top->trailingAnchor(), -kInset),
        bubble->topAnchor().constraintGreaterThanOrEqualToAnchor(topTitle->bottomAnchor(), 10),
        top->bottomAnchor().constraintGreaterThanOrEqualToAnchor(topTitle->bottomAnchor()),
    };
    // The bubble's distance to the picture is a required minimum plus a wish for exactly that
    // distance at a lower priority, so the title can push the bubble down without a conflict. The
    // last constraint makes the upper part end at the bubble; with the group off, the picture's or
    // the title's bottom decides instead.
    std::vector<std::shared_ptr<NSLayoutConstraint>> bubbleConstraints{
        bubble->topAnchor().constraintGreaterThanOrEqualToAnchor(picture->bottomAnchor(), kInset),
        withPriority(bubble->topAnchor().constraintEqualToAnchor(picture->bottomAnchor(), kInset),
                     UILayoutPriorityDefaultHigh),
        bubble->leadingAnchor().constraintEqualToAnchor(top->leadingAnchor(), kInset),
        bubble->trailingAnchor().constraintEqualToAnchor(top->trailingAnchor(), -kInset),
        top->bottomAnchor().constraintEqualToAnchor(bubble->bottomAnchor()),
    };
    NSLayoutConstraint::activateConstraints(topTitleConstraints);
    NSLayoutConstraint::activateConstraints(bubbleConstraints);

    // The card holds the groups itself, so the constraints outlive being switched off and can be
    // activated again.
    card->topTitleLabelConstraints_ = topTitleConstraints;
    card->aidwrightMessageContainerConstraints_ = bubbleConstraints;
    // Designated initialisers must stay in the struct's member order. Outlets read through
    // outlet() are weak references and do not keep their objects alive; the expansion constraint
    // is held strongly, as it spends time inactive.
    card->outlets_ = {.taskContainerView = container,
                      .taskTitleContainerView = header,
                      .headerHeightConstraint = headerHeight,
                      .senderLabel = sender,
                      .senderLabelTopConstraint = senderTop,
                      .aidwrightImageView = avatar,
                      .loadingSpinnerView = spinner,
                      .titleLabel = title,
                      .titleCaretButton = caret,
                      .titleCaretButtonTopMarginConstraint = caretTop,
                      .violationIconView = dot,
                      .taskContentView = body,
                      .taskContentTopView = top,
                      .topContentHeaderImageView = picture,
                      .topContentHeaderImageViewHeightConstraint = pictureHeight,
                      .topContentHeaderImageViewTopConstraint = pictureTop,
                      .topTitleLabel = topTitle,
                      .aidwrightMessageContainer = bubble,
                      .aidwrightMessageLabel = message,
                      .taskContentBottomView = bottom,
                      .skipContainer = skip,
                      .skipContainerTopConstraint = skipTop,
                      .skipContainerHeightConstraint = skipHeight,
                      .skipHorizontalDivider = divider,
                      .dismissButton = dismiss,
                      .titleToContentViewVerticalConstraint = joined};
    return {card};
}

void GenericInboxTask::awakeFromNib() {
    UIView::awakeFromNib();
    hideTopTitle();
    // Off before its counterpart below goes on: both together would leave the body no height
    // between the header's bottom and the container's.
    outlets_.titleToContentViewVerticalConstraint->setActive(false);

    auto header = outlet(outlets_.taskTitleContainerView);
    auto headerSuperview = header->superview();
    // With this on, the container ends where the header ends, so the collapsed card is 60 points
    // high. The body stays tied to the container's bottom and reaches up over the header, which is
    // why its alpha goes to 0.
    titleContainerViewToTaskViewBottomConstraint_ =
        header->bottomAnchor().constraintEqualToAnchor(headerSuperview->bottomAnchor());
    titleContainerViewToTaskViewBottomConstraint_->setActive(true);
    outlet(outlets_.taskContentView)->setAlpha(0);
    // Needed in both states: buildNib ties the header's sides and height but not its top.
    header->topAnchor().constraintEqualToAnchor(headerSuperview->topAnchor(), 0)->setActive(true);

    auto sender = outlet(outlets_.senderLabel);
    sender->setText("Aidwright");
    sender->setFont(UIFontTallyvane::appFontBoldOfSize(14));
    sender->setTextColor(UIColorTallyvane::textHeading());
    auto title = outlet(outlets_.titleLabel);
    title->setTextColor(UIColorTallyvane::textHeading());
    title->setFont(UIFontTallyvane::appFontRegularOfSize(taskTitleFontSize));
    auto message = outlet(outlets_.aidwrightMessageLabel);
    message->setFont(UIFontTallyvane::appFontRegularOfSize(taskMessageFontSize));
    message->setTextColor(UIColorTallyvane::textBody());
    auto topTitle = outlet(outlets_.topTitleLabel);
    topTitle->setFont(UIFontTallyvane::appFontRegularOfSize(taskMessageFontSize));
    topTitle->setTextColor(UIColorTallyvane::textHeading());

    auto avatar = outlet(outlets_.aidwrightImageView);
    avatar->layer()->setCornerRadius(avatar->frame().width() / 2);
    avatar->setClipsToBounds(true);
    auto dot = outlet(outlets_.violationIconView);
    dot->layer()->setCornerRadius(dot->frame().width() / 2);
    auto spinner = outlet(outlets_.loadingSpinnerView);
    spinner->setDiameter(44);
    spinner->setThickness(2);

    // The closed offset is the one the nib has, 12. The open one centres the sender label in the
    // header: (60 - 17) / 2 = 21.5. Both must be taken now, before applyViewState starts
    // overwriting the constant.
    headerLabelClosedStateTopConstraintValue_ = outlet(outlets_.senderLabelTopConstraint)->constant();
    headerLabelOpenStateTopConstraintValue_ =
        (outlet(outlets_.headerHeightConstraint)->constant() - sender->frame().height()) / 2;

    auto caret = outlet(outlets_.titleCaretButton);
    caret->setIcon(MorphingIconButton::kCaretUp, false);
    caret->setStrokeColor(UIColorTallyvane::icon());
    caret->setHidden(true);

    outlet(outlets_.dismissButton)->applyCancelStyle();
    setUpCardStyle();
}

void GenericInboxTask::setUpCardStyle() {
    auto cardLayer = layer();
    cardLayer->setCornerRadius(taskCornerRadius);
    cardLayer->setBorderColor(UIColor::clearColor());
    cardLayer->setBorderWidth(0);
    cardLayer->setShadowColor(UIColor::blackColor()->colorWithAlphaComponent(0.3));
    updateShadow();
}

// Reads the expansion from the constraint, so it has to run after the switch. An open card seems
// to lie higher: opacity 0.4 with radius and offset 3, against 0.2 and 1.5 when collapsed.
void GenericInboxTask::updateShadow() {
    bool expanded = isExpanded();
    auto cardLayer = layer();
    cardLayer->setShadowOpacity(expanded ? 0.4f : 0.2f);
    double radius = expanded ? 3 : 1.5;
    cardLayer->setShadowRadius(radius);
    cardLayer->setShadowOffset(CGSize(0, radius));
}

void GenericInboxTask::setUpSkipContainer() {
    // An unset flag counts like false: only an explicit true keeps the strip, so the flag has to
    // be set before this runs.
    if (isDismissable_ == std::optional<bool>(true)) return;
    outlet(outlets_.skipContainerHeightConstraint)->setConstant(0);
    outlet(outlets_.skipContainerTopConstraint)->setConstant(0);
    // Hidden too, because a strip of no height does not clip the button and divider inside it.
    outlet(outlets_.dismissButton)->setHidden(true);
    outlet(outlets_.skipHorizontalDivider)->setHidden(true);
}

void GenericInboxTask::setViewState(std::shared_ptr<InboxViewState> state) {
    viewState_ = std::move(state);
    applyViewState(viewState_);
}

void GenericInboxTask::applyViewState(const std::shared_ptr<InboxViewState>& state) {
    if (!state) return;
    bool expanded = state->isExpanded();
    // A state that matches the current layout is skipped entirely, offsets and alphas included.
    if (expanded == isExpanded()) return;
    // Sender label and caret move together: to 12 when collapsed, to 21.5 when open. The fallback
    // 0 applies to a card whose awakeFromNib has not run.
    double offset = expanded ? headerLabelOpenStateTopConstraintValue_.value_or(0)
                             : headerLabelClosedStateTopConstraintValue_.value_or(0);
    outlets_.titleToContentViewVerticalConstraint->setActive(expanded);
    titleContainerViewToTaskViewBottomConstraint_->setActive(!expanded);
    outlet(outlets_.titleCaretButtonTopMarginConstraint)->setConstant(offset);
    outlet(outlets_.senderLabelTopConstraint)->setConstant(offset);
    outlet(outlets_.titleCaretButton)->setHidden(!expanded);
    outlet(outlets_.titleLabel)->setAlpha(expanded ? 0 : 1);
    outlet(outlets_.taskContentView)->setAlpha(expanded ? 1 : 0);
    // Last, since it asks isExpanded, which reads the constraint switched above.
    updateShadow();
}

// The constraint is itself the record of the state, so the card has no separate flag to keep in
// step with its layout. Before the outlets are connected the answer is false.
bool GenericInboxTask::isExpanded() const {
    return outlets_.titleToContentViewVerticalConstraint &&
           outlets_.titleToContentViewVerticalConstraint->isActive();
}

// Flips the layout, the view state and the caret. The header offsets, the title's alpha, the
// shadow and, on opening, the body's alpha stay as they are.
void GenericInboxTask::toggleExpanded() {
    // Remembered first, because isExpanded changes its answer as soon as the constraint is
    // switched.
    bool wasExpanded = isExpanded();
    // Off before on, so the two never hold at once.
    if (wasExpanded) {
        outlets_.titleToContentViewVerticalConstraint->setActive(false);
        titleContainerViewToTaskViewBottomConstraint_->setActive(true);
    } else {
        titleContainerViewToTaskViewBottomConstraint_->setActive(false);
        outlets_.titleToContentViewVerticalConstraint->setActive(true);
    }
    if (viewState_) viewState_->setIsExpanded(!wasExpanded);
    outlet(outlets_.titleCaretButton)->setHidden(wasExpanded);
    if (wasExpanded) outlet(outlets_.taskContentView)->setAlpha(0);
}

// The ring fades in over 0.2 seconds while the avatar shrinks to 0.8 of its size: 40 becomes 32,
// leaving (44 - 32) / 2 = 6 points to the ring's outer edge.
void GenericInboxTask::showLoadingSpinner() {
    auto spinner = outlet(outlets_.loadingSpinnerView);
    auto avatar = outlet(outlets_.aidwrightImageView);
    spinner->setAlpha(0);
    spinner->startAnimating();
    UIView::animate(kSpinnerDuration, [spinner, avatar] {
        avatar->setTransform(CGAffineTransform::makeScale(kSpinnerScale, kSpinnerScale));
        spinner->setAlpha(1);
    });
}

// The spinner is stopped only in the completion, so it keeps turning while it fades out and the
// avatar grows back.
void GenericInboxTask::hideLoadingSpinner() {
    auto spinner = outlet(outlets_.loadingSpinnerView);
    auto avatar = outlet(outlets_.aidwrightImageView);
    std::weak_ptr<TallyvaneLoadingSpinner> weakSpinner = spinner;
    UIView::animate(
        kSpinnerDuration,
        [spinner, avatar] {
            avatar->setTransform(CGAffineTransform::identity());
            spinner->setAlpha(0);
        },
        [weakSpinner](bool) {
            auto ring = weakSpinner.lock();
            if (!ring) return;
            ring->stopAnimating();
            ring->layer()->removeAllAnimations();
        });
}

void GenericInboxTask::setTaskEnabled(bool enabled) {
    outlet(outlets_.taskContentBottomView)->setUserInteractionEnabled(enabled);
    outlet(outlets_.dismissButton)->setEnabled(enabled && !isDismissed_);
}

void GenericInboxTask::markDismissed() {
    // Remembered, because a later setTaskEnabled(true) would otherwise bring the button back.
    isDismissed_ = true;
    outlet(outlets_.dismissButton)->setEnabled(false);
}

void GenericInboxTask::showTopTitle() {
    outlet(outlets_.topTitleLabel)->setHidden(false);
    NSLayoutConstraint::activateConstraints(topTitleLabelConstraints_);
    // Laid out at once, so a caller that reads frames next sees the card with its title.
    layoutIfNeeded();
}

// Switches the constraints off and leaves the layout to the next pass; awakeFromNib uses it to
// start without a title.
void GenericInboxTask::hideTopTitle() {
    outlet(outlets_.topTitleLabel)->setHidden(true);
    NSLayoutConstraint::deactivateConstraints(topTitleLabelConstraints_);
}

// With the bubble's group off, the upper part shrinks to the bottom of the picture, or of the top
// title if that is shown. With neither it has no height, since the picture's height starts at 0.
void GenericInboxTask::hideAidwrightMessage() {
    outlet(outlets_.aidwrightMessageContainer)->setHidden(true);
    NSLayoutConstraint::deactivateConstraints(aidwrightMessageContainerConstraints_);
}
