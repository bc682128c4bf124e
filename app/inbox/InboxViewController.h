#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/inbox/InboxCardList.h"
#include "app/inbox/InboxServerMessagesBanner.h"
#include "app/inbox/InboxStateCard.h"
#include "app/inbox/ScrollViewBackupValues.h"
#include "app/inbox/TaskViewDescriptor.h"
#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIScrollViewDelegate.h"

class InboxTaskViewController;
class InboxViewState;
class NSLayoutConstraint;
struct NSNotification;
class UIActivityIndicatorView;
class UIButton;
class UIGestureRecognizer;
class UIImageView;
class UILabel;
class UIRefreshControl;
class UIScrollView;
class UIView;
class WKWebView;

// The home Inbox (view name "InboxView"): a scrolling list of task cards under a pull-to-refresh
// control, each card the view of a task screen that the task-type registry picks by the task's
// type, a state card for the empty, offline and unvalidated states, two "Show Hidden Tasks"
// buttons and a server-messages banner at the bottom. The scripts drive it with models
// (setViewModel) and named operations (invokeViewMethod) and hear back through the five script
// functions the models store.
//
// Main thread only. Made by class name with the plain initialiser; observers, control targets
// and the scroll view's delegate hold the page weakly, so none of them outlives it.
class InboxViewController : public BaseViewController, public UIScrollViewDelegate {
public:
    InboxViewController();
    ~InboxViewController() override;

    std::string name() const override { return "InboxView"; }
    bool shouldShowCancelButton() const override { return !isModal(); }

    // The base's "setTitle" first; otherwise the first of the page's keys present with its type.
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;

    void postViewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Layout numbers of the task cards.
    double listPadding() const { return cardList_.listPadding(); }
    double collapsedTaskVerticalMargin() const { return cardList_.collapsedTaskVerticalMargin(); }
    double expandedTaskVerticalMargin() const { return cardList_.expandedTaskVerticalMargin(); }
    double topMarginFix() const { return cardList_.topMarginFix(); }
    // The task-type registry, in the order it is searched.
    const std::vector<TaskViewDescriptor>& taskViewDescriptors() const { return taskViewDescriptors_; }

