#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"

class InboxTaskViewController;
class InboxViewState;
class NSLayoutConstraint;
class UIScrollView;
class UIView;
class Value;

// The inbox's task cards: the views of the task screens stacked in a content view at the top of
// the scroll view, a gap above each that widens around an open card, and each task's expansion
// state kept across builds under the hash of its dictionary. Main thread only.
class InboxCardList {
public:
    explicit InboxCardList(std::shared_ptr<UIScrollView> scrollView);

    // Layout numbers of the cards.
    double listPadding() const { return listPadding_; }
    double collapsedTaskVerticalMargin() const { return collapsedTaskVerticalMargin_; }
    double expandedTaskVerticalMargin() const { return expandedTaskVerticalMargin_; }
    double topMarginFix() const { return topMarginFix_; }

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    // The task screens laid out, in task order.
    const std::vector<std::shared_ptr<InboxTaskViewController>>& screens() const { return screens_; }
    const std::map<std::int64_t, std::shared_ptr<InboxViewState>>& states() const { return states_; }
    // Entry i is the top constraint of card i: the offset from the content's top for the first,
    // the gap to the card above for the others.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& topMargins() const { return topMargins_; }

    // Throws the cards away for a new, empty content view, closed above `below` when that is in
    // the scroll view already.
    void reset(const std::shared_ptr<UIView>& below);
    // Keeps only the states of tasks in the list.
    void pruneStates(const Value& tasks);
    // The task's stored state; a new one is stored when there is none.
    std::shared_ptr<InboxViewState> state(const Value& task);

    // A build lays out that many screens: the stack closes after the last of them.
    void beginBuild(std::size_t screens) { screensInBuild_ = screens; }
    // The screen whose view is loading in the current build, or none.
    void setScreenBeingPlaced(const InboxTaskViewController* screen) { screenBeingPlaced_ = screen; }
    // The screen being placed joins the content view and is laid out below the others; true
    // when it did, false for any other screen.
    bool place(const std::shared_ptr<InboxTaskViewController>& screen);
    // Both answer the card's top constraint.
    std::shared_ptr<NSLayoutConstraint> constrainFirst(const std::shared_ptr<UIView>& view);
    std::shared_ptr<NSLayoutConstraint> constrainBelow(const std::shared_ptr<UIView>& view,
                                                       const std::shared_ptr<UIView>& previous);
    void layOut(const std::shared_ptr<InboxTaskViewController>& screen);

    // The first screen whose task identifier equals the given one; two absent ones match.
    std::shared_ptr<InboxTaskViewController> screen(const std::optional<std::string>& taskID) const;
    // The first screen whose view contains the point of the content view.
    std::shared_ptr<InboxTaskViewController> screenAt(CGPoint point) const;

    // The gap above and the gap below the screen's card. Gaps go by the card's place among the
    // built cards, which is its task index unless a task before it has no card.
    void updateTopMargin(const InboxTaskViewController& screen, bool isExpanded);
    void updateNextTopMargin(const InboxTaskViewController& screen, bool isExpanded);

private:
    // The card's place among the built cards.
    std::optional<std::size_t> builtPosition(const InboxTaskViewController& screen) const;
    bool isBuiltCardExpanded(std::size_t position) const;

    double listPadding_ = 10;
    double collapsedTaskVerticalMargin_ = 5;
    double expandedTaskVerticalMargin_ = 15;
    double topMarginFix_ = 5;
    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<UIView> contentView_;
    std::vector<std::shared_ptr<InboxTaskViewController>> screens_;
    std::map<std::int64_t, std::shared_ptr<InboxViewState>> states_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> topMargins_;
    std::size_t screensInBuild_ = 0;
    const InboxTaskViewController* screenBeingPlaced_ = nullptr;
};
