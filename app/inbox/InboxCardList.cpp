/*
 * Stacks task cards in a content view and adjusts the gaps between them as cards open and close. A
 * build runs in order: reset empties the stack, beginBuild tells how many screens will come, and
 * each screen is named with setScreenBeingPlaced before place lays it out. The screens and their
 * top constraints are two lists that grow together, so one position serves both. Expansion states
 * live apart from them, keyed by a hash of the task, and survive a reset.
 */
#include "app/inbox/InboxCardList.h"

#include <utility>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/InboxViewState.h"
#include "app/runtime/DAVOUtils.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIView.h"

InboxCardList::InboxCardList(std::shared_ptr<UIScrollView> scrollView)
    : scrollView_(std::move(scrollView)), contentView_(std::make_shared<UIView>()) {}

// The expansion states are left alone here, so a rebuilt card can find its old one; pruneStates is
// what drops them.
void InboxCardList::reset(const std::shared_ptr<UIView>& below) {
    screens_.clear();
    topMargins_.clear();
    // Taking the old content view out also removes the constraints that tied it to the scroll view
    // and the button, which frees both for the new one.
    contentView_->removeFromSuperview();
    contentView_ = std::make_shared<UIView>();
    UIViewTallyvane::addSubviewsForAutoLayout(scrollView_, {contentView_});
    NSLayoutConstraint::activateConstraints({
        contentView_->topAnchor().constraintEqualToAnchor(scrollView_->topAnchor()),
        contentView_->leftAnchor().constraintEqualToAnchor(scrollView_->leftAnchor()),
        contentView_->rightAnchor().constraintEqualToAnchor(scrollView_->rightAnchor()),
    });
    // The button below the cards joins the scroll view when the page's view loads.
    if (below->superview() == scrollView_) {
        contentView_->bottomAnchor()
            .constraintEqualToAnchor(below->topAnchor(), -listPadding_)
            ->setActive(true);
    }
}

void InboxCardList::pruneStates(const Value& tasks) {
    std::map<std::int64_t, std::shared_ptr<InboxViewState>> kept;
    for (const Value& task : tasks.asArray()) {
        auto hash = DAVOUtils::hashValueForDictionary(task);
        // Two equal tasks have the same hash and share one state, so the second insert changes
        // nothing. The pointer is copied, not the state, and screens that hold it stay in step.
        if (auto it = states_.find(hash); it != states_.end()) kept.insert(*it);
    }
    states_ = std::move(kept);
}

std::shared_ptr<InboxViewState> InboxCardList::state(const Value& task) {
    // The lookup inserts a null pointer for an unknown hash, which the next line fills. A task
    // whose contents changed hashes differently and so normally starts with a new state.
    auto& state = states_[DAVOUtils::hashValueForDictionary(task)];
    if (!state) state = std::make_shared<InboxViewState>();
    return state;
}

bool InboxCardList::place(const std::shared_ptr<InboxTaskViewController>& screen) {
    if (screen.get() != screenBeingPlaced_) return false;
    // Cleared before the view is asked for, since that may load it: a repeated call for the same
    // screen then returns false and cannot lay the card out twice.
    screenBeingPlaced_ = nullptr;
    auto view = screen->view();
    UIViewTallyvane::addSubviewsForAutoLayout(contentView_, {view});
    layOut(screen);
    return true;
}

// The first card hangs from the content view itself, at 10 + 5 = 15 points from the top and 10
// points in from either side.
std::shared_ptr<NSLayoutConstraint> InboxCardList::constrainFirst(const std::shared_ptr<UIView>& view) {
    auto top =
        view->topAnchor().constraintEqualToAnchor(contentView_->topAnchor(), listPadding_ + topMarginFix_);
    NSLayoutConstraint::activateConstraints({
        top,
        view->leadingAnchor().constraintEqualToAnchor(contentView_->leadingAnchor(), listPadding_),
        view->trailingAnchor().constraintEqualToAnchor(contentView_->trailingAnchor(), -listPadding_),
    });
    return top;
}