    const std::shared_ptr<UIScrollView>& inboxScrollView() const { return inboxScrollView_; }
    const std::shared_ptr<UIView>& emptyStateView() const { return stateCard_.view(); }
    const std::shared_ptr<UIButton>& emptyStateShowHiddenTasksButton() const {
        return stateCard_.showHiddenTasksButton();
    }
    // A plain view until set-up puts the button below the cards in its place.
    const std::shared_ptr<UIView>& showHiddenTasksView() const { return showHiddenTasksView_; }
    const std::shared_ptr<UIActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    const std::shared_ptr<UIView>& contentView() const { return cardList_.contentView(); }
    // The task screens of the current build, in task order.
    const std::vector<std::shared_ptr<InboxTaskViewController>>& inboxTaskViewControllers() const {
        return cardList_.screens();
    }
    // Each task's expansion state, under the hash of its dictionary.
    const std::map<std::int64_t, std::shared_ptr<InboxViewState>>& inboxTaskViewControllersState() const {
        return cardList_.states();
    }
    // Entry i is the top constraint of card i: the offset from the content's top for the first,
    // the gap to the card above for the others.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& taskTopMargins() const {
        return cardList_.topMargins();
    }
    // The last task list received (an array of dictionaries).
    const Value& tasks() const { return tasks_; }

    const ScriptValue& onTaskSubmit() const { return onTaskSubmit_; }
    const ScriptValue& onTaskDismiss() const { return onTaskDismiss_; }
    const ScriptValue& onPullToRefresh() const { return onPullToRefresh_; }
    const ScriptValue& onTaskAddContactButtonTapped() const { return onTaskAddContactButtonTapped_; }
    const ScriptValue& onShowHiddenTasksButtonTapped() const { return onShowHiddenTasksButtonTapped_; }

    const std::shared_ptr<UIImageView>& stateImageView() const { return stateCard_.imageView(); }
    const std::shared_ptr<UILabel>& stateTitleLabel() const { return stateCard_.titleLabel(); }
    const std::shared_ptr<UILabel>& stateMessageLabel() const { return stateCard_.messageLabel(); }
    const std::shared_ptr<WKWebView>& podcastWebView() const { return stateCard_.podcastWebView(); }
    const std::shared_ptr<UIView>& inboxContainerView() const { return inboxContainerView_; }
    const ScrollViewBackupValues& scrollViewBackupValues() const { return scrollViewBackupValues_; }
    bool shouldForceExpandFirstTask() const { return shouldForceExpandFirstTask_; }
    void setShouldForceExpandFirstTask(bool value) { shouldForceExpandFirstTask_ = value; }
    const std::shared_ptr<UIView>& serverMessagesContainerView() const {
        return serverMessagesBanner_.containerView();
    }
    const std::shared_ptr<UILabel>& serverMessagesLabel() const { return serverMessagesBanner_.label(); }
    bool wasServerMessagesBannerDismissed() const { return serverMessagesBanner_.wasDismissed(); }
    bool shouldRefreshEmptyState() const { return stateCard_.shouldRefresh(); }

    // True while the indicator shows; setting it shows and turns, or hides and stops, it.
    bool isActivityIndicatorAnimating() const;
    void setActivityIndicatorAnimating(bool animating);

    virtual void addContentTapRecognizer();
    virtual void setUpServerMessagesBanner();
    // The dismiss label's tap: the banner stays away for the life of the page.
    virtual void hideServerMessagesBanner();
    // The first task screen whose task identifier equals the given one; two absent ones match.
    virtual std::shared_ptr<InboxTaskViewController> taskViewController(
        const std::optional<std::string>& taskID);
    // Task screens: each reads its task identifier from the arguments and acts on the first
    // task screen with that identifier.
    virtual void startTaskLoadingSpinner(const Value& arguments);
    virtual void stopTaskLoadingSpinner(const Value& arguments);
    virtual void toggleTaskInteraction(const Value& arguments);
    // "alert", "warn" and "info" joined without separator; the last non-empty one colours it.
    virtual void updateServerMessagesBanner(const Value& banner);
    virtual void updateTasks(const Value& model);
    virtual void updateTaskData(const Value& model);
    virtual void showEmptyState(const Value& arguments);
    virtual void showOfflineState(const Value& arguments);
    virtual void showUnvalidatedState();
    virtual void setUpActivityIndicator();
    virtual void setUpEmptyStateView();
    // A new, hidden "Show Hidden Tasks" button; both buttons of the page look alike.
    virtual std::shared_ptr<UIButton> makeShowHiddenTasksButton();
    virtual void setUpView();
    // The refresh control's value-changed action.
    virtual void pulledToRefresh();
    // A new task screen from the first registry row that handles the task; nullptr when none
    // does or the row's class is not registered.
    virtual std::shared_ptr<InboxTaskViewController> makeTaskViewController(const Value& task);

    // Cards: building, layout and expansion.
    virtual void resetContentView();
    // Keeps only the states of tasks in the list.
    virtual void pruneTaskViewStates(const Value& tasks);
    // The task's stored state; a new one is stored when there is none.
    virtual std::shared_ptr<InboxViewState> viewState(const Value& task);
    // Throws every task screen away and builds new ones from `tasks`.
    virtual void buildTaskViews();
    // Both answer the card's top constraint.
    virtual std::shared_ptr<NSLayoutConstraint> constrainFirstTaskView(const std::shared_ptr<UIView>& view);
    virtual std::shared_ptr<NSLayoutConstraint> constrainTaskView(const std::shared_ptr<UIView>& view,
                                                                  const std::shared_ptr<UIView>& previous);
    virtual void layOutTaskViewController(const std::shared_ptr<InboxTaskViewController>& controller);
    // Called by the screen being built once its view has loaded and before its task kind
    // measures anything: its view joins the content view and the page is laid out, so that the
    // kind reads the card's size in the page. Does nothing for any other screen.
    void placeTaskView(const std::shared_ptr<InboxTaskViewController>& controller);
    // The first screen whose view contains the point of the content view.
    virtual std::shared_ptr<InboxTaskViewController> taskViewController(CGPoint point);

    // Tap on the task cards' content: expands or collapses the card under it.
    virtual void handleScrollViewTap(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    // Scrolls to the top on the next turn of the main queue; 0.2 s later opens the first card
    // unless it is open.
    virtual void expandFirstTask();
    // Animated: gaps, header offsets, shadow and title, then the body fades.
    virtual void toggleTaskExpansion(const std::shared_ptr<InboxTaskViewController>& controller);
    // The gap above and the gap below the controller's card.
    virtual void updateTopMargin(const std::shared_ptr<InboxTaskViewController>& controller, bool isExpanded);
    virtual void updateNextTopMargin(const std::shared_ptr<InboxTaskViewController>& controller,
                                     bool isExpanded);
    // Scroll view insets that keep the list clear of the keyboard.
    virtual void adjustForKeyboard(const NSNotification& notification);
    // Calls onTaskSubmit with [index, the compact JSON text of {"value": value}]; a value JSON
    // cannot hold is logged and sends nothing.
    virtual void invokeOnTaskSubmitWithValue(std::uint64_t taskIndex, const Value& value);
    // Calls onTaskDismiss with [index].
    virtual void invokeOnTaskDismiss(std::uint64_t taskIndex);
    // Calls onTaskAddContactButtonTapped with [index].
    virtual void invokeOnTaskAddContactButtonTapped(std::uint64_t taskIndex);
    virtual void invokeOnShowHiddenTasksButtonTapped(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    // The value of the task with "taskID", or an empty object.
    virtual ScriptValue getTaskValue(const Value& arguments);
    // Hands "taskValue" to the task with "taskID"; false (logged) when it cannot.
    virtual ScriptValue setTaskValue(const Value& arguments);
    // The task's card ends expanded and scrolled to, whether it was open or not.
    virtual void openInboxTask(const std::string& taskID);
    // Presents the circular crop screen for the named image, reporting to the personal-details
    // task when one is shown; a name no image loads under is logged and shows nothing.
    virtual void openCropView(const std::string& filename);
    // The device turned (tablets only): the cards are built again on the next turn.
    virtual void rotated();
    // Shows the tab bar's scan button once the scan task's card is out of view.
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    // A target action that runs while the page lives, with the page kept alive while it runs.
    template <class Action>
    auto whileAlive(Action action);
    void addShowHiddenTasksTapRecognizer(const std::shared_ptr<UIView>& button);

    std::vector<TaskViewDescriptor> taskViewDescriptors_;
    std::shared_ptr<UIScrollView> inboxScrollView_;
    std::shared_ptr<UIView> showHiddenTasksView_;
    std::shared_ptr<UIActivityIndicatorView> activityIndicator_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    // The task cards, in the scroll view.
    InboxCardList cardList_;
    InboxStateCard stateCard_;
    InboxServerMessagesBanner serverMessagesBanner_;
    Value tasks_;
    ScriptValue onTaskSubmit_;
    ScriptValue onTaskDismiss_;
    ScriptValue onPullToRefresh_;
    ScriptValue onTaskAddContactButtonTapped_;
    ScriptValue onShowHiddenTasksButtonTapped_;
    std::shared_ptr<UIView> inboxContainerView_;
    ScrollViewBackupValues scrollViewBackupValues_;
    bool shouldForceExpandFirstTask_;

    // Made before any shared pointer to the page exists; what must not outlive the page holds
    // this weakly.
    std::shared_ptr<char> liveness_;
};