// Sides and width are taken from the card above, so through the chain they all follow the first
// card. The gap starts at the collapsed 5 points.
std::shared_ptr<NSLayoutConstraint> InboxCardList::constrainBelow(const std::shared_ptr<UIView>& view,
                                                                  const std::shared_ptr<UIView>& previous) {
    auto top =
        view->topAnchor().constraintEqualToAnchor(previous->bottomAnchor(), collapsedTaskVerticalMargin_);
    NSLayoutConstraint::activateConstraints({
        top,
        view->leadingAnchor().constraintEqualToAnchor(previous->leadingAnchor()),
        view->trailingAnchor().constraintEqualToAnchor(previous->trailingAnchor()),
        view->widthAnchor().constraintEqualToAnchor(previous->widthAnchor()),
    });
    return top;
}

void InboxCardList::layOut(const std::shared_ptr<InboxTaskViewController>& screen) {
    auto taskView = screen->view();
    // Must run before the screen is added, while the last entry is still the card above.
    auto top =
        screens_.empty() ? constrainFirst(taskView) : constrainBelow(taskView, screens_.back()->view());
    topMargins_.push_back(top);
    screens_.push_back(screen);
    // In a build of 3, the third card ties its bottom to 10 points above the content's bottom.
    // That closes the chain from top to bottom, from which the content view gets its height.
    if (screens_.size() == screensInBuild_) {
        taskView->bottomAnchor()
            .constraintEqualToAnchor(contentView_->bottomAnchor(), -listPadding_)
            ->setActive(true);
    }
}

std::shared_ptr<InboxTaskViewController> InboxCardList::screen(
    const std::optional<std::string>& taskID) const {
    for (const auto& screen : screens_) {
        if (screen->taskID() == taskID) return screen;
    }
    return nullptr;
}

std::shared_ptr<InboxTaskViewController> InboxCardList::screenAt(CGPoint point) const {
    for (const auto& screen : screens_) {
        // Frames are in the content view's coordinates. A point in the gap between two cards finds
        // no screen.
        if (screen->view()->frame().contains(point)) return screen;
    }
    return nullptr;
}

std::optional<std::size_t> InboxCardList::builtPosition(const InboxTaskViewController& screen) const {
    for (std::size_t position = 0; position < screens_.size(); ++position) {
        if (screens_[position].get() == &screen) return position;
    }
    return std::nullopt;
}

bool InboxCardList::isBuiltCardExpanded(std::size_t position) const {
    // The position is not checked here; both callers make sure that it lies within the built
    // cards.
    return screens_[position]->genericInboxTask()->isExpanded();
}

void InboxCardList::updateTopMargin(const InboxTaskViewController& screen, bool isExpanded) {
    auto position = builtPosition(screen);
    // The first card is left out because its constraint is the offset from the content's top, not
    // a gap.
    if (!position || *position == 0 || *position >= topMargins_.size()) return;
    if (isExpanded) {
        topMargins_[*position]->setConstant(expandedTaskVerticalMargin_);
    } else if (!isBuiltCardExpanded(*position - 1)) {
        topMargins_[*position]->setConstant(collapsedTaskVerticalMargin_);
    }
}

void InboxCardList::updateNextTopMargin(const InboxTaskViewController& screen, bool isExpanded) {
    auto position = builtPosition(screen);
    // The gap below a card is the top constraint of the next one, so the last card has none to
    // change.
    if (!position || *position + 1 >= topMargins_.size()) return;
    std::size_t next = *position + 1;
    if (isExpanded) {
        topMargins_[next]->setConstant(expandedTaskVerticalMargin_);
    } else if (!isBuiltCardExpanded(next)) {
        topMargins_[next]->setConstant(collapsedTaskVerticalMargin_);
    }
}
